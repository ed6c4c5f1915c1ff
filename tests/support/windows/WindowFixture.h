// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowFixture: what every window test starts from.
#pragma once

#include "core/Clock.h"
#include "core/FRU_Decl.h"
#include "desktop/CalendarFile.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsPlace.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Recorder.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A temporary folder as the program's folder, with no settings file in it; today fixed; the built calendar
// reader; the state fresh;
// a recorder in place of sounds and message boxes. start() from the test's init(), stop() from cleanup().
class WindowFixture {
public:
    void start(DateValue today) {
        QVERIFY(dir_.isValid());
        QFile::remove(settingsFile());
        QDir(dir_.path()).rmdir(QStringLiteral("Fristuhr.INI"));
        ProgramPath::SetFixedPath(dir_.filePath(QStringLiteral("fristuhr")));
        SetSettingsPlace(SettingsPlace::BesideTheProgram); // whatever the build: the file in dir_
        Clock::SetFixedToday(today);
        SetCalendarReaderProgram(QStringLiteral(FRISTUHR_CALENDAR_READER));
        CountdownState = {};
        recorder_.emplace();
    }

    void stop() {
        recorder_.reset();
        Clock::SetFixedToday(std::nullopt);
        SetCalendarReaderProgram(std::nullopt);
        SetSettingsPlace(std::nullopt);
    }

    QString folder() const { return dir_.path(); }
    QString settingsFile() const { return dir_.filePath(QStringLiteral("Fristuhr.INI")); }
    void writeSettings(const QByteArray& bytes) const { WriteAll(settingsFile(), bytes); }
    Recorder& recorder() { return *recorder_; }

private:
    QTemporaryDir dir_;
    std::optional<Recorder> recorder_;
};
