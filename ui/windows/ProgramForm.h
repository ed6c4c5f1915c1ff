// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramForm: the scaffolding every window of the program shares.
#pragma once

#include "ui/windows/HandlerGuard.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include <QDialog>

class QCloseEvent;
class QPushButton;

// Names a control and puts it at its designed place (left, top, width, height).
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A push button with one of FormStyle's glyphs, named and placed.
QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry);

// A form named for tests and screen readers, with its caption, fixed client size and the look of
// FormStyle, centred when shown. Escape closes nothing.
class ProgramForm : public QDialog {
    Q_OBJECT

public:
    // The result of a dialog left with its "&Abbrechen" button: the abort answer of a message box (3), so
    // that it differs both from Accepted and from Rejected, the result Qt gives a dialog it ends itself.
    static constexpr int AbortResult = 3;

    // Takes the dates typed into the form's pickers, whole. Where one is no day, a box says why, that
    // picker gets the focus, and the answer is false. Every action of a form passes here first (handle
    // does it), so that a key and a click read the same day.
    bool takeTypedDates();

protected:
    // What a close request from the window manager does to a shown dialog.
    enum class OnClose { Rejects, Aborts };

    ProgramForm(QWidget* owner, const char* name, const QString& caption, QSize clientSize, OnClose onClose,
                Qt::WindowType kind = Qt::Dialog);

    // Under X11 the window manager is asked for a title bar and a border only, in the whole Motif hint.
    void showEvent(QShowEvent* event) override;
    void reject() override; // Escape closes nothing
    void closeEvent(QCloseEvent* event) override;
    void abort() { done(AbortResult); }

    // Connects the action signal of sender to handler, run after the dates typed are taken
    // (takeTypedDates), and through the general error box (HandlerGuard): a failure the handler does not
    // catch ends that handler only.
    template <typename Sender, typename Signal>
    void handle(Sender* sender, Signal signal, std::function<void()> handler) {
        ConnectGuarded(sender, signal, this, [this, handler = std::move(handler)] {
            if (takeTypedDates())
                handler();
        });
    }
    // The same for a signal that tells of a change and acts on no date (a check box toggled, a row
    // selected): nothing typed is taken.
    template <typename Sender, typename Signal>
    void handleChange(Sender* sender, Signal signal, std::function<void()> handler) {
        ConnectGuarded(sender, signal, this, std::move(handler));
    }

    // "&OK" (the default button, accepting) and "&Abbrechen" (aborting), OkBitBtn and abbruchBitBtn, at
    // their places.
    std::pair<QPushButton*, QPushButton*> addOkAbbrechen(QRect ok, QRect abbrechen);

    // The tab order: each control after the one before it.
    void tabOrder(std::initializer_list<QWidget*> controls);

private:
    OnClose onClose_;
};
