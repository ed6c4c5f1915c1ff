// JpegDecoder: libjpeg with an error handler that returns here instead of ending the process.
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

constexpr JDIMENSION MaxSide = 16384;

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
bool Decode(jpeg_decompress_struct& info, ErrorHandler& errors, QByteArrayView data, QImage& image) {
    if (setjmp(errors.failed))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > MaxSide ||
        info.image_height > MaxSide)
        return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3)
        return false;
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return errors.warnings == 0;
}

} // namespace

QImage DecodeJpeg(QByteArrayView data) {
    if (data.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    ErrorHandler errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ErrorExit;
    errors.manager.emit_message = EmitMessage;
    QImage image;
    const bool decoded = Decode(info, errors, data, image);
    jpeg_destroy_decompress(&info);
    return decoded ? image : QImage();
}
