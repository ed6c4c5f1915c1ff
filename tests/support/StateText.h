// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StateText: the countdown state as one line of text, so that QCOMPARE on two states shows what differs.
#pragma once

#include "core/CountdownState.h"

#include <tuple>

#include <QString>
#include <QStringList>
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

// Every member of the record, by a structured binding: a member added to the record stops this from
// compiling until it is printed too, so that a failing QCOMPARE never shows two equal lines.
inline QString StateText(const CountdownStateRecord& s) {
    const auto& [urlaub, anzahlFeiertage, restTage, feiertage, ziel, nurWerktage, beschr, land, werktage,
                 zeitraeume, meilensteineMelden, meilenstein] = s;
    std::ignore = anzahlFeiertage; // in FeiertageText with the entries
    std::ignore = feiertage;
    QStringList periods;
    for (const Urlaubszeitraum& period : zeitraeume)
        periods << QStringLiteral("%1-%2").arg(period.Von).arg(period.Bis);
    return QStringLiteral("Urlaub=%1 Ziel=%2 NurWerktage=%3 Beschr=[%4] Land=[%5] RestTage=%6 Feiertage=%7 "
                          "Woche=%8 Zeitraeume=[%9] Meilensteine=%10 Gemeldet=%11@%12")
        .arg(urlaub)
        .arg(ziel)
        .arg(nurWerktage)
        .arg(QString::fromStdString(beschr), QString::fromStdString(land))
        .arg(restTage)
        .arg(FeiertageText(s), QString::fromStdString(werktage.to_string()), periods.join(u' '))
        .arg(meilensteineMelden)
        .arg(meilenstein.Zahl)
        .arg(meilenstein.Ziel);
}

// Found by QCOMPARE through argument-dependent lookup.
inline char* toString(const CountdownStateRecord& state) {
    return QTest::toString(StateText(state));
}
