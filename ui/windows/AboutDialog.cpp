// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// AboutDialog: the About dialog; the picture is decoded by libjpeg, the version read from the program file.
#include "ui/windows/AboutDialog.h"

#include "desktop/FileVersion.h"
#include "desktop/JpegDecoder.h"
#include "desktop/MessageBoxes.h"
#include "platform/ProgramPath.h"
#include "ui/controls/ClickableImage.h"
#include "ui/looks/FormStyle.h"
#include "ui/looks/Labels.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

namespace {

QByteArray AboutPicture() {
    QFile file(ScaledResource(QStringLiteral(":/about"), QStringLiteral("jpg")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A word-wrapped label; where the text needs more lines than designed in this font, the font is narrowed
// a little so that the whole text shows at the designed size.
QLabel* AddWrappedLabel(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* label = Place(new QLabel(text, parent), name, geometry.x(), geometry.y(), geometry.width(),
                        geometry.height());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    for (int stretch = 100; stretch >= 80; stretch -= 2) {
        font.setStretch(stretch);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, geometry.width(), 1000), Qt::TextWordWrap, text);
        if (needed.height() <= geometry.height())
            break;
    }
    label->setFont(font);
    return label;
}

} // namespace

// A click on the picture closes the dialog, and so does the window manager's close.
TAboutForm::TAboutForm(QWidget* owner)
    : ProgramForm(owner, "AboutForm", QStringLiteral("Info über ") + ApplicationTitle(), {380, 421},
                  OnClose::Rejects) {
    setFocusPolicy(Qt::NoFocus);

    Image1 = Place(new ClickableImage(this), "Image1", 5, 1, 370, 300);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(AtScreenScale(QPixmap::fromImage(DecodeJpeg(AboutPicture()))));
    connect(Image1, &ClickableImage::clicked, this, &TAboutForm::Image1Click);
    Image1->setAccessibleName(QStringLiteral("Info beenden"));

    QLabel* credit = AddAutoSizedLabel(this, "Label2", 3, 311, QStringLiteral("Fristuhr: Ihr Countdown"));
    QFont italic = credit->font();
    italic.setItalic(true);
    credit->setFont(italic);
    SetAutoSizedText(credit, credit->text());
    SetReadableTextColour(credit, Qt::red);

    VersionLabel = AddAutoSizedLabel(this, "VersionLabel", 168, 311, QStringLiteral("Version: "));

    QLabel* emailWare = AddWrappedLabel(
        this, "Label1", {3, 330, 370, 26},
        QStringLiteral(
            "Diese Programm ist EMail-Ware, d.h. jeder Anwender ist aufgefordert dem Autor eine EMail mit "
            "Anregungen und Hinweisen, aber auch Kritik zu schicken."));
    SetReadableTextColour(emailWare, QColor(0, 128, 0));

    // The headings of the two columns below: "Internet:" over the address at 3, "EMaill:" after this many
    // blanks, over the mail address.
    constexpr int HeadingsGap = 54;
    const QString headings =
        QStringLiteral("Internet:") + QString(HeadingsGap, u' ') + QStringLiteral("EMaill:");
    QLabel* contactHeadings = AddAutoSizedLabel(this, "Label6", 3, 361, headings);

    // The contact line lies over the headings: its address starts after "EMaill:".
    QLabel* contact = AddAutoSizedLabel(this, "Label5", 42, 361, {});
    QFont boldItalic = contact->font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    contact->setFont(boldItalic);
    SetReadableTextColour(contact, Qt::blue);
    // Blanks move each part of the contact line past its heading.
    const auto padTo = [&](QString text, int left) {
        while (contact->x() + TextWidth(contact, text) < left)
            text += u' ';
        return text;
    };
    const int siteLeft = contactHeadings->x() + TextWidth(contactHeadings, QStringLiteral("Internet:")) + 4;
    const int addressLeft = contactHeadings->x() + TextWidth(contactHeadings, headings) + 4;
    const QString line = padTo(padTo({}, siteLeft) + QStringLiteral("fristuhr.example.org"), addressLeft);
    SetAutoSizedText(contact, line + QStringLiteral("fristuhr@example.org"));
    for (QLabel* transparent : {contactHeadings, contact})
        transparent->setAttribute(Qt::WA_TranslucentBackground);

    AddWrappedLabel(
        this, "Label4", {3, 377, 365, 26},
        QStringLiteral("Aufruf-Parameter \"CHECK\" verbirgt den ANPASSEN-Button; gut geeignet für das "
                       "Einfügen in das AUTOSTART-Menü."));
    QLabel* hint =
        AddAutoSizedLabel(this, "Label3", 3, 406,
                          QStringLiteral("Klicken Sie mit der Maus in das Bild, um die Info zu beenden."));
    SetReadableTextColour(
        hint, palette().color(QPalette::Active, QPalette::Highlight)); // the active caption colour

    FormCreate();
}

void TAboutForm::FormCreate() {
    std::uint16_t major = 0, minor = 0, release = 0, build = 0;
    ReadFileVersion(ProgramPath::ProgramFile(), major, minor, release, build);
    SetAutoSizedText(VersionLabel,
                     QStringLiteral("Version %1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build));
}

void TAboutForm::Image1Click() {
    done(QDialog::Rejected);
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            Image1Click();
            return;
        }
        break;
    default:
        break;
    }
    ProgramForm::keyPressEvent(event);
}
