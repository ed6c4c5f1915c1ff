// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarFile: the days of a calendar file, read by fristuhr-calendar-reader in a process of its own under
// limits of time and memory, while the windows go on.
#pragma once

#include "calendar/CalendarReply.h"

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

class CalendarReading : public QObject {
    Q_OBJECT

public:
    // Starts reading text, a calendar file's bytes (text that is no UTF-8 is read as Windows-1252), for the
    // days from first to last on the work week.
    CalendarReading(const QByteArray& text, DateValue first, DateValue last, WorkWeek week,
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
    DateValue first_, last_;
    WorkWeek week_;
    bool done_ = false;
    CalendarRead result_;
};

// Reads text and waits for the result, the event loop running meanwhile.
CalendarRead ReadCalendarText(const QByteArray& text, DateValue first, DateValue last,
                              WorkWeek week = MondayToFriday);
