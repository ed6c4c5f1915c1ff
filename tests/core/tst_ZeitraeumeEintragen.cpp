// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of adding the periods of a calendar file to the vacation periods: new ones only, earliest first,
// while the list has room, and what found none.
#include "core/DateText.h"
#include "core/ZeitraeumeEintragen.h"

#include <QTest>

using namespace std::chrono;

namespace {

DateValue Day(unsigned m, unsigned d) {
    return ToDateValue(2027y / month(m) / day(d));
}

Urlaubszeitraum Period(unsigned m, unsigned from, unsigned to) {
    return {Day(m, from), Day(m, to)};
}

} // namespace

class TestZeitraeumeEintragen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // New periods join the list in its order; one the list holds already is no new one.
    void newPeriodsJoin() {
        std::vector<Urlaubszeitraum> periods = {Period(2, 15, 19), Period(8, 2, 20)};
        const ZeitraeumeEintragung result = ZeitraeumeEintragen(periods, {{Period(4, 1, 9), "Osterferien"},
                                                                          {Period(2, 15, 19), "Winterferien"},
                                                                          {Period(1, 4, 4), "Brückentag"}});
        QVERIFY(
            (periods == std::vector{Period(1, 4, 4), Period(2, 15, 19), Period(4, 1, 9), Period(8, 2, 20)}));
        QVERIFY((result.entered == std::vector<ZeitraumFund>{{Period(1, 4, 4), "Brückentag"},
                                                             {Period(4, 1, 9), "Osterferien"}}));
        QVERIFY(result.withoutRoom.empty());
    }

    // A list short of room takes the earliest; the others are named.
    void roomForTheEarliest() {
        std::vector<Urlaubszeitraum> periods;
        for (unsigned d = 1; d < MaxUrlaubszeitraeume; ++d)
            periods.push_back(Period(3, d, d));
        const ZeitraeumeEintragung result = ZeitraeumeEintragen(
            periods, {{Period(10, 4, 15), "Herbstferien"}, {Period(7, 1, 31), "Sommerferien"}});
        QCOMPARE(periods.size(), MaxUrlaubszeitraeume);
        QVERIFY(periods.back() == Period(7, 1, 31));
        QVERIFY((result.entered == std::vector<ZeitraumFund>{{Period(7, 1, 31), "Sommerferien"}}));
        QVERIFY((result.withoutRoom == std::vector<ZeitraumFund>{{Period(10, 4, 15), "Herbstferien"}}));
    }
};

QTEST_APPLESS_MAIN(TestZeitraeumeEintragen)
#include "tst_ZeitraeumeEintragen.moc"
