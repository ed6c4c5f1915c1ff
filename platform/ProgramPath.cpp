// ProgramPath: /proc/self/exe names the running program file with its links already resolved.
#include "ProgramPath.h"

#include <QFileInfo>

namespace ProgramPath {
namespace {
std::optional<QString> fixedPath;
}

QString ProgramFilePath() {
    if (fixedPath)
        return *fixedPath;
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

void SetFixedPath(std::optional<QString> path) {
    fixedPath = std::move(path);
}

} // namespace ProgramPath
