// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsFile: the settings file, read key by key with the current values as defaults, written in one
// commit.
#include "settings/SettingsFile.h"

#include "core/DateText.h"
#include "messages/Meldungen.h"
#include "platform/FileAccess.h"
#include "platform/FolderLock.h"
#include "platform/ProgramPath.h"
#include "platform/Utf8.h"
#include "settings/FeiertageMerge.h"
#include "settings/WeekAndPeriods.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include <QList>

namespace {

constexpr QStringView Common = u"Common";
constexpr QStringView FeiertageNamen = u"Feiertage_Namen";
constexpr QStringView FeiertageDatum = u"Feiertage_Datum";

QString DateText(DateValue day) {
    return FromUtf8(DateToText(day));
}

// The value of a decimal or hexadecimal digit.
std::optional<int> DigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return std::nullopt;
}

// A date text that TextToDate rejects gives 0.
DateValue ReadDate(const QString& text) {
    try {
        return TextToDate(text.toStdString());
    } catch (const EConvertError&) {
        return 0;
    }
}

// The low 8 bits of a whole number, as the count fields store them; no number keeps the count.
std::uint8_t ReadCount(const QString& text, std::uint8_t count) {
    return static_cast<std::uint8_t>(ReadWholeNumber(text).value_or(count));
}

// One key of the file, or, numbered, the keys 1 to AnzahlFeiertage of a holiday section: the unit of
// change it belongs to (where another instance wrote the file since it was loaded, a save writes the keys
// of the units this instance changed only; the holiday table with its count is one), the text a save
// writes (and a load passes as the default), and how a read text goes into the state. Saving writes the
// rows in this order.
struct SettingKey {
    QStringView unit;
    QStringView section;
    QStringView key; // empty for the numbered keys
    QString (*written)(const CountdownStateRecord& state, std::size_t entry);
    void (*read)(CountdownStateRecord& state, std::size_t entry, const QString& text);
    // A key newer than the file format: written only while its text differs from that of a fresh record
    // or the file holds it already, so that the file of a state that never used it keeps its bytes.
    bool newer = false;
};

constexpr QStringView FeiertageUnit = u"Feiertage";

const SettingKey SettingKeys[] = {
    {FeiertageUnit,
     FeiertageNamen,
     {},
     [](const CountdownStateRecord& s, std::size_t i) { return FromUtf8(s.Feiertage[i].Name); },
     [](CountdownStateRecord& s, std::size_t i, const QString& text) {
         s.Feiertage[i].Name = CutFeiertagName(text.toStdString());
     }},
    {FeiertageUnit,
     FeiertageDatum,
     {},
     [](const CountdownStateRecord& s, std::size_t i) { return DateText(s.Feiertage[i].Datum); },
     [](CountdownStateRecord& s, std::size_t i, const QString& text) {
         s.Feiertage[i].Datum = ReadDate(text);
     }},
    {u"AnzahlUrlaubstage", Common, u"AnzahlUrlaubstage",
     [](const CountdownStateRecord& s, std::size_t) { return QString::number(s.AnzahlUrlaubstage); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.AnzahlUrlaubstage = ReadCount(text, s.AnzahlUrlaubstage);
     }},
    {FeiertageUnit, Common, u"AnzahlFeiertage",
     [](const CountdownStateRecord& s, std::size_t) { return QString::number(ValidFeiertage(s).size()); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.AnzahlFeiertage = ReadCount(text, s.AnzahlFeiertage);
         s.AnzahlFeiertage = static_cast<std::uint8_t>(ValidFeiertage(s).size()); // a count above 30 is 30
     }},
    {u"ZielDatum", Common, u"ZielDatum",
     [](const CountdownStateRecord& s, std::size_t) { return DateText(s.ZielDatum); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.ZielDatum = ReadDate(text); }},
    {u"ZielTagBeschr", Common, u"ZielTagBeschr",
     [](const CountdownStateRecord& s, std::size_t) { return FromUtf8(s.ZielTagBeschr); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.ZielTagBeschr = text.toStdString(); }},
    {u"NurWerktage", Common, u"NurWerktage",
     [](const CountdownStateRecord& s, std::size_t) {
         return s.NurWerktage ? QStringLiteral("1") : QStringLiteral("0");
     },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.NurWerktage = ReadWholeNumber(text).value_or(s.NurWerktage ? 1 : 0) != 0;
     }},
    {u"FeiertageLand", Common, u"FeiertageLand",
     [](const CountdownStateRecord& s, std::size_t) { return FromUtf8(s.FeiertageLand); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.FeiertageLand = text.toStdString(); },
     true},
    {u"Werktage", Common, u"Werktage",
     [](const CountdownStateRecord& s, std::size_t) { return WerktageText(s.Werktage); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.Werktage = ReadWerktage(text); },
     true},
    {u"Urlaubszeitraeume", Common, u"Urlaubszeitraeume",
     [](const CountdownStateRecord& s, std::size_t) { return UrlaubszeitraeumeText(s.Urlaubszeitraeume); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.Urlaubszeitraeume = ReadUrlaubszeitraeume(text);
     },
     true},
    {u"Meilensteine", Common, u"Meilensteine",
     [](const CountdownStateRecord& s, std::size_t) {
         return s.MeilensteineMelden ? QStringLiteral("1") : QStringLiteral("0");
     },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.MeilensteineMelden = ReadWholeNumber(text).value_or(s.MeilensteineMelden ? 1 : 0) != 0;
     },
     true},
    {u"MeilensteinGemeldet", Common, u"MeilensteinGemeldet",
     [](const CountdownStateRecord& s, std::size_t) { return MeilensteinText(s.Meilenstein); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.Meilenstein = ReadMeilenstein(text); },
     true},
};

