// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the About dialog, opened from the main window's picture.
#include "core/CountdownState.h"
#include "core/DateText.h"
#include "desktop/JpegDecoder.h"
#include "platform/ProgramPath.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/KeyboardFocus.h"
#include "tests/support/windows/ModalDriver.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/windows/MainWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

class TestAboutDialog : public QObject {
    Q_OBJECT

    WindowFixture fixture_;

    // Clicks the main window's picture and lets inside work on the About dialog, which must be closed after.
    void openAbout(const QString& programPath, const std::function<void(QWidget*)>& inside) {
        ProgramPath::SetFixedPath(programPath);
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        bool opened = false;
        WhenModalOpens([&](QWidget* about) {
            opened = true;
            inside(about);
            if (about->isVisible())
                QTest::mouseClick(Control<QWidget>(about, "Image1"), Qt::LeftButton, {}, {100, 100});
        });
        QTest::mouseClick(Control<QWidget>(&form, "Image2"), Qt::LeftButton, {}, {10, 10});
        QVERIFY(opened);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

private Q_SLOTS:
    void init() { fixture_.start(ToDateValue(2026y / December / 15)); }

    void cleanup() { fixture_.stop(); }

    void aboutAsDesigned() {
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [](QWidget* about) {
            QCOMPARE(about->windowTitle(), u"Info über Quindal's Fristuhr"_s);
            QCOMPARE(about->size(), QSize(380, 421));
            QCOMPARE(Control<QLabel>(about, "VersionLabel")->text(),
                     QStringLiteral("Version " FRISTUHR_VERSION));
            QCOMPARE(Control<QLabel>(about, "VersionLabel")->pos(), QPoint(168, 311));
            auto* picture = Control<QLabel>(about, "Image1");
            QCOMPARE(picture->geometry(), QRect(5, 1, 370, 300));
            QCOMPARE(picture->pixmap().deviceIndependentSize(), QSizeF(370, 297));
            QCOMPARE(Control<QLabel>(about, "Label3")->text(),
                     u"Klicken Sie mit der Maus in das Bild, um die Info zu beenden."_s);
            QCOMPARE(
                Control<QLabel>(about, "Label4")->text(),
                u"Aufruf-Parameter \"CHECK\" verbirgt den ANPASSEN-Button; gut geeignet für das Einfügen in "
                "das AUTOSTART-Menü."_s);
            QCOMPARE(Control<QLabel>(about, "Label6")->text(),
                     u"Internet:"_s + QString(54, u' ') + u"EMaill:"_s);
            QVERIFY(Control<QLabel>(about, "Label2")->font().italic());
            QVERIFY(Control<QLabel>(about, "Label5")->font().bold());
            // The wrapped texts fit their designed height.
            for (const char* name : {"Label1", "Label4"}) {
                auto* label = Control<QLabel>(about, name);
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
            }
            QVERIFY(QTest::qWaitForWindowActive(about));
            QCOMPARE(QApplication::focusWidget(), nullptr);
        });
    }

