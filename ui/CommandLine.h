// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the two options answered on the terminal instead of opening the window.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// "--help" or "--version" as the only argument: the text is written to standard output and the exit code
// (0) returned. Any other command line is a start of the program (CHECK among them): std::nullopt.
std::optional<int> AnswerOnTheTerminal(const QStringList& typedArguments, const QString& version);
