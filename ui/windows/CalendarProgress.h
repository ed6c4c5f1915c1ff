// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarProgress: a calendar file read for a dialog, which goes on answering meanwhile; a box shows a
// reading that takes more than a moment and lets the user cancel it.
#pragma once

#include "calendar/CalendarReply.h"

#include <QString>

class QDialog;
class QWidget;

// Reads the file at path for ask; the owner ended meanwhile (a termination signal) cancels it too.
CalendarRead ReadShowingProgress(QDialog* owner, const QString& path, const CalendarAsk& ask);

// Shows why a reading that was not cancelled gave no days or periods; false where it did give them (or was
// cancelled, which needs no word).
bool ShowWhyUnread(QWidget* owner, const QString& path, const CalendarRead& read);
