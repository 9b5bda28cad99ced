#include "toolkit/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including it

#include <jpeglib.h>

namespace tk {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Throwing from there would unwind through libjpeg's C frames: the i686 mingw
// compiler uses DWARF unwinding and libjpeg is built without unwind tables, so
// such a throw ends in std::terminate. error_exit therefore longjmps back to
// the setjmp in RunDecoder and the exception is thrown once that has returned.
// The jump skips only libjpeg's frames and OnError/OnMessage, none of which owns
// an object with a destructor, and RunDecoder itself keeps none either: its
// results go through references to objects of its caller.
struct ErrorManager {
    jpeg_error_mgr pub;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->pub.format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Level -1 is a warning about corrupt data; libjpeg carries on after one, and
// after a stream that ends early it fills the missing rows with grey. A
// damaged picture is refused instead of shown half grey. Trace messages
// (levels 0 and up) are dropped rather than printed on stderr.
void OnMessage(j_common_ptr cinfo, int msg_level) {
    if (msg_level < 0) {
        OnError(cinfo);
    }
}

// Decodes data[0..size) into image. Returns false, with libjpeg's text in
// err.message, when libjpeg gave up.
bool RunDecoder(jpeg_decompress_struct& cinfo, ErrorManager& err, const uint8_t* data,
                std::size_t size, DecodedImage& image) {
    if (setjmp(err.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // A libjpeg-turbo extension: converts colour and grayscale alike, and sets
    // the fourth byte to 255.
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);

    // JPEG allows 65500 x 65500 pixels, more bytes than a 32-bit size_t counts.
    const std::size_t stride = std::size_t{cinfo.output_width} * 4;
    if (cinfo.output_height > image.bgra.max_size() / stride) {
        throw JpegError("JPEG picture too large");
    }
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    image.bgra.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.bgra.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

DecodedImage DecodeJpeg(const uint8_t* data, std::size_t size) {
    ErrorManager err;
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    // Frees libjpeg's memory on every way out. Also safe when creation failed
    // or never ran: the structure then has no memory manager.
    struct Destroyer {
        jpeg_decompress_struct& cinfo;
        ~Destroyer() { jpeg_destroy_decompress(&cinfo); }
    } destroyer{cinfo};

    DecodedImage image;
    if (!RunDecoder(cinfo, err, data, size, image)) {
        throw JpegError(err.message);
    }
    return image;
}

}  // namespace tk
