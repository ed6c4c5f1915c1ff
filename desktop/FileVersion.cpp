// FileVersion: the package note read with libelf, its JSON with Qt.
#include "FileVersion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <gelf.h>
#include <optional>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr GElf_Word PackageNoteType = 0xcafe1a7e;

// The descriptor of the first FDO package note in the file's note sections.
std::optional<QByteArray> PackageNote(Elf* elf) {
    Elf_Scn* section = nullptr;
    while ((section = elf_nextscn(elf, section)) != nullptr) {
        GElf_Shdr header;
        if (!gelf_getshdr(section, &header) || header.sh_type != SHT_NOTE)
            continue;
        Elf_Data* data = elf_getdata(section, nullptr);
        if (!data)
            continue;
        GElf_Nhdr note;
        std::size_t offset = 0, nameOffset = 0, descOffset = 0;
        while ((offset = gelf_getnote(data, offset, &note, &nameOffset, &descOffset)) > 0) {
            const auto* bytes = static_cast<const char*>(data->d_buf);
            if (note.n_type == PackageNoteType && note.n_namesz == 4 &&
                std::memcmp(bytes + nameOffset, "FDO", 4) == 0)
                return QByteArray(bytes + descOffset, static_cast<qsizetype>(note.n_descsz));
        }
    }
    return std::nullopt;
}

std::optional<std::array<std::uint16_t, 4>> ParseVersion(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (text.isEmpty() || parts.size() > 4)
        return std::nullopt;
    std::array<std::uint16_t, 4> numbers{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 5 ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        const uint value = part.toUInt();
        if (value > 65535)
            return std::nullopt;
        numbers[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(value);
    }
    return numbers;
}

} // namespace

bool ReadFileVersion(const QByteArray& path, std::uint16_t& major, std::uint16_t& minor,
                     std::uint16_t& release, std::uint16_t& build) {
    if (elf_version(EV_CURRENT) == EV_NONE)
        return false;
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    Elf* elf = elf_begin(fd, ELF_C_READ, nullptr);
    std::optional<QByteArray> note;
    if (elf && elf_kind(elf) == ELF_K_ELF)
        note = PackageNote(elf);
    if (elf)
        elf_end(elf);
    close(fd);
    if (!note)
        return false;

    note->truncate(qstrnlen(note->constData(), static_cast<std::size_t>(note->size()))); // padding NULs
    const QJsonValue version = QJsonDocument::fromJson(*note).object().value(u"version");
    const auto numbers = ParseVersion(version.toString());
    if (!numbers)
        return false;
    major = (*numbers)[0];
    minor = (*numbers)[1];
    release = (*numbers)[2];
    build = (*numbers)[3];
    return true;
}
