// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FileVersion: the package note read with libelf, its JSON with Qt. libelf is loaded at the first read:
// only the About dialog asks.
#include "desktop/FileVersion.h"

#include "platform/LoadedLibrary.h"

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

// Finds the package note in an ELF file and turns its version string into four numbers.
// ReadFileVersion drives the steps: it gets the shared libelf function table, opens the file, lets
// PackageNote walk the note sections, then hands the JSON's version to ParseVersion. A failure at
// any step ends in false, and the caller's numbers are written only after the last check.
constexpr GElf_Word PackageNoteType = 0xcafe1a7e;

// The functions of libelf this reader calls.
struct LibElf {
    // Must stay the first member: members are initialised in declaration order, and the pointers
    // below are looked up through it.
    LoadedLibrary library{FRISTUHR_LIBELF};
    decltype(&elf_version) version = library.function<decltype(elf_version)>("elf_version");
    decltype(&elf_begin) begin = library.function<decltype(elf_begin)>("elf_begin");
    decltype(&elf_kind) kind = library.function<decltype(elf_kind)>("elf_kind");
    decltype(&elf_nextscn) nextscn = library.function<decltype(elf_nextscn)>("elf_nextscn");
    decltype(&gelf_getshdr) getshdr = library.function<decltype(gelf_getshdr)>("gelf_getshdr");
    decltype(&elf_getdata) getdata = library.function<decltype(elf_getdata)>("elf_getdata");
    decltype(&gelf_getnote) getnote = library.function<decltype(gelf_getnote)>("gelf_getnote");
    decltype(&elf_end) end = library.function<decltype(elf_end)>("elf_end");

    // Has to be checked before any call through the pointers, as a single null one would crash.
    bool complete() const {
        return version && begin && kind && nextscn && getshdr && getdata && getnote && end;
    }
};

// Built once at the first call and kept until the program ends, so the pointers stay usable.
const LibElf& LoadedElf() {
    static const LibElf elf;
    return elf;
}

// The descriptor of the first FDO package note in the file's note sections.
std::optional<QByteArray> PackageNote(const LibElf& lib, Elf* elf) {
    Elf_Scn* section = nullptr;
    // Passing null asks for the first section; null coming back means there are no more.
    while ((section = lib.nextscn(elf, section)) != nullptr) {
        GElf_Shdr header;
        if (!lib.getshdr(section, &header) || header.sh_type != SHT_NOTE)
            continue;
        Elf_Data* data = lib.getdata(section, nullptr);
        if (!data)
            continue;
        GElf_Nhdr note;
        std::size_t offset = 0, nameOffset = 0, descOffset = 0;
        // getnote returns the offset of the next note, and 0 at the end or on a malformed note,
        // which ends the loop.
        while ((offset = lib.getnote(data, offset, &note, &nameOffset, &descOffset)) > 0) {
            const auto* bytes = static_cast<const char*>(data->d_buf);
            // The name size of 4 counts the terminating NUL, and memcmp compares it as well.
            if (note.n_type == PackageNoteType && note.n_namesz == 4 &&
                std::memcmp(bytes + nameOffset, "FDO", 4) == 0)
                return QByteArray(bytes + descOffset, static_cast<qsizetype>(note.n_descsz));
        }
    }
    return std::nullopt;
}

// "1.2" gives 1, 2, 0, 0; "1..2" fails on its empty part and "1.2.3.4.5" on its count.
std::optional<std::array<std::uint16_t, 4>> ParseVersion(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (text.isEmpty() || parts.size() > 4)
        return std::nullopt;
    std::array<std::uint16_t, 4> numbers{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Five digits at most keep toUInt from overflowing; 99999 passes here and fails the range
        // check below.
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
    const LibElf& lib = LoadedElf();
    // libelf requires elf_version to be called before elf_begin.
    if (!lib.complete() || lib.version(EV_CURRENT) == EV_NONE)
        return false;
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    Elf* elf = lib.begin(fd, ELF_C_READ, nullptr);
    std::optional<QByteArray> note;
    if (elf && lib.kind(elf) == ELF_K_ELF)
        note = PackageNote(lib, elf);
    // The note is a QByteArray copy, so it outlives the ELF handle and its buffers. The handle
    // goes before the descriptor it reads from.
    if (elf)
        lib.end(elf);
    close(fd);
    if (!note)
        return false;

    // Qt's JSON parser rejects bytes after the document, so the NULs have to go first.
    note->truncate(qstrnlen(note->constData(), static_cast<std::size_t>(note->size()))); // padding NULs
    // Broken JSON, a missing key or a version that is no string all end as an empty string, which
    // ParseVersion refuses.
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
