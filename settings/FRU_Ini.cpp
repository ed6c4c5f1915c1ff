// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FRU_Ini: the settings file, read key by key with the current values as defaults, written in one commit.
#include "settings/FRU_Ini.h"

#include "core/FRU_Date.h"
#include "platform/FileAccess.h"
#include "platform/FolderLock.h"
#include "platform/ProgramPath.h"
#include "platform/Utf8.h"
#include "settings/FeiertageMerge.h"
#include "settings/WeekAndPeriods.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <utility>

#include <QList>

namespace {

constexpr QStringView Common = u"Common";
constexpr QStringView FeiertageNamen = u"Feiertage_Namen";
constexpr QStringView FeiertageDatum = u"Feiertage_Datum";

// The settings as units of change: where another instance wrote the file since it was loaded, a save
// writes the keys of the settings this instance changed only. The holiday table with its count is one.
enum class Setting {
    Urlaubstage,
    Feiertage,
    ZielDatum,
    ZielTagBeschr,
    NurWerktage,
    FeiertageLand,
    Werktage,
    Urlaubszeitraeume
};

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

// One key of the file, or, numbered, the keys 1 to AnzahlFeiertage of a holiday section: the setting it
// belongs to, the text a save writes (and a load passes as the default), and how a read text goes into
// the state. Saving writes the rows in this order.
struct SettingKey {
    Setting setting;
    QStringView section;
    QStringView key; // empty for the numbered keys
    QString (*written)(const CountdownStateRecord& state, std::size_t entry);
    void (*read)(CountdownStateRecord& state, std::size_t entry, const QString& text);
    // A key newer than the file format: written only while the state uses it or the file holds it
    // already, so that the file of a state that never used it keeps its bytes.
    bool (*inUse)(const CountdownStateRecord& state) = nullptr;
};

const SettingKey SettingKeys[] = {
    {Setting::Feiertage,
     FeiertageNamen,
     {},
     [](const CountdownStateRecord& s, std::size_t i) { return FromUtf8(s.Feiertage[i].Name); },
     [](CountdownStateRecord& s, std::size_t i, const QString& text) {
         s.Feiertage[i].Name = CutFeiertagName(text.toStdString());
     }},
    {Setting::Feiertage,
     FeiertageDatum,
     {},
     [](const CountdownStateRecord& s, std::size_t i) { return DateText(s.Feiertage[i].Datum); },
     [](CountdownStateRecord& s, std::size_t i, const QString& text) {
         s.Feiertage[i].Datum = ReadDate(text);
     }},
    {Setting::Urlaubstage, Common, u"AnzahlUrlaubstage",
     [](const CountdownStateRecord& s, std::size_t) { return QString::number(s.AnzahlUrlaubstage); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.AnzahlUrlaubstage = ReadCount(text, s.AnzahlUrlaubstage);
     }},
    {Setting::Feiertage, Common, u"AnzahlFeiertage",
     [](const CountdownStateRecord& s, std::size_t) { return QString::number(ValidFeiertage(s).size()); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.AnzahlFeiertage = ReadCount(text, s.AnzahlFeiertage);
         s.AnzahlFeiertage = static_cast<std::uint8_t>(ValidFeiertage(s).size()); // a count above 30 is 30
     }},
    {Setting::ZielDatum, Common, u"ZielDatum",
     [](const CountdownStateRecord& s, std::size_t) { return DateText(s.ZielDatum); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.ZielDatum = ReadDate(text); }},
    {Setting::ZielTagBeschr, Common, u"ZielTagBeschr",
     [](const CountdownStateRecord& s, std::size_t) { return FromUtf8(s.ZielTagBeschr); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.ZielTagBeschr = text.toStdString(); }},
    {Setting::NurWerktage, Common, u"NurWerktage",
     [](const CountdownStateRecord& s, std::size_t) {
         return s.NurWerktage ? QStringLiteral("1") : QStringLiteral("0");
     },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.NurWerktage = ReadWholeNumber(text).value_or(s.NurWerktage ? 1 : 0) != 0;
     }},
    {Setting::FeiertageLand, Common, u"FeiertageLand",
     [](const CountdownStateRecord& s, std::size_t) { return FromUtf8(s.FeiertageLand); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.FeiertageLand = text.toStdString(); },
     [](const CountdownStateRecord& s) { return !s.FeiertageLand.empty(); }},
    {Setting::Werktage, Common, u"Werktage",
     [](const CountdownStateRecord& s, std::size_t) { return WerktageText(s.Werktage); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) { s.Werktage = ReadWerktage(text); },
     [](const CountdownStateRecord& s) { return s.Werktage != MondayToFriday; }},
    {Setting::Urlaubszeitraeume, Common, u"Urlaubszeitraeume",
     [](const CountdownStateRecord& s, std::size_t) { return UrlaubszeitraeumeText(s.Urlaubszeitraeume); },
     [](CountdownStateRecord& s, std::size_t, const QString& text) {
         s.Urlaubszeitraeume = ReadUrlaubszeitraeume(text);
     },
     [](const CountdownStateRecord& s) { return !s.Urlaubszeitraeume.empty(); }},
};

