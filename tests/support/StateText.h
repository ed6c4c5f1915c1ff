// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StateText: the countdown state as one line of text, so that QCOMPARE on two states shows what differs.
#pragma once

#include "core/FRU_Decl.h"

#include <QString>
#include <QTest>

// The holiday table as one text: the count, then each valid entry (" 1:[Neujahr]@46023").
inline QString FeiertageText(const CountdownStateRecord& s) {
    QString text = QString::number(s.AnzahlFeiertage);
    for (std::size_t i = 0; i < ValidFeiertage(s).size(); ++i)
        text += QStringLiteral(" %1:[%2]@%3")
                    .arg(i + 1)
                    .arg(QString::fromStdString(s.Feiertage[i].Name))
                    .arg(s.Feiertage[i].Datum);
    return text;
}

inline QString StateText(const CountdownStateRecord& s) {
    return QStringLiteral("Urlaub=%1 Ziel=%2 Werktage=%3 Beschr=[%4] Land=[%5] RestTage=%6 Feiertage=%7")
        .arg(s.AnzahlUrlaubstage)
        .arg(s.ZielDatum)
        .arg(s.NurWerktage)
        .arg(QString::fromStdString(s.ZielTagBeschr), QString::fromStdString(s.FeiertageLand))
        .arg(s.RestTage)
        .arg(FeiertageText(s));
}

// Found by QCOMPARE through argument-dependent lookup.
inline char* toString(const CountdownStateRecord& state) {
    return QTest::toString(StateText(state));
}
