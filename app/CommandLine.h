// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the command line, read once at the start into StartOptions; the two options answered on
// the terminal instead of opening the window.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

struct StartOptions {
    // "--help" or "--version" as the only argument: answered on the terminal. Anything else starts the
    // program.
    enum class Answer { None, Help, Version } answer = Answer::None;
    // Exactly one argument, "CHECK" once a-z are capitals: the start at login.
    bool check = false;
    // Exactly one argument, "PANEL" once a-z are capitals: the count in the panel, all day.
    bool panel = false;
    // Qt's -style option (or --style, -style=…) is given: the windows take that style, not their own.
    bool styleNamed = false;
    // The values of Qt's -platform and -display options (or --platform …), the last one given of each.
    std::optional<QByteArray> platform, display;
};

// The arguments after the program's name as the user typed them, before Qt takes its own options out.
StartOptions ReadStartOptions(int argc, char** argv);
StartOptions ReadStartOptions(const QStringList& typedArguments);

// Writes the help text or the version line to standard output; the exit code (0, or 1 where standard
// output refused the text).
int AnswerOnTheTerminal(StartOptions::Answer answer, const QString& version);