bool Numbered(const SettingKey& row) {
    return row.key.isEmpty();
}

struct KeyValue {
    Setting setting;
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
            if (!row.inUse || row.inUse(state) || file.contains(row.section, row.key))
                keys.append({row.setting, row.section.toString(), row.key.toString(), row.written(state, 0)});
            continue;
        }
        for (std::size_t i = 0; i < entries; ++i)
            keys.append({row.setting, row.section.toString(), QString::number(i + 1), row.written(state, i)});
    }
    return keys;
}

QList<KeyValue> KeysOfSetting(const QList<KeyValue>& keys, Setting setting) {
    QList<KeyValue> result;
    std::ranges::copy_if(keys, std::back_inserter(result),
                         [setting](const KeyValue& kv) { return kv.setting == setting; });
    return result;
}

// Of the keys to write, those of the settings whose written form differs between then and now, in the
// order of a full save.
QList<KeyValue> ChangedKeys(const QList<KeyValue>& now, const QList<KeyValue>& then,
                            const QList<KeyValue>& toWrite) {
    QList<KeyValue> keys;
    std::ranges::copy_if(toWrite, std::back_inserter(keys), [&](const KeyValue& kv) {
        return KeysOfSetting(now, kv.setting) != KeysOfSetting(then, kv.setting);
    });
    return keys;
}

// What this process last loaded or saved, to see whether another one has written the file since.
struct Snapshot {
    bool taken = false;
    FileRead contents;
    CountdownStateRecord state;
    bool diverged = false; // the file once held changes of another process: write only our own changes
};
Snapshot snapshot;

// Added here, not stored by a save because the table in the file was full; until the caller takes them.
std::vector<FeiertagEntry> unstored;

// Run between the tries while a save waits for the folder lock.
std::function<void()> whileSavingWaits;

// A save that was refused, with the message SaveSettings gives; thrown from wherever the save finds it.
struct SaveRefused {
    QString message;
};

[[noreturn]] void ThrowRefused(const QString& why) {
    throw SaveRefused{
        QStringLiteral("nach %1 kann nicht geschrieben werden\n\n%2").arg(SettingsFilePath(), why)};
}

