// FRU_Ini: the settings file, read key by key with the current values as defaults, written in one commit.
#include "FRU_Ini.h"

#include "FRU_Date.h"
#include "FeiertageMerge.h"
#include "FileAccess.h"
#include "FolderLock.h"
#include "ProgramPath.h"
#include "Utf8.h"

#include <QList>

namespace {

const QString Common = QStringLiteral("Common");
const QString FeiertageNamen = QStringLiteral("Feiertage_Namen");
const QString FeiertageDatum = QStringLiteral("Feiertage_Datum");

// The settings a save can write one by one; the holiday table counts as one.
enum class Setting { Urlaubstage, Feiertage, ZielDatum, ZielTagBeschr, NurWerktage };

struct KeyValue {
    Setting setting;
    QString section;
    QString key;
    QString value;
};

// What this process last loaded or saved, to see whether another one has written the file since.
struct Snapshot {
    bool taken = false;
    FileRead contents;
    CountdownStateRecord state;
    bool diverged = false; // the file once held changes of another process: write only our own changes
};
Snapshot snapshot;

QString DateText(DateValue day) {
    return QString::fromStdString(DateToText(day));
}

// 0 to 15 for a decimal or hexadecimal digit, 99 for anything else.
int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 99;
}

int ReadInteger(const ProfileFile& file, const QString& section, const QString& key, int defaultValue) {
    const QString text = file.value(section, key, QString::number(defaultValue));
    return ReadWholeNumber(text).value_or(defaultValue);
}

// A date text that TextToDate rejects gives 0.
DateValue ReadDate(const ProfileFile& file, const QString& section, const QString& key,
                   DateValue defaultValue) {
    try {
        return TextToDate(file.value(section, key, DateText(defaultValue)).toStdString());
    } catch (const EConvertError&) {
        return 0;
    }
}

std::size_t ValidEntries(const CountdownStateRecord& state) {
    return std::min<std::size_t>(state.AnzahlFeiertage, MaxFeiertage);
}

// Every key a save writes, in the order it writes them.
QList<KeyValue> KeysToWrite(const CountdownStateRecord& state) {
    QList<KeyValue> keys;
    const std::size_t entries = ValidEntries(state);
    for (std::size_t i = 0; i < entries; ++i)
        keys.append(
            {Setting::Feiertage, FeiertageNamen, QString::number(i + 1), FromUtf8(state.Feiertage[i].Name)});
    for (std::size_t i = 0; i < entries; ++i)
        keys.append(
            {Setting::Feiertage, FeiertageDatum, QString::number(i + 1), DateText(state.Feiertage[i].Datum)});
    keys.append({Setting::Urlaubstage, Common, QStringLiteral("AnzahlUrlaubstage"),
                 QString::number(state.AnzahlUrlaubstage)});
    keys.append({Setting::Feiertage, Common, QStringLiteral("AnzahlFeiertage"), QString::number(entries)});
    keys.append({Setting::ZielDatum, Common, QStringLiteral("ZielDatum"), DateText(state.ZielDatum)});
    keys.append(
        {Setting::ZielTagBeschr, Common, QStringLiteral("ZielTagBeschr"), FromUtf8(state.ZielTagBeschr)});
    keys.append({Setting::NurWerktage, Common, QStringLiteral("NurWerktage"),
                 state.NurWerktage ? QStringLiteral("1") : QStringLiteral("0")});
    return keys;
}

QList<KeyValue> Of(const QList<KeyValue>& keys, Setting setting) {
    QList<KeyValue> result;
    for (const KeyValue& kv : keys) {
        if (kv.setting == setting)
            result.append(kv);
    }
    return result;
}

// Of the keys to write, those of the settings whose written form differs between then and now, in the
// order of a full save.
QList<KeyValue> ChangedKeys(const QList<KeyValue>& now, const QList<KeyValue>& then,
                            const QList<KeyValue>& toWrite) {
    const auto same = [](const KeyValue& x, const KeyValue& y) {
        return x.section == y.section && x.key == y.key && x.value == y.value;
    };
    QList<Setting> changed;
    for (const Setting setting : {Setting::Urlaubstage, Setting::Feiertage, Setting::ZielDatum,
                                  Setting::ZielTagBeschr, Setting::NurWerktage}) {
        const QList<KeyValue> a = Of(now, setting), b = Of(then, setting);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end(), same))
            changed.append(setting);
    }
    QList<KeyValue> keys;
    for (const KeyValue& kv : toWrite) {
        if (changed.contains(kv.setting))
            keys.append(kv);
    }
    return keys;
}

[[noreturn]] void ThrowRefused(const QString& why) {
    throw EIniFileError(QStringLiteral("nach %1 kann nicht geschrieben werden\n%2")
                            .arg(SettingsFilePath(), why)
                            .toStdString());
}

} // namespace

