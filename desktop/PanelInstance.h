// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PanelInstance: one fristuhr PANEL per user session. The first takes a name on the session bus; a second
// finds it there, asks it to open its window, and ends. Where there is no bus, a lock file stands in (and a
// second one only ends).
#pragma once

#include <memory>

#include <QLockFile>
#include <QObject>
#include <QString>

class PanelInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Fristuhr.Panel")

public:
    enum class Claim {
        First,         // this is the entry: openAsked tells when another start asks for the window
        AskedTheFirst, // another entry runs, and was asked to open its window
        AnotherRuns,   // another entry holds the lock (no bus to ask it through)
    };

    // lockPath: the lock file's place where there is no session bus.
    explicit PanelInstance(QString lockPath);

    Claim claim();

public Q_SLOTS:
    // What a second start calls on the session bus.
    Q_SCRIPTABLE void Open();

Q_SIGNALS:
    void openAsked();

private:
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
};
