// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowFixture: what every window test starts from.
#pragma once

#include "core/FRU_Decl.h"
#include "settings/FRU_Ini.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Recorder.h"
#include "ui/Services.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    }

    void stop() {
        UseServices({});
        recorder_.reset();
        settings_.reset();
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
    std::optional<SettingsFile> settings_;
    CountdownStateRecord state_;
};