// Why a load would not read back what a save is about to write: a value longer than a read returns, or a
// file larger than a load reads at all. Such a file is never written.
std::optional<QString> NotReadBack(const QList<KeyValue>& keys, qsizetype fileBytes) {
    for (const KeyValue& kv : keys) {
        if (kv.value.toUcs4().size() > ProfileFile::MaxValueLength)
            return QStringLiteral(
                       "Der Wert %1 im Abschnitt [%2] hätte mehr als %3 Zeichen; so lange Werte liest "
                       "Fristuhr nicht wieder ein. Die Datei bleibt, wie sie war.")
                .arg(kv.key, kv.section)
                .arg(ProfileFile::MaxValueLength);
    }
    if (fileBytes > MaxSettingsFileBytes)
        return QStringLiteral("Die Datei würde größer als %1 MB; so große Einstellungsdateien liest Fristuhr "
                              "nicht wieder ein. Die Datei bleibt, wie sie war.")
            .arg(MaxSettingsFileBytes / (1024 * 1024));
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

// The user's settings folder, made where it is missing (only the user may enter the new folders).
void MakeSettingsFolder(const QByteArray& folder) {
    std::error_code error;
    const std::filesystem::path native(folder.toStdString());
    if (std::filesystem::is_directory(native, error))
        return;
    std::filesystem::path made;
    for (const auto& part : native) {
        made /= part;
        const QString name = ProgramPath::DisplayName(QByteArray::fromStdString(made.string()));
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            const int failed = errno;
            ThrowRefused(QStringLiteral("Der Ordner %1 kann nicht angelegt werden. %2")
                             .arg(name, SystemErrorText(failed)));
        }
        if (!std::filesystem::is_directory(made, error))
            ThrowRefused(
                QStringLiteral("Der Ordner %1 kann nicht angelegt werden: an seiner Stelle steht eine "
                               "Datei oder eine Verknüpfung, die ins Leere zeigt.")
                    .arg(name));
    }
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

std::optional<QString> LoadSettings() {
    QByteArray path = SettingsFileNativePath();
    FileRead contents;
    {
        const FolderLock lock(FolderOf(path));
        contents = ReadRegularFile(path, MaxSettingsFileBytes);
    }
    snapshot = {true, contents, CountdownState, false};
    if (contents.status == FileRead::Status::Missing) {
        if (const std::optional<Defaults> defaults = ReadDefaults()) {
            path = defaults->path;
            contents = defaults->contents;
        }
    }
    if (contents.status == FileRead::Status::Unreadable)
        return QStringLiteral(
                   "Die Einstellungsdatei %1 kann nicht gelesen werden. %2\n\nFristuhr beginnt mit "
                   "den Grundeinstellungen und lässt die Datei, wie sie ist.")
            .arg(ProgramPath::DisplayName(path), contents.reason);
    LoadSettingsFrom(ProfileFile::fromBytes(contents.bytes), CountdownState);
    snapshot.state = CountdownState;
    return std::nullopt;
}

namespace {

// The settings the defaults give a user who has no file of their own.
CountdownStateRecord StateOf(const Defaults& defaults) {
    CountdownStateRecord state;
    LoadSettingsFrom(ProfileFile::fromBytes(defaults.contents.bytes), state);
    return state;
}

// Whether the state is just what the defaults give, whatever their spelling: then the user needs no file.
bool AsTheDefaults(const std::optional<Defaults>& defaults) {
    return defaults && defaults->contents.status == FileRead::Status::Read &&
           SameSettings(CountdownState, StateOf(*defaults));
}

void Save() {
    const QByteArray path = SettingsFileNativePath();
    if (CurrentSettingsPlace() == SettingsPlace::PerUser) {
        std::error_code error;
        // No folder, so no file of the user's: none is made while there is nothing of theirs to keep.
        if (!std::filesystem::is_directory(FolderOf(path).toStdString(), error) &&
            AsTheDefaults(ReadDefaults()))
            return;
        MakeSettingsFolder(FolderOf(path));
    }
    // Reading the file back and replacing it is one step for every instance.
    const FolderLock lock(FolderOf(path), std::chrono::milliseconds(5000), whileSavingWaits);
    const FileRead contents = ReadRegularFile(path, MaxSettingsFileBytes);
    // A file that is there but cannot be read is never replaced by one made without it.
    if (contents.status == FileRead::Status::Unreadable)
        ThrowRefused(QStringLiteral("Die Einstellungsdatei kann nicht gelesen werden und wird darum nicht "
                                    "ersetzt. %1")
                         .arg(contents.reason));

    // The user's first save starts from the administrator's defaults, if they can be read.
    std::optional<Defaults> defaults;
    if (contents.status == FileRead::Status::Missing)
        defaults = ReadDefaults();
    const bool fromDefaults = defaults && defaults->contents.status == FileRead::Status::Read;
    const ProfileFile onDisk =
        ProfileFile::fromBytes(fromDefaults ? defaults->contents.bytes : contents.bytes);
    QList<KeyValue> keys = KeysToWrite(CountdownState, onDisk);
    // A file removed meanwhile gets the whole state; one that another instance wrote, our changes only.
    const bool diverged = snapshot.taken && contents.status != FileRead::Status::Missing &&
                          (snapshot.diverged || !contents.sameContents(snapshot.contents));
    std::vector<FeiertagEntry> notFitting;
    if (diverged) {
        CountdownStateRecord merged = CountdownState;
        CountdownStateRecord disk;
        LoadSettingsFrom(onDisk, disk);
        notFitting = MergeFeiertage(snapshot.state, CountdownState, disk);
        merged.AnzahlFeiertage = disk.AnzahlFeiertage;
        merged.Feiertage = disk.Feiertage;
        keys = ChangedKeys(KeysToWrite(CountdownState, onDisk), KeysToWrite(snapshot.state, onDisk),
                           KeysToWrite(merged, onDisk));
        if (keys.isEmpty()) // our table is as loaded, so nothing of ours can have failed to fit
            return;
    }

    ProfileFile file = onDisk;
    for (const KeyValue& kv : keys)
        file.setValue(kv.section, kv.key, kv.value);
    const QByteArray bytes = file.toBytes();
    if (const std::optional<QString> why = NotReadBack(keys, bytes.size()))
        ThrowRefused(*why);
    // A file that already holds these bytes is left alone: a read-only install with nothing changed saves.
    // Neither is a copy of unchanged defaults made: later changes of the administrator's reach the user.
    const bool unchanged = (contents.status == FileRead::Status::Read && contents.bytes == bytes) ||
                           (fromDefaults && AsTheDefaults(defaults));
    if (!unchanged) {
        RemoveLeftTemporaries(path); // of saves killed midway: under the lock, no other one is writing
        if (const FileWrite written = ReplaceFile(path, bytes); !written.written)
            ThrowRefused(written.reason);
    }
    snapshot = {true, unchanged && fromDefaults ? contents : FileRead{FileRead::Status::Read, bytes, {}},
                CountdownState, diverged};
    unstored.insert(unstored.end(), notFitting.begin(), notFitting.end());
}

} // namespace

std::optional<QString> SaveSettings() {
    try {
        Save();
    } catch (const SaveRefused& refused) {
        return refused.message;
    }
    return std::nullopt;
}

void WhileSavingWaits(std::function<void()> keepGoing) {
    whileSavingWaits = std::move(keepGoing);
}

std::vector<FeiertagEntry> TakeUnstoredFeiertage() {
    return std::exchange(unstored, {});
}
