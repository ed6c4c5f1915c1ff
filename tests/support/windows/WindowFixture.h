// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowFixture: what every window test starts from.
#pragma once

#include "core/CountdownState.h"
#include "settings/SettingsFile.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Recorder.h"
#include "ui/windows/Services.h"

#include <cstdio>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Message boxes shown past the recorder (a QMessageBox made by a window itself): each would block the window
// behind it until a person answers, and a test step would wait for its timeout. Each is closed at once and
// named, so that the test fails within seconds saying which box it was.
class UnexpectedBoxes final : public QObject {
public:
    UnexpectedBoxes() { qApp->installEventFilter(this); }
    ~UnexpectedBoxes() override { qApp->removeEventFilter(this); }
    QStringList texts;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                texts << box->text();
                std::fprintf(stderr, "a box is open: %s\n", qPrintable(box->text()));
                QTimer::singleShot(0, box, [box] { box->done(0); });
            }
        }
        return false;
    }
};

// A temporary folder as the program's folder, with no settings file in it; today fixed; the built calendar
// reader; a recorder in place of sounds and message boxes; the state fresh and a settings file object of its
// own for the windows. start() from the test's init(), stop() from cleanup(): stop() returns every service
// to the system's, also those a test changed on its own meanwhile.
class WindowFixture {
public:
    void start(DateValue today) {
        QVERIFY(dir_.isValid());
        QFile::remove(settingsFile());
        QDir(dir_.path()).rmdir(QStringLiteral("Fristuhr.INI"));
        recorder_.emplace();
        UseServices({today, QFile::encodeName(dir_.filePath(QStringLiteral("fristuhr"))),
                     SettingsPlace::BesideTheProgram, // whatever the build: the file in dir_
                     QStringLiteral(FRISTUHR_CALENDAR_READER), &*recorder_, &*recorder_});
        state_ = {};
        settings_.emplace();
        boxes_.emplace();
    }

    // Fails the test where a box was shown past the recorder, with its text.
    void stop() {
        UseServices({});
        recorder_.reset();
        settings_.reset();
        const QStringList boxes = boxes_ ? boxes_->texts : QStringList{};
        boxes_.reset();
        QVERIFY2(boxes.isEmpty(),
                 qPrintable(QStringLiteral("a box is open: ") + boxes.join(QStringLiteral(" | "))));
    }

    QString folder() const { return dir_.path(); }
    QString settingsFile() const { return dir_.filePath(QStringLiteral("Fristuhr.INI")); }
    void writeSettings(const QByteArray& bytes) const { WriteAll(settingsFile(), bytes); }
    Recorder& recorder() { return *recorder_; }
    // The settings file object the program's entry would make, for the main window.
    SettingsFile& settings() { return *settings_; }
    // The record the windows show, fresh at each start.
    CountdownStateRecord& state() { return state_; }

private:
    QTemporaryDir dir_;
    std::optional<Recorder> recorder_;
    std::optional<UnexpectedBoxes> boxes_;
    std::optional<SettingsFile> settings_;
    CountdownStateRecord state_;
};