QByteArray SettingsFileNativePath() {
    return FolderOf(ProgramPath::ProgramFile()) + "/Fristuhr.INI";
}

QString SettingsFilePath() {
    return ProgramPath::DisplayName(SettingsFileNativePath());
}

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
        const int digit = DigitValue(text[i]);
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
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
    state.AnzahlUrlaubstage = static_cast<std::uint8_t>(
        ReadInteger(file, Common, QStringLiteral("AnzahlUrlaubstage"), state.AnzahlUrlaubstage));
    const auto feiertage = static_cast<std::uint8_t>(
        ReadInteger(file, Common, QStringLiteral("AnzahlFeiertage"), state.AnzahlFeiertage));
    state.AnzahlFeiertage = std::min<std::uint8_t>(feiertage, MaxFeiertage);
    state.ZielTagBeschr =
        file.value(Common, QStringLiteral("ZielTagBeschr"), FromUtf8(state.ZielTagBeschr)).toStdString();
    state.ZielDatum = ReadDate(file, Common, QStringLiteral("ZielDatum"), state.ZielDatum);
    state.NurWerktage =
        ReadInteger(file, Common, QStringLiteral("NurWerktage"), state.NurWerktage ? 1 : 0) != 0;

    const std::size_t entries = ValidEntries(state);
    for (std::size_t i = 0; i < entries; ++i) {
        FeiertagEntry& entry = state.Feiertage[i];
        const QString name = file.value(FeiertageNamen, QString::number(i + 1), FromUtf8(entry.Name));
        entry.Name = CutFeiertagName(name.toStdString());
    }
    for (std::size_t i = 0; i < entries; ++i) {
        FeiertagEntry& entry = state.Feiertage[i];
        entry.Datum = ReadDate(file, FeiertageDatum, QString::number(i + 1), entry.Datum);
    }
}

std::optional<QString> LoadSettings() {
    const QByteArray path = SettingsFileNativePath();
    FileRead contents;
    {
        const FolderLock lock(FolderOf(path));
        contents = ReadRegularFile(path, MaxSettingsFileBytes);
    }
    snapshot = {true, contents, CountdownState, false};
    if (contents.status == FileRead::Status::Unreadable)
        return QStringLiteral(
                   "Die Einstellungsdatei %1 kann nicht gelesen werden. %2\n\nFristuhr beginnt mit "
                   "den Grundeinstellungen und lässt die Datei, wie sie ist.")
            .arg(SettingsFilePath(), contents.reason);
    LoadSettingsFrom(ProfileFile::FromBytes(contents.bytes), CountdownState);
    snapshot.state = CountdownState;
    return std::nullopt;
}

void SaveSettings() {
    const QByteArray path = SettingsFileNativePath();
    // Reading the file back and replacing it is one step for every instance.
    const FolderLock lock(FolderOf(path));
    const FileRead contents = ReadRegularFile(path, MaxSettingsFileBytes);
    // A file that is there but cannot be read is never replaced by one made without it.
    if (contents.status == FileRead::Status::Unreadable)
        ThrowRefused(QStringLiteral("Die vorhandene Datei kann nicht gelesen werden und wird darum nicht "
                                    "ersetzt. %1")
                         .arg(contents.reason));

    const ProfileFile onDisk = ProfileFile::FromBytes(contents.bytes);
    QList<KeyValue> keys = KeysToWrite(CountdownState);
    // A file removed meanwhile gets the whole state; one that another instance wrote, our changes only.
    const bool diverged = snapshot.taken && contents.status != FileRead::Status::Missing &&
                          (snapshot.diverged || !contents.sameContents(snapshot.contents));
    if (diverged) {
        CountdownStateRecord merged = CountdownState;
        CountdownStateRecord disk;
        LoadSettingsFrom(onDisk, disk);
        MergeFeiertage(snapshot.state, CountdownState, disk);
        merged.AnzahlFeiertage = disk.AnzahlFeiertage;
        merged.Feiertage = disk.Feiertage;
        keys = ChangedKeys(KeysToWrite(CountdownState), KeysToWrite(snapshot.state), KeysToWrite(merged));
        if (keys.isEmpty())
            return;
    }

    ProfileFile file = onDisk;
    for (const KeyValue& kv : keys)
        file.setValue(kv.section, kv.key, kv.value);
    const QByteArray bytes = file.toBytes();
    if (const FileWrite written = ReplaceFile(path, bytes); !written.written)
        ThrowRefused(written.reason);
    snapshot = {true, {FileRead::Status::Read, bytes, {}}, CountdownState, diverged};
}
