// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the command line read once into StartOptions, and --help and --version answered on the
// terminal (their words are in messages/Meldungen).
#include "app/CommandLine.h"

#include "desktop/MessageBoxes.h"
#include "messages/Meldungen.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"

#include <algorithm>
#include <cstdio>

namespace {

// The value after a Qt option -name or --name, the last one given.
std::optional<QByteArray> OptionValue(const QStringList& arguments, QStringView name) {
    std::optional<QByteArray> value;
    // An option that is the last argument has no value after it and is not looked at, so a lone
    // "-platform" gives nullopt.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        QStringView argument = arguments[i];
        if (argument.startsWith(u"--"))
            argument = argument.sliced(1);
        // The ++i below steps over the value, so it is not itself tested as the option: "-platform
        // -platform xcb" gives "-platform", not "xcb".
        if (argument.startsWith(u'-') && argument.sliced(1) == name)
            value = arguments[++i].toLocal8Bit();
    }
    return value;
}

// Exactly one argument, word once a-z are capitals.
bool IsTheWord(const QStringList& arguments, QStringView word) {
    if (arguments.size() != 1)
        return false;
    QString argument = arguments.front();
    for (QChar& c : argument) {
        // Letters outside a-z stay as they are: "Check" becomes CHECK and matches, "chéck" does
        // not.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return argument == word;
}

// Unlike OptionValue, this needs no value after the option: a "-style" at the very end counts too.
bool NamesAStyle(const QStringList& arguments) {
    return std::ranges::any_of(arguments, [](const QString& argument) {
        return argument == u"-style" || argument == u"--style" || argument.startsWith(u"-style=") ||
               argument.startsWith(u"--style=");
    });
}

} // namespace

StartOptions ReadStartOptions(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ReadStartOptions(arguments);
}

StartOptions ReadStartOptions(const QStringList& typedArguments) {
    StartOptions options;
    // The whole list is compared, so "--help --version" sets neither and the answer stays None.
    if (typedArguments == QStringList{QStringLiteral("--help")})
        options.answer = StartOptions::Answer::Help;
    else if (typedArguments == QStringList{QStringLiteral("--version")})
        options.answer = StartOptions::Answer::Version;
    options.check = IsTheWord(typedArguments, u"CHECK");
    options.panel = IsTheWord(typedArguments, u"PANEL");
    options.styleNamed = NamesAStyle(typedArguments);
    // QApplication reads these options from argv itself; the copies here only go into the line
    // printed when no display is reached.
    options.platform = OptionValue(typedArguments, u"platform");
    options.display = OptionValue(typedArguments, u"display");
    return options;
}

int AnswerOnTheTerminal(StartOptions::Answer answer, const QString& version) {
    // Any answer but Version gives the help text, None too, so main rules None out before it calls
    // this.
    const QString text =
        answer == StartOptions::Answer::Version
            ? QStringLiteral("%1 %2\n").arg(ApplicationTitle(), version)
            : Meldungen::Help(SettingsFilePath(), CurrentSettingsPlace() == SettingsPlace::PerUser);
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Buffered text may meet a full disk only at the flush, so its result becomes the exit code.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
