// ProgramPath: the full, link-resolved path of the running program file, with a seam that tests set.
#pragma once

#include <optional>

#include <QString>

namespace ProgramPath {

// The fixed path when one is set, else the running program file with every symbolic link resolved.
QString ProgramFilePath();

// Fixes ProgramFilePath() to path; std::nullopt returns to the running program.
void SetFixedPath(std::optional<QString> path);

} // namespace ProgramPath
