#include "jpeg_image.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace ui {

namespace {

// Larger pictures are refused before any memory is taken for them: a damaged header can
// announce up to 65500 × 65500 pixels.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// libjpeg's error manager, made to return: every error, and every warning about corrupt data,
// jumps back to the decoding step that is running instead of ending the process.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf returnPoint;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void StopDecoding(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->returnPoint, 1);
}

void OnMessage(j_common_ptr info, int level) {
  if (level < 0) StopDecoding(info);  // a warning: the data are damaged
}

// The decompressor with its error manager. The steps below hold only plain C data, so a jump
// back into them skips no destructor.
struct Decoder {
  jpeg_decompress_struct info;
  ErrorManager errors;
  bool created = false;
};

// Reads the header and starts decompression to RGB.
bool Start(Decoder& decoder, std::span<const unsigned char> data) {
  decoder.info.err = jpeg_std_error(&decoder.errors.base);
  decoder.errors.base.error_exit = StopDecoding;
  decoder.errors.base.emit_message = OnMessage;
  decoder.errors.message[0] = '\0';
  if (setjmp(decoder.errors.returnPoint)) return false;
  jpeg_create_decompress(&decoder.info);
  decoder.created = true;
  jpeg_mem_src(&decoder.info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&decoder.info, TRUE);
  const long long pixels = static_cast<long long>(decoder.info.image_width) * decoder.info.image_height;
  if (pixels > kMaxPixels) {
    std::snprintf(decoder.errors.message, sizeof decoder.errors.message, "too large (%u x %u pixels)",
                  decoder.info.image_width, decoder.info.image_height);
    return false;
  }
  decoder.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&decoder.info);
  return true;
}

// Reads every scan line into `rows`, rows of width × 3 bytes, `stride` bytes apart.
bool ReadScanLines(Decoder& decoder, unsigned char* rows, long long stride) {
  if (setjmp(decoder.errors.returnPoint)) return false;
  while (decoder.info.output_scanline < decoder.info.output_height) {
    JSAMPROW row = rows + stride * decoder.info.output_scanline;
    jpeg_read_scanlines(&decoder.info, &row, 1);
  }
  jpeg_finish_decompress(&decoder.info);
  return true;
}

QImage Fail(Decoder& decoder, const char* reason) {
  std::fprintf(stderr, "JPEG picture not decoded: %s\n", reason);
  if (decoder.created) jpeg_destroy_decompress(&decoder.info);
  return QImage();
}

}  // namespace

QImage DecodeJpeg(std::span<const unsigned char> data) {
  Decoder decoder;
  if (data.empty()) return Fail(decoder, "no data");
  if (!Start(decoder, data)) return Fail(decoder, decoder.errors.message);
  if (decoder.info.output_components != 3) return Fail(decoder, "not an RGB picture");
  QImage image(static_cast<int>(decoder.info.output_width), static_cast<int>(decoder.info.output_height),
               QImage::Format_RGB888);
  if (image.isNull()) return Fail(decoder, "out of memory");
  if (!ReadScanLines(decoder, image.bits(), image.bytesPerLine())) return Fail(decoder, decoder.errors.message);
  jpeg_destroy_decompress(&decoder.info);
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace ui
