// FRU_Ini: loads CountdownState from "Fristuhr.INI" beside the program file and saves it back.
#pragma once

#include "FRU_Decl.h"
#include "ProfileFile.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include <QString>
#include <QStringView>

// A save that the file system refused: "nach <file> kann nicht geschrieben werden".
class EIniFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The directory of the running program file joined with "Fristuhr.INI".
QString SettingsFilePath();

// Reads the settings file into CountdownState; every missing or unreadable value keeps the field's value.
// Never fails.
void LoadSettings();

// Writes CountdownState to the settings file in one atomic step. Where the file changed on disk since it was
// loaded, only the settings changed since then are written. Throws EIniFileError when the write is refused.
void SaveSettings();

// LoadSettings' reading of one parsed file into a state record.
void LoadSettingsFrom(const ProfileFile& file, CountdownStateRecord& state);

// A whole number as the settings file holds it: blanks, a sign, decimal digits or "$" / "0x" hexadecimal,
// within the signed 32-bit range; anything else is std::nullopt.
std::optional<std::int32_t> ReadWholeNumber(QStringView text);
