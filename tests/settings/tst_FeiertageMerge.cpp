// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of merging one instance's holiday changes into the table another instance saved.
#include "settings/FeiertageMerge.h"

#include <QStringList>
#include <QTest>

namespace {

// A table from names, each name's day its letter's number: "a b" is a on day 1, b on day 2.
CountdownStateRecord Table(const QString& names) {
    CountdownStateRecord state;
    // Skipping empty parts makes an empty string an empty table and keeps front() from being
    // called on an empty name. Only the first letter sets the day, so "x" lands on day 24, and a
    // repeated letter gives two equal entries.
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts))
        AppendFeiertag(state, name.toStdString(), name.front().unicode() - u'a' + 1);
    return state;
}

// The inverse of Table, so that tables can be compared as short strings. Order and duplicates stay
// visible, which means the tests check the position of entries too.
QString Names(const CountdownStateRecord& state) {
    QStringList names;
    for (int i = 0; i < state.AnzahlFeiertage; ++i) {
        const FeiertagEntry& entry = state.Feiertage[static_cast<std::size_t>(i)];
        // A name whose day is not its letter's number is marked: "a" on day 1 prints as "a", on
        // day 40 as "a@other". Names must not be empty, because front() is read.
        names << QString::fromStdString(entry.Name) +
                     (entry.Datum == entry.Name.front() - 'a' + 1 ? QString() : QStringLiteral("@other"));
    }
    return names.join(u' ');
}

} // namespace

// Qt Test runs the private slots as tests, except merge_data, which it pairs with merge by name
// and calls first to get the rows.
class TestFeiertageMerge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "then" is the table this instance started from, "now" its current one, and "disk" what the
    // other instance saved. The values of a row are streamed in the order of the columns.
    void merge_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("notFitting");
        QTest::newRow("nothing changed here") << "a b"
                                              << "a b"
                                              << "a b c"
                                              << "a b c"
                                              << "";
        QTest::newRow("added here and there") << "a b"
                                              << "a b x"
                                              << "a b c"
                                              << "a b c x"
                                              << "";
        QTest::newRow("deleted here, added there") << "a b"
                                                   << "b"
                                                   << "a b c"
                                                   << "b c"
                                                   << "";
        QTest::newRow("deleted there, kept here") << "a b"
                                                  << "a b"
                                                  << "b"
                                                  << "b"
                                                  << "";
        QTest::newRow("deleted in both") << "a b"
                                         << "b"
                                         << "b"
                                         << "b"
                                         << "";
        QTest::newRow("added the same in both") << "a"
                                                << "a x"
                                                << "a x"
                                                << "a x"
                                                << "";
        // Equal entries count singly: two became one here, so one "a" goes from the disk table and
        // the other stays.
        QTest::newRow("one of two equal entries deleted") << "a a"
                                                          << "a"
                                                          << "a a c"
                                                          << "a c"
                                                          << "";
        // A change is a deletion plus an addition. The deleted "a" is already gone from disk,
        // which is no error, and "x" goes after "y".
        QTest::newRow("changed here, changed there: both kept") << "a"
                                                                << "x"
                                                                << "y"
                                                                << "y x"
                                                                << "";
        // The disk table holds 30 entries: a to w, y, z and five more a. The added "x" finds no
        // room, so the table stays as it was and "x" is reported back.
        QTest::newRow("a full table takes no more")
            << "a"
            << "a x"
            << "a b c d e f g h i j k l m n o p q r s t u v w y z a a a a a"
            << "a b c d e f g h i j k l m n o p q r s t u v w y z a a a a a"
            << "x";
        // Deletions have to be applied before additions: dropping the first "a" takes 30 entries
        // to 29, and "x" then fits at the end.
        QTest::newRow("room made here is used here")
            << "a b c d e f g h i j k l m n o p q r s t u v w y z a a a a a"
            << "b c d e f g h i j k l m n o p q r s t u v w y z a a a a a x"
            << "a b c d e f g h i j k l m n o p q r s t u v w y z a a a a a"
            << "b c d e f g h i j k l m n o p q r s t u v w y z a a a a a x"
            << "";
    }

    void merge() {
        QFETCH(QString, then);
        QFETCH(QString, now);
        QFETCH(QString, disk);
        QFETCH(QString, expected);
        QFETCH(QString, notFitting);
        CountdownStateRecord merged = Table(disk);
        CountdownStateRecord left;
        // The merge changes its third argument in place and returns the entries that found no
        // room. They are gathered in a table so that Names can print them as well.
        for (const FeiertagEntry& entry : MergeFeiertage(Table(then), Table(now), merged))
            AppendFeiertag(left, entry.Name, entry.Datum);
        QCOMPARE(Names(merged), expected);
        QCOMPARE(Names(left), notFitting);
    }

    // The same name on another day is another entry.
    void sameNameOtherDayIsAnotherEntry() {
        CountdownStateRecord then = Table(QStringLiteral("a")), now;
        // Day 40 lies outside the days 1 to 26 that Table gives to the letters a to z, so Names
        // marks this entry.
        AppendFeiertag(now, "a", 40);
        CountdownStateRecord disk = Table(QStringLiteral("a b"));
        QVERIFY(MergeFeiertage(then, now, disk).empty());
        QCOMPARE(Names(disk), QStringLiteral("b a@other"));
    }
};

QTEST_GUILESS_MAIN(TestFeiertageMerge)
#include "tst_FeiertageMerge.moc"