bool Numbered(const SettingKey& row) {
    return row.key.isEmpty();
}

struct KeyValue {
    QStringView unit;
    QString section;
    QString key;
    QString value;
    bool operator==(const KeyValue&) const = default;
};

// Every key a save writes over file, in the order it writes them.
QList<KeyValue> KeysToWrite(const CountdownStateRecord& state, const ProfileFile& file) {
    QList<KeyValue> keys;
    const std::size_t entries = ValidFeiertage(state).size();
    for (const SettingKey& row : SettingKeys) {
        if (!Numbered(row)) {
            const QString text = row.written(state, 0);
            if (!row.newer || text != row.written(CountdownStateRecord{}, 0) ||
                file.contains(row.section, row.key))
                keys.append({row.unit, row.section.toString(), row.key.toString(), text});
            continue;
        }
        for (std::size_t i = 0; i < entries; ++i)
            keys.append({row.unit, row.section.toString(), QString::number(i + 1), row.written(state, i)});
    }
    return keys;
}

QList<KeyValue> KeysOfUnit(const QList<KeyValue>& keys, QStringView unit) {
    QList<KeyValue> result;
    std::ranges::copy_if(keys, std::back_inserter(result),
                         [unit](const KeyValue& kv) { return kv.unit == unit; });
    return result;
}

// Of the keys to write, those of the units whose written form differs between then and now, in the
// order of a full save.
QList<KeyValue> ChangedKeys(const QList<KeyValue>& now, const QList<KeyValue>& then,
                            const QList<KeyValue>& toWrite) {
    QList<KeyValue> keys;
    std::ranges::copy_if(toWrite, std::back_inserter(keys), [&](const KeyValue& kv) {
        return KeysOfUnit(now, kv.unit) != KeysOfUnit(then, kv.unit);
    });
    return keys;
}

// Why a load would not read back what a save is about to write: a value longer than a read returns, or a
// file larger than a load reads at all. Such a file is never written.
std::optional<QString> NotReadBack(const QList<KeyValue>& keys, qsizetype fileBytes) {
    for (const KeyValue& kv : keys) {
        if (kv.value.toUcs4().size() > ProfileFile::MaxValueLength)
            return Meldungen::ValueTooLong(kv.key, kv.section, ProfileFile::MaxValueLength);
    }
    if (fileBytes > MaxSettingsFileBytes)
        return Meldungen::SettingsFileTooLarge(MaxSettingsFileBytes);
    return std::nullopt;
}

