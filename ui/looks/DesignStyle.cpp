// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DesignStyle: Fusion with the focus ring, the palette a style override asked for, Qt's German texts.
#include "ui/looks/DesignStyle.h"

#include "ui/looks/FocusStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

bool UseGermanQtTexts() {
    static QTranslator qtTexts;
    if (!qtTexts.isEmpty())
        return true;
    if (!qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qtTexts);
}

void UseDesignStyle(bool styleNamed) {
    if (styleNamed || qobject_cast<FocusStyle*>(QApplication::style()))
        return;
    // A style the user asked for by QT_STYLE_OVERRIDE (a dark one, say) keeps its colours in Fusion.
    const bool keepPalette =
        !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE") && QApplication::style()->name() != u"fusion";
    const QPalette current = QApplication::palette();
    QApplication::setStyle(new FocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    if (!keepPalette)
        return;
    QPalette kept; // every colour set explicitly: a palette that sets none counts as no palette at all
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            kept.setBrush(g, r, current.brush(g, r));
        }
    }
    QApplication::setPalette(kept);
}
