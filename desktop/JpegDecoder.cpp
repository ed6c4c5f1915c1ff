// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JpegDecoder: libjpeg with an error handler that returns here instead of ending the process. libjpeg
// is loaded at the first picture: only the About dialog shows one.
#include "desktop/JpegDecoder.h"

#include "platform/LoadedLibrary.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

constexpr JDIMENSION MaxSide = 16384;

// The functions of libjpeg this decoder calls.
struct LibJpeg {
    LoadedLibrary library{FRISTUHR_LIBJPEG};
    decltype(&jpeg_std_error) std_error = library.function<decltype(jpeg_std_error)>("jpeg_std_error");
    decltype(&jpeg_CreateDecompress) create =
        library.function<decltype(jpeg_CreateDecompress)>("jpeg_CreateDecompress");
    decltype(&jpeg_mem_src) mem_src = library.function<decltype(jpeg_mem_src)>("jpeg_mem_src");
    decltype(&jpeg_read_header) read_header =
        library.function<decltype(jpeg_read_header)>("jpeg_read_header");
    decltype(&jpeg_start_decompress) start =
        library.function<decltype(jpeg_start_decompress)>("jpeg_start_decompress");
    decltype(&jpeg_read_scanlines) read_scanlines =
        library.function<decltype(jpeg_read_scanlines)>("jpeg_read_scanlines");
    decltype(&jpeg_finish_decompress) finish =
        library.function<decltype(jpeg_finish_decompress)>("jpeg_finish_decompress");
    decltype(&jpeg_destroy_decompress) destroy =
        library.function<decltype(jpeg_destroy_decompress)>("jpeg_destroy_decompress");

    bool complete() const {
        return std_error && create && mem_src && read_header && start && read_scanlines && finish && destroy;
    }
};

const LibJpeg& Jpeg() {
    static const LibJpeg jpeg;
    return jpeg;
}

struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
    int warnings = 0;
};

// libjpeg's own error_exit ends the process; this one jumps back to the decoder.
[[noreturn]] void ErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorHandler*>(info->err)->failed, 1);
}

// Warnings (corrupt or missing data) count as damage; nothing is printed.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0)
        ++reinterpret_cast<ErrorHandler*>(info->err)->warnings;
}

// No C++ object with a destructor lives between setjmp and the jumps into it.
bool Decode(const LibJpeg& jpeg, jpeg_decompress_struct& info, ErrorHandler& errors, QByteArrayView data,
            QImage& image) {
    if (setjmp(errors.failed))
        return false;
    jpeg.create(&info, JPEG_LIB_VERSION, sizeof info);
    jpeg.mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg.read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > MaxSide ||
        info.image_height > MaxSide)
        return false;
    info.out_color_space = JCS_RGB;
    jpeg.start(&info);
    if (info.output_components != 3)
        return false;
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg.read_scanlines(&info, &row, 1);
    }
    jpeg.finish(&info);
    return errors.warnings == 0;
}

} // namespace

QImage DecodeJpeg(QByteArrayView data) {
    const LibJpeg& jpeg = Jpeg();
    if (data.isEmpty() || !jpeg.complete())
        return {};
    jpeg_decompress_struct info{};
    ErrorHandler errors{};
    info.err = jpeg.std_error(&errors.manager);
    errors.manager.error_exit = ErrorExit;
    errors.manager.emit_message = EmitMessage;
    QImage image;
    const bool decoded = Decode(jpeg, info, errors, data, image);
    jpeg.destroy(&info);
    return decoded ? image : QImage();
}