    void onlyThePictureCloses() {
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [](QWidget* about) {
            for (const char* name : {"Label1", "Label3", "VersionLabel"})
                QTest::mouseClick(Control<QWidget>(about, name), Qt::LeftButton);
            QTest::mouseClick(about, Qt::LeftButton, {}, {378, 419});
            QVERIFY(about->isVisible());
            QTest::mouseClick(Control<QWidget>(about, "Image1"), Qt::LeftButton, {}, {10, 10});
            QVERIFY(!about->isVisible());
        });
    }

    // Without a mouse: Escape, Enter and Space close it as the picture does; other keys do nothing.
    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
        QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }

    void keysClose() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [&](QWidget* about) {
            QTest::keyClick(about, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(about->isVisible(), !closes);
        });
    }

    // Every picture is drawn from as many pixels as the screen has: the designed ones at scale 1, the
    // same pictures rendered for the scale at 1.25, 1.5 and 2 (run again with QT_SCALE_FACTOR set).
    void picturesAtTheScreensScale() {
        const qreal scale = qApp->devicePixelRatio();
        const auto resource = [](const QString& name) {
            QFile file(name);
            if (name.endsWith(u".jpg") && file.open(QIODevice::ReadOnly)) // decoded as the dialog decodes it
                return DecodeJpeg(file.readAll()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QImageReader reader(name);
            return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        // The picture shown, against the designed one: the same at scale 1; above it the same picture
        // with the screen's pixels (scaled down to the design, it differs from it by little on average).
        const auto check = [&](const QPixmap& shown, const QString& designed, QSize size) {
            QCOMPARE(shown.deviceIndependentSize().toSize(), size);
            const QImage design = resource(designed);
            QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(image.size(), (QSizeF(size) * scale).toSize());
            if (scale == 1.0) {
                QVERIFY2(image == design, qPrintable(designed));
                return;
            }
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            qint64 difference = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb a = image.pixel(x, y), b = design.pixel(x, y);
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                }
            QVERIFY2(difference / (4 * size.width() * size.height()) < 24, qPrintable(designed));
        };
        ProgramPath::SetFixedPath(QStringLiteral(FRISTUHR_PROGRAM));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        check(Control<QLabel>(&form, "Image2")->pixmap(), u":/fristuhr.png"_s, {32, 32});
        QList<QSize> sizes = form.windowIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}})); // as desktops ask
        const QIcon glyph = Control<QPushButton>(&form, "OkBitBtn")->icon();
        check(glyph.pixmap(QSize(16, 16), qApp->devicePixelRatio()), u":/glyph-ok.png"_s, {16, 16});
        WhenModalOpens([&](QWidget* about) {
            check(Control<QLabel>(about, "Image1")->pixmap(), u":/about.jpg"_s, {370, 297});
            QTest::keyClick(about, Qt::Key_Escape);
        });
        QTest::mouseClick(Control<QWidget>(&form, "Image2"), Qt::LeftButton, {}, {10, 10});
    }

    // The designed colours as the About dialog shows them on its palette: as designed on a light one; on a
    // dark one each keeps its hue and is made light enough to be read, at least 4.5:1 against the dialog
    // (WCAG AA), in its colour and in the strongest pixel drawn.
    static void verifyReadable(QWidget* about, const QColor& highlight) {
        const QColor background = about->palette().color(QPalette::Window);
        const bool dark = background.lightness() < 128;
        // WCAG 2: relative luminance and contrast ratio.
        const auto luminance = [](const QColor& c) {
            double sum = 0;
            for (const auto& [value, weight] :
                 {std::pair{c.redF(), 0.2126}, {c.greenF(), 0.7152}, {c.blueF(), 0.0722}})
                sum += weight * (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
            return sum;
        };
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const double x = luminance(a), y = luminance(b);
            return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
        };
        const std::pair<const char*, QColor> designed[] = {{"Label2", QColor(Qt::red)},
                                                           {"Label1", QColor(0, 128, 0)},
                                                           {"Label5", QColor(Qt::blue)},
                                                           {"Label3", highlight}};
        for (const auto& [name, colour] : designed) {
            const QColor shown = Control<QLabel>(about, name)->palette().color(QPalette::WindowText);
            if (!dark) {
                QCOMPARE(shown, colour);
                continue;
            }
            QVERIFY2(
                contrast(shown, background) >= 4.5,
                qPrintable(u"%1: %2 on %3"_s.arg(QLatin1StringView(name), shown.name(), background.name())));
            QVERIFY2(std::abs(shown.hslHue() - colour.hslHue()) <= 1, name);
            // Small text never covers every pixel wholly: what is drawn in the label's hue must reach
            // 4.5:1 too, at least in its strongest pixel, and with a margin.
            const QImage drawn = about->grab(Control<QLabel>(about, name)->geometry()).toImage();
            double strongest = 1;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor pixel = drawn.pixelColor(x, y);
                    if (pixel.hslSaturation() > 40 && std::abs(pixel.hslHue() - shown.hslHue()) <= 12)
                        strongest = std::max(strongest, contrast(pixel, background));
                }
            }
            // With a margin: on a real screen the glyphs come out weaker than here (4.29 where 4.5 was
            // drawn).
            QVERIFY2(strongest >= 4.75,
                     qPrintable(u"%1 drawn: %2"_s.arg(QLatin1StringView(name)).arg(strongest)));
        }
    }

    void coloursReadableOnEveryPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void coloursReadableOnEveryPalette() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QPalette palette = before;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
            palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
            palette.setColor(QPalette::Highlight, QColor(0x1d, 0x54, 0x9f));
        }
        QApplication::setPalette(palette);
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [&](QWidget* about) {
            QCOMPARE(about->palette().color(QPalette::Window).lightness() < 128, dark);
            verifyReadable(about, palette.color(QPalette::Highlight));
        });
    }

    // A palette that arrives while the dialog is open (a theme switched, or sent late by the platform
    // theme) gets the same readable colours; and back to the designed ones on a light palette again.
    void coloursFollowAPaletteThatArrivesLater() {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QPalette dark = before;
        dark.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [&](QWidget* about) {
            QApplication::setPalette(dark);
            QCoreApplication::processEvents();
            QVERIFY(about->palette().color(QPalette::Window).lightness() < 128);
            verifyReadable(about, dark.color(QPalette::Highlight));
            QApplication::setPalette(before);
            QCoreApplication::processEvents();
            verifyReadable(about, before.color(QPalette::Highlight));
        });
    }

    // The palette the platform theme gives (qt6ct's "darker" scheme in tst_AboutDialog_qt6ct), arriving when
    // the theme sends it, as the program meets it: the same readable colours.
    void coloursReadableOnThePlatformThemesPalette() {
        QCoreApplication::processEvents(); // a theme may send its palette once the event loop runs
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [&](QWidget* about) {
            if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == u"qt6ct")
                QVERIFY2(about->palette().color(QPalette::Window).lightness() < 128,
                         "qt6ct gave no dark palette");
            verifyReadable(about, QApplication::palette().color(QPalette::Highlight));
        });
    }

    // F1, the desktop's key for help and information, opens it from the main window.
    void f1OpensAbout() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        ProgramPath::SetFixedPath(QStringLiteral(FRISTUHR_PROGRAM));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QString opened;
        WhenModalOpens([&](QWidget* about) {
            opened = about->objectName();
            QTest::keyClick(about, Qt::Key_Escape);
        });
        QTest::keyClick(&form, Qt::Key_F1);
        QTRY_COMPARE(opened, u"AboutForm"_s);
        QVERIFY(form.isVisible());
    }

    // The window manager's close closes it; so does a screen reader's press on the picture.
    void closeRequestAndPressActionClose_data() {
        QTest::addColumn<bool>("pressAction");
        QTest::newRow("close request") << false;
        QTest::newRow("press action") << true;
    }

    void closeRequestAndPressActionClose() {
        QFETCH(bool, pressAction);
        openAbout(QStringLiteral(FRISTUHR_PROGRAM), [&](QWidget* about) {
            QCOMPARE(about->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            if (!pressAction) {
                QVERIFY(about->close());
                return;
            }
            QAccessibleInterface* picture =
                QAccessible::queryAccessibleInterface(Control<QWidget>(about, "Image1"));
            QCOMPARE(picture->text(QAccessible::Name), u"Info beenden"_s);
            QVERIFY(picture->actionInterface());
            QCOMPARE(picture->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(!about->isVisible());
        });
    }

    // The main window's picture opens the About dialog for a screen reader too.
    void pressActionOpensAbout() {
        ProgramPath::SetFixedPath(QStringLiteral(FRISTUHR_PROGRAM));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(Control<QWidget>(&form, "Image2"));
        QCOMPARE(picture->text(QAccessible::Name), u"Info und ein paar Erklärungen"_s);
        QCOMPARE(picture->role(), QAccessible::Button);
        bool opened = false;
        WhenModalOpens([&](QWidget* about) {
            opened = about->objectName() == u"AboutForm";
            about->close();
        });
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(opened);
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<QWidget>(&form, "ZielTagMaskEdit"))
                     ->text(QAccessible::Name),
                 u"Ziel-Datum"_s);
    }

    void programWithoutVersionShowsZeros() {
        openAbout(fixture_.folder() + u"/fristuhr"_s, [](QWidget* about) {
            QCOMPARE(Control<QLabel>(about, "VersionLabel")->text(), u"Version 0.0.0.0"_s);
        });
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"
