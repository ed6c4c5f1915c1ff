// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarTextFile: a calendar text made on the spot, read as the holiday menu reads a file: from a file
// of its own, by the reader process.
#pragma once

#include "desktop/CalendarFile.h"

#include <QTemporaryFile>

inline CalendarRead ReadCalendarText(const QByteArray& text, DateValue first, DateValue last,
                                     WorkWeek week = MondayToFriday) {
    QTemporaryFile file;
    if (!file.open() || file.write(text) != text.size() || !file.flush())
        qFatal("no room for a calendar file in %s", qPrintable(file.fileName()));
    return ReadCalendarFile(file.fileName(), first, last, week);
}
