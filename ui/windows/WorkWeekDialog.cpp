// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WorkWeekDialog: seven check boxes, one per weekday; it only asks, the settings editor keeps the answer.
#include "ui/windows/WorkWeekDialog.h"

#include "ui/looks/FormStyle.h"
#include "ui/looks/Labels.h"

#include <tuple>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Each day's caption with an access key of its own.
constexpr std::array<const char*, 7> DayCaptions{"&Montag",  "&Dienstag", "M&ittwoch", "Donn&erstag",
                                                 "&Freitag", "&Samstag",  "So&nntag"};

} // namespace

// The window manager's close acts as "&Abbrechen".
TWerktageForm::TWerktageForm(QWidget* owner, WorkWeek week)
    : ProgramForm(owner, "WerktageForm", QStringLiteral("Fristuhr: Wochentage"), {230, 238},
                  OnClose::Aborts) {
    AddAutoSizedLabel(this, "FrageLabel", 12, 10, QStringLiteral("An welchen Wochentagen arbeiten Sie?"));
    for (std::size_t day = 0; day < Tage.size(); ++day) {
        QCheckBox* box = Place(new QCheckBox(QString::fromUtf8(DayCaptions[day]), this),
                               QStringLiteral("Tag%1").arg(day + 1).toLatin1().constData(), 24,
                               32 + 20 * static_cast<int>(day), 150, 17);
        box->setChecked(week.test(day));
        handleChange(box, &QCheckBox::toggled, [this] { TagClick(); });
        Tage[day] = box;
    }
    KeinTagLabel = AddAutoSizedLabel(this, "KeinTagLabel", 12, 176,
                                     QStringLiteral("Mindestens ein Tag muss ein Werktag sein."));

    QPushButton* abbruch = nullptr;
    std::tie(OkBitBtn, abbruch) = addOkAbbrechen({24, 202, 85, 25}, {121, 202, 85, 25});

    tabOrder({Tage[0], Tage[1], Tage[2], Tage[3], Tage[4], Tage[5], Tage[6], OkBitBtn, abbruch});
    Tage.front()->setFocus();
    TagClick();
}

WorkWeek TWerktageForm::week() const {
    WorkWeek week;
    for (std::size_t day = 0; day < Tage.size(); ++day)
        week.set(day, Tage[day]->isChecked());
    return week;
}

// A week without a workday counts nothing: OK waits for a day, and the line below the days says why.
void TWerktageForm::TagClick() {
    const bool someDay = week().any();
    OkBitBtn->setEnabled(someDay);
    KeinTagLabel->setVisible(!someDay);
}
