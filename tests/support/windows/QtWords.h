// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// QtWords: a text of Qt's own as a reader takes it in. Qt's translators move access keys and colons
// between versions ("Suchen in:" in Qt 6.4, "&Suchen in:" later), so tests compare the words only.
#pragma once

#include <QString>

inline QString QtWords(QString text) {
    text.remove(u'&');
    while (text.endsWith(u':') || text.endsWith(u' '))
        text.chop(1);
    return text;
}
