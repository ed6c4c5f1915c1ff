// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ApplicationStart: the application object, or one clear line and exit code 1 where no display can be
// reached (a program that never started must not report success).
#pragma once

#include "app/CommandLine.h"

#include <memory>

#include <QApplication>

// Creates the application. Qt's own messages while it looks for a display are held back and shown only
// when it found one; where it found none, this prints one line and ends the process with 1. The windows
// are pixel designs measured in Qt's Fusion style, which they get unless the command line names a style
// (DesignStyle.h); Qt's own texts are German.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const StartOptions& options);

// For fristuhr PANEL: whether the desktop has a place for the panel entry, waited for a few seconds (at
// login the panel may come after the program). Where it has none, this says so in one line on standard
// error; the entry then opens its window and watches for a panel that comes later.
bool StartInThePanel();
