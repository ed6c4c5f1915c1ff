// Fuzz target: any bytes as a settings file, through the profile reader, LoadSettings' reading and a write.
#include "FRU_Date.h"
#include "FRU_Ini.h"
#include "ProfileFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* what, int line) {
    std::fprintf(stderr, "check failed at line %d: %s\n", line, what);
    std::abort();
}
#define Check(condition) ((condition) ? void() : Fail(#condition, __LINE__))

// What loading must always give, whatever the file holds.
void CheckInvariants(const CountdownStateRecord& state) {
    Check(state.AnzahlFeiertage <= MaxFeiertage);
    for (std::size_t i = 0; i < state.AnzahlFeiertage; ++i) {
        Check(QString::fromStdString(state.Feiertage[i].Name).toUcs4().size() <=
              qsizetype(MaxFeiertagNameLength));
        const DateValue day = state.Feiertage[i].Datum;
        Check(day == 0 || (day == std::trunc(day) && day >= MinDateValue && day <= MaxDateValue));
    }
    Check(state.ZielDatum == 0 || (state.ZielDatum >= MinDateValue && state.ZielDatum <= MaxDateValue));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProfileFile file = ProfileFile::FromBytes(bytes);
    Check(file.toBytes() == bytes); // reading loses nothing

    CountdownStateRecord loaded;
    LoadSettingsFrom(file, loaded);
    CheckInvariants(loaded);

    // Writing one key changes that key only, and reads back as written, line breaks turned into blanks.
    QString value = QString::fromLatin1(bytes.right(48));
    file.setValue(u"Common", u"ZielTagBeschr", value);
    value.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(u'\0'), u' ');
    CountdownStateRecord reloaded;
    LoadSettingsFrom(ProfileFile::FromBytes(file.toBytes()), reloaded);
    CheckInvariants(reloaded);
    Check(reloaded.ZielTagBeschr == value.toStdString());
    reloaded.ZielTagBeschr = loaded.ZielTagBeschr;
    Check(reloaded.AnzahlUrlaubstage == loaded.AnzahlUrlaubstage &&
          reloaded.AnzahlFeiertage == loaded.AnzahlFeiertage && reloaded.NurWerktage == loaded.NurWerktage &&
          (reloaded.ZielDatum == loaded.ZielDatum ||
           (std::isnan(reloaded.ZielDatum) && std::isnan(loaded.ZielDatum))));
    for (std::size_t i = 0; i < MaxFeiertage; ++i)
        Check(reloaded.Feiertage[i].Name == loaded.Feiertage[i].Name &&
              reloaded.Feiertage[i].Datum == loaded.Feiertage[i].Datum);
    return 0;
}
