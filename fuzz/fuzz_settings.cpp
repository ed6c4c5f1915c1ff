// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a settings file, through the profile reader, LoadSettings' reading, a write,
// and a real save to a file that is read back.
#include "core/DateText.h"
#include "platform/FileAccess.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void Fail(const char* what, int line) {
    std::fprintf(stderr, "check failed at line %d: %s\n", line, what);
    std::abort();
}
#define Check(condition) ((condition) ? void() : Fail(#condition, __LINE__))

// What loading must always give, whatever the file holds.
void CheckInvariants(const CountdownStateRecord& state) {
    Check(state.AnzahlFeiertage <= MaxFeiertage); // the count itself, not only the entries it reaches
    for (const FeiertagEntry& entry : ValidFeiertage(state)) {
        Check(QString::fromStdString(entry.Name).toUcs4().size() <= qsizetype(MaxFeiertagNameLength));
        const DateValue day = entry.Datum;
        Check(day == 0 || (day == WholeDay(day) && day >= MinDateValue && day <= MaxDateValue));
    }
    Check(state.ZielDatum == 0 || (state.ZielDatum >= MinDateValue && state.ZielDatum <= MaxDateValue));
    Check(state.Werktage.any());
    Check(state.Urlaubszeitraeume.size() <= MaxUrlaubszeitraeume);
    for (std::size_t i = 0; i < state.Urlaubszeitraeume.size(); ++i) {
        const Urlaubszeitraum& period = state.Urlaubszeitraeume[i];
        Check(period.Von == WholeDay(period.Von) && period.Bis == WholeDay(period.Bis));
        Check(period.Von >= MinDateValue && period.Von <= period.Bis && period.Bis <= MaxDateValue);
        Check(i == 0 || state.Urlaubszeitraeume[i - 1].Von <= period.Von);
    }
}

// A NUL cannot be stored: it is written as a blank.
std::string Stored(std::string text) {
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// A folder for the saved file, on tmpfs where there is one, so that syncing costs nothing.
const QByteArray& Folder() {
    static const QByteArray folder = [] {
        QByteArray path =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz_settings.XXXXXX" : "/tmp/fuzz_settings.XXXXXX";
        if (!mkdtemp(path.data()))
            std::abort();
        ProgramPath::SetFixedNativePath(path + "/fristuhr");
        SetSettingsPlace(SettingsPlace::BesideTheProgram);
        return path;
    }();
    return folder;
}

// The bytes saved as the settings file, loaded, changed and saved again: the file loads as saved.
void SaveAndReadBack(const QByteArray& bytes) {
    const QByteArray file = Folder() + "/Fristuhr.INI";
    Check(!ReplaceFile(file, bytes));
    SettingsFile settings; // a fresh start for each input
    CountdownState = {};
    Check(!settings.LoadSettings(CountdownState));
    CountdownState.AnzahlUrlaubstage = static_cast<std::uint8_t>(CountdownState.AnzahlUrlaubstage + 1);
    CountdownState.ZielTagBeschr = Stored(CountdownState.ZielTagBeschr);
    CountdownState.FeiertageLand = Stored(CountdownState.FeiertageLand);
    for (std::size_t i = 0; i < ValidFeiertage(CountdownState).size(); ++i)
        CountdownState.Feiertage[i].Name = Stored(CountdownState.Feiertage[i].Name);
    const CountdownStateRecord saved = CountdownState;
    Check(!settings.SaveSettings(CountdownState));
    const FileRead written = ReadRegularFile(file, MaxSettingsFileBytes);
    Check(written.status == FileRead::Status::Read);
    CountdownState = {};
    Check(!settings.LoadSettings(CountdownState));
    Check(SameSettings(CountdownState, saved));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProfileFile file = ProfileFile::fromBytes(bytes);
    Check(file.toBytes() == bytes); // reading loses nothing

    CountdownStateRecord loaded;
    LoadSettingsFrom(file, loaded);
    CheckInvariants(loaded);

    // Writing one key changes that key only, and reads back as written, line breaks turned into blanks.
    QString value = QString::fromLatin1(bytes.right(48));
    file.setValue(u"Common", u"ZielTagBeschr", value);
    value.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(u'\0'), u' ');
    CountdownStateRecord reloaded;
    LoadSettingsFrom(ProfileFile::fromBytes(file.toBytes()), reloaded);
    CheckInvariants(reloaded);
    Check(reloaded.ZielTagBeschr == value.toStdString());
    reloaded.ZielTagBeschr = loaded.ZielTagBeschr;
    Check(reloaded == loaded); // every other member as it was, the unused entries too

    SaveAndReadBack(bytes);
    return 0;
}
