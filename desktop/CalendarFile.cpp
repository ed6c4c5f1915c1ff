// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarFile: the reader gets the text on its standard input and its limits before it starts; its reply
// is checked line by line. A reader that crashes, runs too long or says too much costs that file alone.
#include "desktop/CalendarFile.h"

#include "calendar/CalendarReply.h"
#include "core/FRU_Date.h"
#include "platform/ProgramPath.h"
#include "platform/Utf8.h"

#include <sys/resource.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char ReaderName[] = "fristuhr-calendar-reader";

// What the reader may take: time enough for the largest real exports, memory for libical's tree of one.
// Built with the sanitizers it runs several times slower and reserves terabytes of address space.
#ifdef FRISTUHR_SANITIZED
constexpr rlim_t ReaderCpuSeconds = 10;
#else
constexpr rlim_t ReaderCpuSeconds = 2;
constexpr rlim_t ReaderBytes = rlim_t(512) << 20;
#endif
// A reader that waits rather than works is ended after this.
constexpr int ReaderWallMilliseconds = 2000 * ReaderCpuSeconds;
// Room for MaxCalendarDays lines of the longest names.
constexpr qsizetype MaxReplyBytes = 64 * 1024;

std::optional<QString> fixedReader;

void Limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// Runs in the reader's process between fork and exec.
void LimitReader() {
    Limit(RLIMIT_CPU, ReaderCpuSeconds, ReaderCpuSeconds + 1);
#ifndef FRISTUHR_SANITIZED
    Limit(RLIMIT_AS, ReaderBytes, ReaderBytes);
#endif
    Limit(RLIMIT_CORE, 0, 0);
    Limit(RLIMIT_FSIZE, 0, 0); // it writes no file
}

} // namespace

QString CalendarReaderProgram() {
    if (fixedReader)
        return *fixedReader;
    const QDir folder = QFileInfo(QFile::decodeName(ProgramPath::ProgramFile())).absoluteDir();
    const QString beside = folder.filePath(QLatin1StringView(ReaderName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(
        folder.filePath(QStringLiteral(FRISTUHR_READER_FOLDER "/") + QLatin1StringView(ReaderName)));
}

void SetCalendarReaderProgram(std::optional<QString> path) {
    fixedReader = std::move(path);
}

CalendarReading::CalendarReading(const QByteArray& text, DateValue first, DateValue last, WorkWeek week,
                                 QObject* parent)
    : QObject(parent), first_(WholeDay(first)), last_(WholeDay(last)), week_(week) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { end(CalendarRead::Status::Unreadable); });
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] {
        reply_ += process_.readAllStandardOutput();
        if (reply_.size() > MaxReplyBytes)
            end(CalendarRead::Status::Unreadable);
    });
    connect(&process_, &QProcess::finished, this, &CalendarReading::processEnded);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(CalendarRead::Status::NoReader);
    });
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardErrorFile(QProcess::nullDevice()); // libical's complaints about the file
    process_.setChildProcessModifier(LimitReader);
    deadline_.start(ReaderWallMilliseconds);
    process_.start(CalendarReaderProgram(),
                   {QString::fromStdString(DayArgument(first_)), QString::fromStdString(DayArgument(last_)),
                    QString::fromStdString(WeekArgument(week_))});
    if (done_)
        return;
    process_.write(text); // as read: the reader judges the encoding line by line
    process_.closeWriteChannel();
}

CalendarReading::~CalendarReading() {
    done_ = true;
    stopProcess();
}

void CalendarReading::cancel() {
    end(CalendarRead::Status::Cancelled);
}

void CalendarReading::processEnded(int exitCode, QProcess::ExitStatus exitStatus) {
    if (done_)
        return;
    reply_ += process_.readAllStandardOutput();
    std::optional<CalendarDays> days;
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && reply_.size() <= MaxReplyBytes)
        days = ReadReply(std::string_view(reply_.constData(), static_cast<std::size_t>(reply_.size())),
                         first_, last_, week_);
    if (!days) {
        end(CalendarRead::Status::Unreadable);
        return;
    }
    switch (days->status) {
    case CalendarDays::Status::Read:
        result_.days = std::move(*days);
        end(CalendarRead::Status::Read);
        break;
    case CalendarDays::Status::NotICalendar:
        end(CalendarRead::Status::NotICalendar);
        break;
    case CalendarDays::Status::NoLibrary:
        end(CalendarRead::Status::NoLibrary);
        break;
    case CalendarDays::Status::Unreadable:
        end(CalendarRead::Status::Unreadable);
        break;
    }
}

void CalendarReading::end(CalendarRead::Status status) {
    if (done_)
        return;
    done_ = true;
    deadline_.stop();
    result_.status = status;
    if (status != CalendarRead::Status::Read)
        result_.days = {};
    stopProcess();
    Q_EMIT finished();
}

void CalendarReading::stopProcess() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.disconnect(this);
    process_.kill();
    process_.waitForFinished(1000); // killed: no zombie left behind
}

CalendarRead ReadCalendarText(const QByteArray& text, DateValue first, DateValue last, WorkWeek week) {
    CalendarReading reading(text, first, last, week);
    if (!reading.done()) {
        QEventLoop loop;
        QObject::connect(&reading, &CalendarReading::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return reading.result();
}
