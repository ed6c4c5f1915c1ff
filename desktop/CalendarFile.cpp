// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarFile: the reader gets the text on its standard input and its limits before it starts; its reply
// is checked line by line. A reader that crashes, runs too long or says too much costs that file alone.
#include "desktop/CalendarFile.h"

#include "calendar/CalendarReply.h"
#include "core/DateText.h"
#include "platform/ProgramPath.h"
#include "platform/Utf8.h"

#include <sys/resource.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

constexpr char ReaderName[] = "fristuhr-calendar-reader";

// The reader's backstop: a 32 MiB export needs under a second of processor time on a busy core. Built
// with the sanitizers it runs several times slower and reserves terabytes of address space.
#ifdef FRISTUHR_SANITIZED
constexpr CalendarReaderLimits Shipped{40, 120000};
#else
constexpr CalendarReaderLimits Shipped{10, 60000};
// libical's tree of the days of the largest file, with room to spare.
constexpr rlim_t ReaderBytes = rlim_t(512) << 20;
#endif
// Room for MaxCalendarDays lines of the longest names.
constexpr qsizetype MaxReplyBytes = 64 * 1024;

std::optional<CalendarReaderLimits> fixedLimits;
std::optional<QString> fixedReader;

void Limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// Runs in the reader's process between fork and exec.
void LimitReader(rlim_t cpuSeconds) {
    Limit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1);
#ifndef FRISTUHR_SANITIZED
    Limit(RLIMIT_AS, ReaderBytes, ReaderBytes);
#endif
    Limit(RLIMIT_CORE, 0, 0);
    Limit(RLIMIT_FSIZE, 0, 0); // it writes no file
}

// Nothing of the program's environment but what the reader's runtime itself reads (a sanitized build's
// options): a calendar file's parser needs none of it.
QProcessEnvironment ReaderEnvironment() {
    QProcessEnvironment environment; // empty: nothing inherited
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
#ifdef FRISTUHR_SANITIZED
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (own.contains(QLatin1StringView(name)))
            environment.insert(QLatin1StringView(name), own.value(QLatin1StringView(name)));
    }
#endif
    return environment;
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

void SetCalendarReaderLimits(std::optional<CalendarReaderLimits> limits) {
    fixedLimits = limits;
}

FileRead AsFileRead(const QString& path, const FileFault& fault) {
    using Step = FileProblem::Step;
    FileRead read{FileRead::Status::Unreadable,
                  {},
                  {Step::Read, fault.error, QFile::encodeName(path), qint64(MaxCalendarFileBytes)}};
    switch (fault.step) {
    case FileFault::Step::Missing:
        read.status = FileRead::Status::Missing;
        read.problem = {};
        break;
    case FileFault::Step::Read:
        break;
    case FileFault::Step::Folder:
        read.problem.step = Step::Folder;
        break;
    case FileFault::Step::NotRegular:
        read.problem.step = Step::NotRegular;
        break;
    case FileFault::Step::TooLarge:
        read.problem.step = Step::TooLarge;
        break;
    }
    return read;
}

CalendarReading::CalendarReading(const QString& path, DateValue first, DateValue last, WorkWeek week,
                                 QObject* parent)
    : CalendarReading(path, CalendarAsk{first, last, week, CalendarAsk::Kind::Days}, parent) {}

CalendarReading::CalendarReading(const QString& path, const CalendarAsk& ask, QObject* parent)
    : QObject(parent), ask_(ask) {
    ask_.first = WholeDay(ask_.first);
    ask_.last = WholeDay(ask_.last);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { end(CalendarRead::Status::Failed); });
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] {
        reply_ += process_.readAllStandardOutput();
        if (reply_.size() > MaxReplyBytes)
            end(CalendarRead::Status::Failed);
    });
    connect(&process_, &QProcess::finished, this, &CalendarReading::processEnded);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(CalendarRead::Status::NoReader);
    });
    const CalendarReaderLimits limits = fixedLimits.value_or(Shipped);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice()); // libical's complaints about the file
    process_.setChildProcessModifier([cpu = rlim_t(limits.cpuSeconds)] { LimitReader(cpu); });
    process_.setProcessEnvironment(ReaderEnvironment());
    deadline_.start(limits.wallMilliseconds);
    const std::string kind =
        ask_.kind == CalendarAsk::Kind::Periods ? std::string(PeriodsArgument) : WeekArgument(ask_.week);
    process_.start(CalendarReaderProgram(),
                   {QString::fromStdString(DayArgument(ask_.first)),
                    QString::fromStdString(DayArgument(ask_.last)), QString::fromStdString(kind), path});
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
    std::optional<ReaderReply> reply;
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && reply_.size() <= MaxReplyBytes)
        reply =
            ReadReply(std::string_view(reply_.constData(), static_cast<std::size_t>(reply_.size())), ask_);
    if (!reply) {
        end(CalendarRead::Status::Failed);
    } else if (reply->fault) {
        result_.fault = *reply->fault;
        end(CalendarRead::Status::FileUnreadable);
    } else {
        result_.days = std::move(reply->days);
        end(CalendarRead::Status::Answered);
    }
}

void CalendarReading::end(CalendarRead::Status status) {
    if (done_)
        return;
    done_ = true;
    deadline_.stop();
    result_.status = status;
    if (status != CalendarRead::Status::Answered)
        result_.days = {};
    if (status != CalendarRead::Status::FileUnreadable)
        result_.fault = {};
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

CalendarRead ReadCalendarFile(const QString& path, DateValue first, DateValue last, WorkWeek week) {
    return ReadCalendarFile(path, CalendarAsk{first, last, week, CalendarAsk::Kind::Days});
}

CalendarRead ReadCalendarFile(const QString& path, const CalendarAsk& ask) {
    CalendarReading reading(path, ask);
    if (!reading.done()) {
        QEventLoop loop;
        QObject::connect(&reading, &CalendarReading::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return reading.result();
}
