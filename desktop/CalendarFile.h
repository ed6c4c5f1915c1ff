// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarFile: the days of a calendar file, read by fristuhr-calendar-reader in a process of its own under
// limits of time and memory, while the windows go on: the reader opens and reads the file itself, so the
// window never waits for a file, however slow its share.
#pragma once

#include "calendar/CalendarReply.h"
#include "platform/FileAccess.h"

#include <optional>

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// The reader program: beside the running program file, else where the install put it (libexec/fristuhr/).
QString CalendarReaderProgram();
// Fixes the reader program to path (tests); std::nullopt returns to the one found from the program.
void SetCalendarReaderProgram(std::optional<QString> path);

// What the reader may take: far more than any file within MaxCalendarFileBytes needs, a backstop for
// what no limit of work foresaw.
struct CalendarReaderLimits {
    int cpuSeconds;
    int wallMilliseconds; // also for a file on a share that hangs, unless the user cancels sooner
};
// Other limits (tests of the backstop); std::nullopt returns to the shipped ones.
void SetCalendarReaderLimits(std::optional<CalendarReaderLimits> limits);

// A fault the reader reported as the program reports its own reading of a file.
FileRead AsFileRead(const QString& path, const FileFault& fault);

class CalendarReading : public QObject {
    Q_OBJECT

public:
    // Starts reading the calendar file at path for what ask names.
    CalendarReading(const QString& path, const CalendarAsk& ask, QObject* parent = nullptr);
    // The days from first to last on the work week.
    CalendarReading(const QString& path, DateValue first, DateValue last, WorkWeek week,
                    QObject* parent = nullptr);
    ~CalendarReading() override; // a reader still running is ended

    bool done() const { return done_; }
    const CalendarRead& result() const { return result_; }
    // Ends the reader; the result is Cancelled unless it had finished.
    void cancel();

Q_SIGNALS:
    void finished();

private:
    void processEnded(int exitCode, QProcess::ExitStatus exitStatus);
    void end(CalendarRead::Status status);
    void stopProcess();

    QProcess process_;
    QTimer deadline_;
    QByteArray reply_;
    CalendarAsk ask_;
    bool done_ = false;
    CalendarRead result_;
};

// Reads the file at path and waits for the result, the event loop running meanwhile.
CalendarRead ReadCalendarFile(const QString& path, const CalendarAsk& ask);
CalendarRead ReadCalendarFile(const QString& path, DateValue first, DateValue last,
                              WorkWeek week = MondayToFriday);
