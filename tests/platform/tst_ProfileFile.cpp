// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the INI file: reading like the Windows profile functions, writing in place, encodings, saving.
#include "platform/ProfileFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The tests work in memory: fromBytes() parses the bytes of a file, value() and setValue() look up
// and change a key, and toBytes() gives the bytes to be stored. Comparing whole byte arrays shows
// not only that a change arrived but also that the rest of the file, its line ends, its byte-order
// mark and its encoding stayed as they were. Functions ending in _data supply the rows for the
// test of the same name.
class TestProfileFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is a whole file, one lookup in it and the answer. read() passes "<default>" as the
    // default, so an answer of "" means that the key was found with an empty value.
    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "<default>" when the default comes back

        const QByteArray plain = "[Common]\nZielDatum=24.12.2025\nLeer=\n";
        QTest::newRow("plain") << plain << "Common"
                               << "ZielDatum"
                               << "24.12.2025";
        QTest::newRow("empty value is no default") << plain << "Common"
                                                   << "Leer"
                                                   << "";
        QTest::newRow("missing key") << plain << "Common"
                                     << "Fehlt"
                                     << "<default>";
        QTest::newRow("missing section") << plain << "Andere"
                                         << "ZielDatum"
                                         << "<default>";
        QTest::newRow("empty file") << QByteArray() << "Common"
                                    << "ZielDatum"
                                    << "<default>";
        QTest::newRow("section without case") << plain << "COMMON"
                                              << "zieldatum"
                                              << "24.12.2025";
        // Names are compared without case, so both lines match k and the upper one decides.
        QTest::newRow("first key wins") << QByteArray("[a]\nk=1\nK=2\n") << "a"
                                        << "k"
                                        << "1";
        // The search ends with the first section of that name. The k in [A] isn't found, although
        // the name matches without case.
        QTest::newRow("first section wins") << QByteArray("[a]\nx=1\n[A]\nk=2\n") << "a"
                                            << "k"
                                            << "<default>";
        // Blanks and tabs go at both ends of the section line, the key and the value. The blank
        // inside "v w" stays.
        QTest::newRow("blanks and tabs") << QByteArray("  [a]\n \t k \t=\t v w \t\n") << "a"
                                         << "k"
                                         << "v w";
        // The value is trimmed first and loses its quotes afterwards, so the blanks between the
        // quotes survive.
        QTest::newRow("double quotes") << QByteArray("[a]\nk = \" v \" \n") << "a"
                                       << "k"
                                       << " v ";
        QTest::newRow("single quotes") << QByteArray("[a]\nk='v'\n") << "a"
                                       << "k"
                                       << "v";
        // Only the outermost pair goes: \"\"v\"\" is read as \"v\".
        QTest::newRow("one pair only") << QByteArray("[a]\nk=\"\"v\"\"\n") << "a"
                                       << "k"
                                       << "\"v\"";
        // A pair needs the same quote character at both ends.
        QTest::newRow("unmatched quotes stay") << QByteArray("[a]\nk='v\"\n") << "a"
                                               << "k"
                                               << "'v\"";
        // The single character is first and last at once. It must not be taken for a pair, so at
        // least two characters are needed.
        QTest::newRow("lone quote stays") << QByteArray("[a]\nk=\"\n") << "a"
                                          << "k"
                                          << "\"";
        // The semicolon starts a comment also behind leading blanks. Further into a line it is
        // part of the value, as the next row shows.
        QTest::newRow("comment") << QByteArray("[a]\n ;k=1\nk=2\n") << "a"
                                 << "k"
                                 << "2";
        QTest::newRow("semicolon inside a value") << QByteArray("[a]\nk=1;2\n") << "a"
                                                  << "k"
                                                  << "1;2";
        // The first equals sign divides key and value; later ones belong to the value.
        QTest::newRow("equals inside a value") << QByteArray("[a]\nk=a=b\n") << "a"
                                               << "k"
                                               << "a=b";
        QTest::newRow("CR LF") << QByteArray("[a]\r\nk=1\r\nj=2\r\n") << "a"
                               << "j"
                               << "2";
        QTest::newRow("CR alone") << QByteArray("[a]\rk=1\rj=2") << "a"
                                  << "j"
                                  << "2";
        QTest::newRow("no final line end") << QByteArray("[a]\nk=1") << "a"
                                           << "k"
                                           << "1";
        QTest::newRow("key before every section") << QByteArray("k=1\n[a]\n") << "a"
                                                  << "k"
                                                  << "<default>";
        QTest::newRow("line without equals") << QByteArray("[a]\nk\n") << "a"
                                             << "k"
                                             << "<default>";
        // The name ends at the last closing bracket of the line, so "[a]b]" is the section "a]b".
        QTest::newRow("section name up to the last bracket") << QByteArray("[a]b]\nk=1\n") << "a]b"
                                                             << "k"
                                                             << "1";
        // "[b" has no closing bracket and opens no section, so the k below it still belongs to a.
        QTest::newRow("open bracket only is no section") << QByteArray("[a]\n[b\nk=1\n") << "a"
                                                         << "k"
                                                         << "1";
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF[a]\nk=Mari\xC3\xA4\n") << "a"
                                                    << "k" << QStringLiteral("Mariä");
        // DF followed by "-" is not valid UTF-8, so the whole file is read as Windows-1252, where
        // DF is ß and 80 is €.
        QTest::newRow("Windows-1252") << QByteArray("[a]\r\nk=Bu\xDF- und Bettag \x80\r\n") << "a"
                                      << "k" << QStringLiteral("Buß- und Bettag €");
        QTest::newRow("blanks and tabs inside the brackets")
            << QByteArray("[ \tCommon\t ]\nk=1\n") << "Common"
            << "k"
            << "1";
        // Names are matched where they stand in the line, also far into it and when very long.
        const QByteArray longName(70000, 'n');
        // 70000 is more than 16 bits can hold: a position kept in such a type would wrap to 70000
        // - 65536 = 4464 and point into the blanks.
        QTest::newRow("name after 70000 blanks")
            << QByteArray("[a]\n" + QByteArray(70000, ' ') + "k=far\n") << "a"
            << "k"
            << "far";
        QTest::newRow("name of 70000 letters") << QByteArray("[a]\n" + longName + "=long\nk=1\n") << "a"
                                               << QString::fromLatin1(longName) << "long";
        QTest::newRow("section after 70000 blanks")
            << QByteArray(QByteArray(70000, ' ') + "[ a ]\nk=1\n") << "A"
            << "k"
            << "1";
        // "ab" begins with "a" and "key" begins with "k". Whole names must be compared, not just
        // the length of the name looked for.
        QTest::newRow("no prefix match") << QByteArray("[ab]\nkey=1\n[a]\nk=2\n") << "a"
                                         << "k"
                                         << "2";
        // The mark alone doesn't make a file UTF-8. E4 before a line end is invalid there, so the
        // text behind the mark is read as Windows-1252.
        QTest::newRow("UTF-8 byte-order mark before Windows-1252")
            << QByteArray("\xEF\xBB\xBF[a]\nk=\xE4\n") << "a"
            << "k" << QStringLiteral("ä");
    }

    void read() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(ProfileFile::fromBytes(file).value(section, key, QStringLiteral("<default>")), expected);
    }

    // Lengths count UTF-16 units, and the palm tree takes two. After 2046 letters its first half
    // is unit 2047; the second half is kept with it, which gives 2048 units, and "yz" is dropped.
    // After 2047 letters the pair would begin behind the limit and is dropped whole. A pair is
    // never cut in half.
    void readKeepsAtMost2047Characters() {
        const QString value = QString(2046, u'x') + QStringLiteral("\U0001F334yz"); // a pair at 2047
        const ProfileFile file = ProfileFile::fromBytes("[a]\nk=" + value.toUtf8() + "\n");
        const QString read = file.value(u"a", u"k", {});
        QCOMPARE(read, value.left(2048)); // 2047 characters, the last of them a pair
        const QString split = QString(2047, u'x') + QStringLiteral("\U0001F334");
        QCOMPARE(ProfileFile::fromBytes("[a]\nk=" + split.toUtf8()).value(u"a", u"k", {}),
                 QString(2047, u'x'));
    }

    // Each row is a file, one setValue() call and the complete bytes expected afterwards, so a
    // change to any other line fails the row too.
    void write_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // An empty file has no line end to copy, so LF is used.
        QTest::newRow("new file") << QByteArray() << "Common"
                                  << "k"
                                  << "1" << QByteArray("[Common]\nk=1\n");
        // The line is written anew as key, equals sign and value without the blanks around them.
        // The key keeps the spelling of the file, "Key", not that of the call, "KEY".
        QTest::newRow("replace in place, keeping the spelling")
            << QByteArray("; c\n[a]\n  Key = 1 \nx=2\n") << "A"
            << "KEY"
            << "3" << QByteArray("; c\n[a]\nKey=3\nx=2\n");
        // The value read from the line, without blanks and quotes, is already 3. The line
        // therefore keeps its own layout.
        QTest::newRow("same value leaves the line alone") << QByteArray("[a]\n k = \"3\" \n") << "a"
                                                          << "k"
                                                          << "3" << QByteArray("[a]\n k = \"3\" \n");
        // The new line goes directly behind x=1, not at the end of the section. The empty line and
        // the comment stay together in front of [b].
        QTest::newRow("missing key after the last key")
            << QByteArray("[a]\nx=1\n\n; next\n[b]\ny=2\n") << "a"
            << "k"
            << "v" << QByteArray("[a]\nx=1\nk=v\n\n; next\n[b]\ny=2\n");
        // Without any key in the section, the new line follows the header, ahead of the comment.
        QTest::newRow("missing key in an empty section") << QByteArray("[a]\n; c\n[b]\n") << "a"
                                                         << "k"
                                                         << "v" << QByteArray("[a]\nk=v\n; c\n[b]\n");
        QTest::newRow("missing section at the end") << QByteArray("[a]\nx=1\n") << "b"
                                                    << "k"
                                                    << "v" << QByteArray("[a]\nx=1\n[b]\nk=v\n");
        // The last line gets the line end it lacks first; otherwise the new key would be glued to
        // the value 1.
        QTest::newRow("no final line end") << QByteArray("[a]\nx=1") << "a"
                                           << "k"
                                           << "v" << QByteArray("[a]\nx=1\nk=v\n");
        // Added lines take the line end of the file, here CR LF for both the header and the key.
        QTest::newRow("CR LF file") << QByteArray("[a]\r\nx=1\r\n") << "b"
                                    << "k"
                                    << "v" << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
        QTest::newRow("CR file") << QByteArray("[a]\rx=1\r") << "a"
                                 << "k"
                                 << "v" << QByteArray("[a]\rx=1\rk=v\r");
        // Left in, the breaks would add a section line and a second key to the file. Each CR, LF
        // and NUL becomes one blank, so CR LF gives two. The length 12 is needed because the text
        // contains a NUL, at which a plain C string would end.
        QTest::newRow("line breaks become blanks")
            << QByteArray("[a]\n") << "a"
            << "k" << QString::fromUtf8("x\r\n[a]\nk=1\0y", 12) << QByteArray("[a]\nk=x  [a] k=1 y\n");
        // Reading trims a bare value, so blanks at its ends last only inside quotes.
        QTest::newRow("outer blanks kept in quotes") << QByteArray("[a]\n") << "a"
                                                     << "k"
                                                     << " v " << QByteArray("[a]\nk=\" v \"\n");
        // Written bare, 'v' would be read back as v. The added double quotes are the one pair that
        // reading removes.
        QTest::newRow("outer quotes kept in quotes") << QByteArray("[a]\n") << "a"
                                                     << "k"
                                                     << "'v'" << QByteArray("[a]\nk=\"'v'\"\n");
        // The file mixes LF, CR LF and CR. The changed line keeps its own CR LF, and the mark, the
        // comment and the unfinished last line are untouched.
        QTest::newRow("other lines stay byte for byte")
            << QByteArray("\xEF\xBB\xBF;x\r\n[a]\n\tk\t=1\r\n\r\n[z]\rq") << "a"
            << "k"
            << "2" << QByteArray("\xEF\xBB\xBF;x\r\n[a]\nk=2\r\n\r\n[z]\rq");
    }

    // A line rewritten in place, or added, is found by its name afterwards.
    void writtenLinesAreFoundAgain() {
        // The edits move and add lines while the object lives on, so what it knows about the place
        // of each name must follow. The later lookups use another spelling on purpose, and the
        // last setValue() changes a line that was already rewritten once.
        ProfileFile file = ProfileFile::fromBytes("[a]\n  Key = 1\n[b]\n");
        file.setValue(u"A", u"key", u"2");
        file.setValue(u"b", u"neu", u"3");
        file.setValue(u"c", u"x", u"4");
        QCOMPARE(file.value(u"a", u"KEY", u"-"), u"2"_s);
        QCOMPARE(file.value(u"B", u"Neu", u"-"), u"3"_s);
        QCOMPARE(file.value(u"c", u"x", u"-"), u"4"_s);
        file.setValue(u"a", u"key", u"5");
        QCOMPARE(file.toBytes(), QByteArray("[a]\nKey=5\n[b]\nneu=3\n[c]\nx=4\n"));
    }

    void write() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);

        ProfileFile file = ProfileFile::fromBytes(before);
        file.setValue(section, key, value);
        QCOMPARE(file.toBytes(), after);
        // What was written reads back, line breaks turned into blanks.
        QString expected = value;
        // One character becomes one blank, so the value keeps its length.
        expected.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(u'\0'), u' ');
        // The bytes are parsed again from the start. This covers the quoting: " v " comes back
        // with its blanks only if it was written in quotes.
        QCOMPARE(ProfileFile::fromBytes(file.toBytes()).value(section, key, QStringLiteral("<default>")),
                 expected);
    }

    void encodingRoundTrips_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ProfileFile::Encoding>("encoding");

        QByteArray everyByte;
        // The counter is an int, since a char could never reach 256 and the loop would not end.
        for (int b = 0; b < 256; ++b)
            everyByte.append(char(b));
        // Windows-1252 assigns no character to five values, 81, 8D, 8F, 90 and 9D. They must come
        // through unchanged as well.
        QTest::newRow("every byte as Windows-1252") << everyByte << ProfileFile::Encoding::Windows1252;
        QTest::newRow("UTF-8") << QByteArray("[a]\nk=Mari\xC3\xA4 \xE2\x82\xAC\n")
                               << ProfileFile::Encoding::Utf8;
        QTest::newRow("UTF-8 byte-order mark")
            << QByteArray("\xEF\xBB\xBF[a]\n") << ProfileFile::Encoding::Utf8;
        // The encoding is reported as Windows-1252, yet toBytes() must put the mark back in front.
        QTest::newRow("byte-order mark over Windows-1252")
            << QByteArray("\xEF\xBB\xBF[a]\nk=\xE4\n") << ProfileFile::Encoding::Windows1252;
        // C0 AF would be "/" in a longer form than needed, which UTF-8 forbids. A lenient decoder
        // would accept it and write back the single byte 2F.
        QTest::newRow("overlong UTF-8 is Windows-1252")
            << QByteArray("k=\xC0\xAF") << ProfileFile::Encoding::Windows1252;
    }

    void encodingRoundTrips() {
        QFETCH(QByteArray, bytes);
        QFETCH(ProfileFile::Encoding, encoding);
        const ProfileFile file = ProfileFile::fromBytes(bytes);
        QCOMPARE(file.encoding(), encoding);
        // Nothing was set, so the output must equal the input byte for byte.
        QCOMPARE(file.toBytes(), bytes);
    }

    void windows1252StaysWhereEveryCharacterFits() {
        ProfileFile file = ProfileFile::fromBytes("[a]\r\nn=M\xE4rz\r\n");
        // The euro sign is in Windows-1252, as byte 80, so this change gives no cause to switch to
        // UTF-8.
        file.setValue(u"a", u"k", u"Preis 5 €");
        QCOMPARE(file.toBytes(), QByteArray("[a]\r\nn=M\xE4rz\r\nk=Preis 5 \x80\r\n"));
    }

    void characterOutsideWindows1252MakesTheFileUtf8() {
        ProfileFile file = ProfileFile::fromBytes("[a]\r\nn=M\xE4rz\r\n");
        // Ł and the palm tree don't exist in Windows-1252. A file has one encoding, so all of it
        // is converted: the März that was already there changes from E4 to C3 A4. No byte-order
        // mark is added.
        file.setValue(u"a", u"k", u"Łódź 🌴");
        const QByteArray bytes = file.toBytes();
        QCOMPARE(bytes, QStringLiteral("[a]\r\nn=März\r\nk=Łódź 🌴\r\n").toUtf8());
        QCOMPARE(ProfileFile::fromBytes(bytes).value(u"a", u"n", {}), QStringLiteral("März"));
    }

    // "Ã¤" in Windows-1252 is C3 A4, which would read back as UTF-8 "ä".
    void windows1252ThatWouldReadAsUtf8IsWrittenAsUtf8() {
        // The lone E4 is what marks the file as Windows-1252. The new value removes it, and the
        // remaining C3 A4 would be valid UTF-8, so the encoding has to be judged by the finished
        // output, not by the one the file was read in.
        ProfileFile file = ProfileFile::fromBytes("[a]\r\nk=\xE4\r\n");
        file.setValue(u"a", u"k", u"Ã¤");
        QCOMPARE(file.toBytes(), QStringLiteral("[a]\r\nk=Ã¤\r\n").toUtf8());
        QCOMPARE(ProfileFile::fromBytes(file.toBytes()).value(u"a", u"k", {}), QStringLiteral("Ã¤"));
    }

    // Only the default is treated this way, and only blanks at its end are cut: leading blanks and
    // tabs stay, unlike in a value read from the file.
    void defaultLosesItsTrailingBlanks_data() {
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing blanks") << "Urlaub  "
                                         << "Urlaub";
        QTest::newRow("leading blanks stay") << "  Urlaub"
                                             << "  Urlaub";
        QTest::newRow("a tab stays") << "Urlaub\t"
                                     << "Urlaub\t";
        QTest::newRow("blanks only") << "   "
                                     << "";
    }

    void defaultLosesItsTrailingBlanks() {
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        // The section exists but has no k, so the answer comes from the default.
        QCOMPARE(ProfileFile::fromBytes("[a]\n").value(u"a", u"k", defaultValue), expected);
    }

    // "[ Common ]" is the section Common for Windows: a save must change it, not add a second one.
    void blanksAroundASectionNameAreTheSameSection() {
        ProfileFile file = ProfileFile::fromBytes("[ \tCommon\t ]\r\nk=1\r\n");
        file.setValue(u"Common", u"k", u"2");
        // The header keeps its blanks and tabs, and the added key joins this section although the
        // call spells the name in another case.
        file.setValue(u"common", u"j", u"3");
        QCOMPARE(file.toBytes(), QByteArray("[ \tCommon\t ]\r\nk=2\r\nj=3\r\n"));
    }

    // What Notepad saves as "Unicode" (UTF-16 with a byte-order mark) is read and written back so.
    void utf16_data() {
        QTest::addColumn<bool>("littleEndian");
        QTest::newRow("little-endian") << true;
        QTest::newRow("big-endian") << false;
    }

    void utf16() {
        QFETCH(bool, littleEndian);
        // Builds the expected bytes by hand: the mark, then two bytes for each UTF-16 unit. An ä,
        // 00E4, becomes E4 00 in little-endian and 00 E4 in big-endian order. The loop runs over
        // units, so the palm tree contributes its two halves.
        const auto utf16 = [&](const QString& text) {
            QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (QChar c : text) {
                const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
                bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
            }
            return bytes;
        };
        ProfileFile file = ProfileFile::fromBytes(utf16(u"[Feiertage_Namen]\r\n1=Mariä Himmelfahrt\r\n"_s));
        QCOMPARE(file.encoding(),
                 littleEndian ? ProfileFile::Encoding::Utf16LE : ProfileFile::Encoding::Utf16BE);
        QCOMPARE(file.value(u"Feiertage_Namen", u"1", {}), u"Mariä Himmelfahrt"_s);
        // UTF-16 can hold these characters, so unlike Windows-1252 the file keeps its encoding.
        file.setValue(u"Common", u"ZielTagBeschr", u"Łódź 🌴");
        QCOMPARE(
            file.toBytes(),
            utf16(u"[Feiertage_Namen]\r\n1=Mariä Himmelfahrt\r\n[Common]\r\nZielTagBeschr=Łódź 🌴\r\n"_s));
        // An odd last byte is kept as it was.
        const QByteArray odd = utf16(u"[a]\r\nk=1\r\n"_s) + 'x';
        // With the extra byte the length is odd. The last byte can't form a unit, so it must be
        // carried along separately.
        QCOMPARE(ProfileFile::fromBytes(odd).toBytes(), odd);
    }

    // A Windows-1252 file behind a UTF-8 byte-order mark: the mark is no part of the first section's name.
    void byteOrderMarkBeforeWindows1252() {
        ProfileFile file = ProfileFile::fromBytes("\xEF\xBB\xBF[Common]\r\nZielTagBeschr=M\xE4rz\r\n");
        QCOMPARE(file.value(u"Common", u"ZielTagBeschr", {}), u"März"_s);
        file.setValue(u"Common", u"NurWerktage", u"1");
        // The mark appears once, at the front, and E4 stays a single byte: adding plain ASCII text
        // changes neither.
        QCOMPARE(file.toBytes(),
                 QByteArray("\xEF\xBB\xBF[Common]\r\nZielTagBeschr=M\xE4rz\r\nNurWerktage=1\r\n"));
    }

    // Behind the mark too, Windows-1252 bytes that would read back as UTF-8 go out as UTF-8.
    void windows1252BehindAMarkThatWouldReadAsUtf8IsWrittenAsUtf8() {
        ProfileFile file = ProfileFile::fromBytes("\xEF\xBB\xBF[a]\nk=\xE4\n");
        file.setValue(u"a", u"k", u"Ã¤"); // C3 A4 in Windows-1252
        // Each character is now encoded for itself, C3 83 for Ã and C2 A4 for ¤. The mark is still
        // there and isn't doubled.
        QCOMPARE(file.toBytes(), QByteArray("\xEF\xBB\xBF[a]\nk=\xC3\x83\xC2\xA4\n"));
    }
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_ProfileFile.moc"
