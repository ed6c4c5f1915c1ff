// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the four windows in a fixed state to PNG files, for the README: the main window, the settings
// editor, the new-holiday dialog and the About dialog, each opened the way a user opens it; and the
// settings editor's holiday menu with its Länder open.
// Usage: fristuhr_pictures OUTPUT_DIR   (run on the offscreen platform; the same state gives the same files)
#include "core/Clock.h"
#include "core/DateText.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/ModalDriver.h"
#include "ui/controls/DatePicker.h"
#include "ui/windows/MainWindow.h"

#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono;

namespace {

constexpr char Settings[] = "[Feiertage_Namen]\n1=Betriebsausflug\n2=Heiligabend\n3=Neujahr\n"
                            "[Feiertage_Datum]\n1=18.12.2026\n2=24.12.2026\n3=01.01.2027\n"
                            "[Common]\nAnzahlUrlaubstage=2\nAnzahlFeiertage=3\nZielDatum=08.01.2027\n"
                            "ZielTagBeschr=Ende der Winterpause\nNurWerktage=1\n";

bool SavePicture(const QPixmap& picture, const QDir& out, const char* name) {
    const QString path = out.filePath(QLatin1StringView(name));
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool Save(QWidget* window, const QDir& out, const char* name) {
    QApplication::processEvents();
    return SavePicture(window->grab(), out, name);
}

// The window with the popup menus open on it, each where it stands on the screen.
QPixmap WithMenus(QWidget* window, const QList<QWidget*>& menus) {
    QRect area(window->mapToGlobal(QPoint()), window->size());
    for (QWidget* menu : menus)
        area |= menu->geometry();
    QPixmap picture(area.size() * window->devicePixelRatioF());
    picture.setDevicePixelRatio(window->devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(window->mapToGlobal(QPoint()) - area.topLeft(), window->grab());
    for (QWidget* menu : menus)
        painter.drawPixmap(menu->pos() - area.topLeft(), menu->grab());
    return picture;
}

// Opens the holiday list's menu from the keyboard (its first item highlighted) and the first submenu, and
// saves the picture.
bool SaveHolidayMenu(QWidget* editor, const QDir& out) {
    bool ok = false;
    QTimer::singleShot(50, editor, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QTest::keyClick(menu, Qt::Key_Right);
        QTimer::singleShot(50, editor, [&, menu] {
            QMenu* laender = menu->actions().front()->menu();
            ok = laender && laender->isVisible() &&
                 SavePicture(WithMenus(editor, {menu, laender}), out, "holiday-menu.png");
            laender->close();
            menu->close();
        });
    });
    QTest::keyClick(Control<QWidget>(editor, "FeiertageComboBox"), Qt::Key_F10, Qt::ShiftModifier);
    if (!ok)
        std::fprintf(stderr, "the holiday menu did not open\n");
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QApplication::setCursorFlashTime(0); // a steady caret: the same picture every run

    QTemporaryDir home;
    QFile settings(home.filePath(QStringLiteral("Fristuhr.INI")));
    if (!home.isValid() || !settings.open(QIODevice::WriteOnly) || settings.write(Settings) < 0)
        return 1;
    settings.close();
    ProgramPath::SetFixedPath(home.filePath(QStringLiteral("fristuhr")));
    SetSettingsPlace(SettingsPlace::BesideTheProgram);
    Clock::SetFixedToday(ToDateValue(2026y / December / 15));

    bool ok = true;
    SettingsFile settingsFile;
    TFristuhrMainForm main(settingsFile, CountdownState, false);
    main.show();
    ok &= Save(&main, out, "main-window.png");

    WhenModalOpens([&](QWidget* editor) {
        ok &= Save(editor, out, "settings-editor.png");
        ok &= SaveHolidayMenu(editor, out);
        WhenModalOpens([&](QWidget* dialog) {
            QTest::keyClicks(Control<QLineEdit>(dialog, "FeiertagsNameEdit"), QStringLiteral("Silvester"));
            ok &= Save(dialog, out, "new-holiday.png");
            Control<QPushButton>(dialog, "abbruchBitBtn")->click();
        });
        Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
        WhenModalOpens([&](QWidget* dialog) {
            Control<QCheckBox>(dialog, "Tag5")->setChecked(false);
            ok &= Save(dialog, out, "work-week.png");
            Control<QPushButton>(dialog, "abbruchBitBtn")->click();
        });
        Control<QPushButton>(editor, "WerktageButton")->click();
        WhenModalOpens([&](QWidget* dialog) {
            for (const auto& [from, to] :
                 {std::pair{ToDateValue(2026y / December / 21), ToDateValue(2027y / January / 1)},
                  std::pair{ToDateValue(2026y / November / 2), ToDateValue(2026y / November / 6)}}) {
                Control<DatePicker>(dialog, "VonPicker")->setDay(from);
                Control<DatePicker>(dialog, "BisPicker")->setDay(to);
                Control<QPushButton>(dialog, "HinzufuegenButton")->click();
            }
            ok &= Save(dialog, out, "vacation-periods.png");
            Control<QPushButton>(dialog, "abbruchBitBtn")->click();
        });
        Control<QPushButton>(editor, "UrlaubszeitraeumeButton")->click();
        Control<QPushButton>(editor, "AbbruchBitBtn")->click();
    });
    Control<QPushButton>(&main, "AnpassenBitBtn")->click();

    ProgramPath::SetFixedPath(QString::fromLocal8Bit(FRISTUHR_PROGRAM)); // the version of the real program
    WhenModalOpens([&](QWidget* about) {
        ok &= Save(about, out, "about.png");
        QTest::mouseClick(Control<QWidget>(about, "Image1"), Qt::LeftButton);
    });
    QTest::mouseClick(Control<QWidget>(&main, "Image2"), Qt::LeftButton, {}, {10, 10});
    return ok ? 0 : 1;
}