struct Defaults {
    QByteArray path;
    FileRead contents; // Read or Unreadable
};

// Per user: the first defaults file there is.
std::optional<Defaults> ReadDefaults() {
    for (const QByteArray& path : SettingsDefaultsPaths()) {
        FileRead contents = ReadRegularFile(path, MaxSettingsFileBytes);
        if (contents.status != FileRead::Status::Missing)
            return Defaults{path, std::move(contents)};
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> ReadWholeNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const std::optional<int> digit = DigitValue(text[i]);
        if (!digit || *digit >= base)
            return std::nullopt;
        value = value * base + *digit;
        if (value > std::int64_t(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void LoadSettingsFrom(const ProfileFile& file, CountdownStateRecord& state) {
    // The single keys first: the holiday count says how many numbered keys there are to read.
    const auto readRow = [&](const SettingKey& row, std::size_t entry, QStringView key) {
        row.read(state, entry, file.value(row.section, key, row.written(state, entry)));
    };
    for (const SettingKey& row : SettingKeys) {
        if (!Numbered(row))
            readRow(row, 0, row.key);
    }
    // A number counted that has neither a name nor a date line (a count left behind when lines were
    // deleted by hand) is no holiday: the entries after it move up and the count follows.
    const std::size_t counted = ValidFeiertage(state).size();
    std::size_t entries = 0;
    for (std::size_t i = 0; i < counted; ++i) {
        const QString key = QString::number(i + 1);
        if (!file.contains(FeiertageNamen, key) && !file.contains(FeiertageDatum, key))
            continue;
        for (const SettingKey& row : SettingKeys) {
            if (Numbered(row))
                readRow(row, entries, key);
        }
        ++entries;
    }
    state.AnzahlFeiertage = static_cast<std::uint8_t>(entries);
}

std::optional<QString> SettingsFile::LoadSettings(CountdownStateRecord& state) {
    QByteArray path = SettingsFileNativePath();
    FileRead contents;
    {
        const FolderLock lock(FolderOf(path));
        contents = ReadRegularFile(path, MaxSettingsFileBytes);
    }
    snapshot_ = {true, contents, state, false};
    if (contents.status == FileRead::Status::Missing) {
        if (const std::optional<Defaults> defaults = ReadDefaults()) {
            path = defaults->path;
            contents = defaults->contents;
        }
    }
    if (contents.status == FileRead::Status::Unreadable)
        return Meldungen::SettingsUnreadable(ProgramPath::DisplayName(path), contents.problem);
    LoadSettingsFrom(ProfileFile::fromBytes(contents.bytes), state);
    snapshot_.state = state;
    return std::nullopt;
}

namespace {

// The settings the defaults give a user who has no file of their own.
CountdownStateRecord StateOf(const Defaults& defaults) {
    CountdownStateRecord state;
    LoadSettingsFrom(ProfileFile::fromBytes(defaults.contents.bytes), state);
    return state;
}

// Whether state is just what the defaults give, whatever their spelling: then the user needs no file.
bool AsTheDefaults(const CountdownStateRecord& state, const std::optional<Defaults>& defaults) {
    return defaults && defaults->contents.status == FileRead::Status::Read &&
           SameSettings(state, StateOf(*defaults));
}

// Per user, with no settings folder yet: no file of the user's, and none is made while the state is
// just what the defaults give.
bool NoFileNeeded(const QByteArray& path, const CountdownStateRecord& state) {
    std::error_code error;
    return !std::filesystem::is_directory(FolderOf(path).toStdString(), error) &&
           AsTheDefaults(state, ReadDefaults());
}

// The file a save changes: the one on disk, or, for the user's first save, the administrator's defaults
// where they can be read.
struct StartingPoint {
    ProfileFile file;
    std::optional<Defaults> defaults; // read: the file starts from them
};

StartingPoint StartingPointOf(const FileRead& contents) {
    if (contents.status == FileRead::Status::Missing) {
        if (std::optional<Defaults> defaults = ReadDefaults();
            defaults && defaults->contents.status == FileRead::Status::Read)
            return {ProfileFile::fromBytes(defaults->contents.bytes), std::move(defaults)};
    }
    return {ProfileFile::fromBytes(contents.bytes), std::nullopt};
}

// The keys a save writes. A file removed meanwhile gets the whole state; one that another instance wrote
// since the snapshot, this instance's changes only, with the holiday table merged.
struct Changes {
    QList<KeyValue> keys;
    std::vector<FeiertagEntry> notFitting; // added here, without room in the merged table
};

Changes ChangesToWrite(const CountdownStateRecord& state, const ProfileFile& onDisk, bool diverged,
                       const CountdownStateRecord& snapshot) {
    if (!diverged)
        return {KeysToWrite(state, onDisk), {}};
    CountdownStateRecord disk;
    LoadSettingsFrom(onDisk, disk);
    std::vector<FeiertagEntry> notFitting = MergeFeiertage(snapshot, state, disk);
    CountdownStateRecord merged = state;
    merged.AnzahlFeiertage = disk.AnzahlFeiertage;
    merged.Feiertage = disk.Feiertage;
    return {
        ChangedKeys(KeysToWrite(state, onDisk), KeysToWrite(snapshot, onDisk), KeysToWrite(merged, onDisk)),
        std::move(notFitting)};
}

QByteArray WithKeys(ProfileFile file, const QList<KeyValue>& keys) {
    for (const KeyValue& kv : keys)
        file.setValue(kv.section, kv.key, kv.value);
    return file.toBytes();
}

QString Refused(const QString& why) {
    return Meldungen::SaveRefused(SettingsFilePath(), why);
}

} // namespace

std::optional<QString> SettingsFile::SaveSettings(const CountdownStateRecord& state) {
    const QByteArray path = SettingsFileNativePath();
    if (CurrentSettingsPlace() == SettingsPlace::PerUser) {
        if (NoFileNeeded(path, state))
            return std::nullopt;
        if (const std::optional<FileProblem> problem = MakeFolders(FolderOf(path)))
            return Refused(Meldungen::FileProblemText(*problem));
    }
    // Reading the file back and replacing it is one step for every instance.
    const FolderLock lock(FolderOf(path), std::chrono::milliseconds(5000), whileSavingWaits_);
    const FileRead contents = ReadRegularFile(path, MaxSettingsFileBytes);
    // A file that is there but cannot be read is never replaced by one made without it.
    if (contents.status == FileRead::Status::Unreadable)
        return Refused(Meldungen::SettingsUnreadableNotReplaced(contents.problem));

    const StartingPoint start = StartingPointOf(contents);
    const bool diverged = snapshot_.taken && contents.status != FileRead::Status::Missing &&
                          (snapshot_.diverged || !contents.sameContents(snapshot_.contents));
    const Changes changes = ChangesToWrite(state, start.file, diverged, snapshot_.state);
    if (diverged && changes.keys.isEmpty()) // our table is as loaded: nothing of ours can be lost
        return std::nullopt;
    const QByteArray bytes = WithKeys(start.file, changes.keys);
    if (const std::optional<QString> why = NotReadBack(changes.keys, bytes.size()))
        return Refused(*why);

    // A file that already holds these bytes is left alone: a read-only install with nothing changed saves.
    // Neither is a copy of unchanged defaults made: later changes of the administrator's reach the user.
    const bool fromDefaults = start.defaults.has_value();
    const bool unchanged = (contents.status == FileRead::Status::Read && contents.bytes == bytes) ||
                           (fromDefaults && AsTheDefaults(state, start.defaults));
    if (!unchanged) {
        RemoveLeftTemporaries(path); // of saves killed midway: under the lock, no other one is writing
        if (const std::optional<FileProblem> problem = ReplaceFile(path, bytes))
            return Refused(Meldungen::FileProblemText(*problem));
    }
    snapshot_ = {true, unchanged && fromDefaults ? contents : FileRead{FileRead::Status::Read, bytes, {}},
                 state, diverged};
    unstored_.insert(unstored_.end(), changes.notFitting.begin(), changes.notFitting.end());
    return std::nullopt;
}
