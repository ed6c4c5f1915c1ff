// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarProgress: the reader in a process of its own, an event loop meanwhile, the box after a moment.
#include "ui/windows/CalendarProgress.h"

#include "desktop/CalendarFile.h"
#include "desktop/MessageBoxes.h"
#include "messages/Meldungen.h"
#include "ui/looks/FormStyle.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

namespace {

// How long a calendar file is read before a box says so.
constexpr int ProgressAfterMilliseconds = 400;

} // namespace

CalendarRead ReadShowingProgress(QDialog* owner, const QString& path, const CalendarAsk& ask) {
    CalendarReading reading(path, ask);
    if (reading.done())
        return reading.result();
    QEventLoop loop;
    QObject::connect(&reading, &CalendarReading::finished, &loop, &QEventLoop::quit);
    const QMetaObject::Connection ended =
        QObject::connect(owner, &QDialog::finished, &reading, &CalendarReading::cancel);
    // A moment without the box: clicks meanwhile wait, and go to the box's owner only if it is not shown.
    QTimer::singleShot(ProgressAfterMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reading.done()) {
        QProgressDialog progress(Meldungen::CalendarFileReading(QFileInfo(path).fileName()),
                                 QStringLiteral("Abbrechen"), 0, 0, owner);
        progress.setObjectName(QStringLiteral("KalenderdateiFortschritt"));
        progress.setWindowTitle(QStringLiteral("Fristuhr: Kalenderdatei"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setFont(FormFont());
        QObject::connect(&progress, &QProgressDialog::canceled, &reading, &CalendarReading::cancel);
        progress.show();
        if (!reading.done())
            loop.exec();
    }
    QObject::disconnect(ended);
    return reading.result();
}

bool ShowWhyUnread(QWidget* owner, const QString& path, const CalendarRead& read) {
    if (read.status == CalendarRead::Status::Cancelled || read.read())
        return false;
    if (read.status == CalendarRead::Status::FileUnreadable) {
        const FileRead file = AsFileRead(path, read.fault);
        CurrentMessageBoxes().showError(owner,
                                        Meldungen::CalendarFileUnreadable(path, file.status, file.problem));
    } else {
        CurrentMessageBoxes().showError(owner,
                                        Meldungen::CalendarFileError(path, read, CalendarReaderProgram()));
    }
    return true;
}
