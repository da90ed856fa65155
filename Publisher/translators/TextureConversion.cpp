/*
 * Reads BMP files into memory, uses stb_image to read their size or decode them to three-channel
 * RGB pixels, and encodes those pixels to JPEG with libjpeg into a memory buffer before writing
 * the result over the target file. ReadBitmapFile checks the "BM" signature before stb_image sees
 * the bytes. Every failure becomes an Error whose translated message names only the file name.
 */
#include "TextureConversion.h"

#include <QFile>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include "Errors.h"
#include "FileCopy.h"
#include "ModelText.h"
#include "ReplacingFile.h"

// clang-format off
#include <jpeglib.h>
#include <stb_image.h>
#include <QCoreApplication>
// clang-format on

namespace zorb3d {

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(TextureConversion)
};

constexpr int kColourChannels = 3;

QByteArray ReadBitmapFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw Error(Texts::tr("Cannot read the texture %1: %2").arg(DisplayName(path), file.errorString()));
  QByteArray bytes = file.readAll();
  // The signature check refuses the other image formats that stb_image could also decode.
  if (!bytes.startsWith("BM"))
    throw Error(Texts::tr("The texture %1 cannot be read as a bitmap").arg(DisplayName(path)));
  return bytes;
}

Error NotABitmap(const QString& path) {
  return Error(Texts::tr("The texture %1 cannot be read as a bitmap: %2")
                   .arg(DisplayName(path), QString::fromUtf8(stbi_failure_reason())));
}

struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

// libjpeg's default error_exit ends the process; this one jumps back to the setjmp in EncodeJpeg
// instead.
void LeaveOnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->escape, 1); }

// The JPEG bytes of an RGB image; empty when the encoder failed.
QByteArray EncodeJpeg(const unsigned char* pixels, int width, int height, int quality) {
  jpeg_compress_struct info{};
  JpegErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = LeaveOnJpegError;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // setjmp returns nonzero only after a libjpeg error; the buffer from jpeg_mem_dest is then
  // freed, and the empty array tells the caller that encoding failed.
  if (setjmp(errors.escape)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = kColourChannels;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Rows are packed at width times three bytes, as stb_image returns them when asked for
  // kColourChannels; e.g. width 100 gives a 300-byte stride.
  const std::size_t stride = std::size_t(width) * kColourChannels;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(pixels + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray jpeg(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  return jpeg;
}

}  // namespace

ImageSize BitmapSize(const QString& path) {
  const QByteArray bytes = ReadBitmapFile(path);
  ImageSize size;
  int channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.constData()), int(bytes.size()), &size.width,
                             &size.height, &channels))
    throw NotABitmap(path);
  return size;
}

void ConvertBitmapToJpeg(const QString& bmpPath, const QString& jpegPath, int quality) {
  const QByteArray bytes = ReadBitmapFile(bmpPath);
  int width = 0;
  int height = 0;
  int channels = 0;
  // The last argument forces three channels whatever the file holds, so the pixels match the RGB
  // input that EncodeJpeg declares to libjpeg.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.constData()), int(bytes.size()), &width, &height,
                            &channels, kColourChannels),
      stbi_image_free);
  if (!pixels) throw NotABitmap(bmpPath);
  const QByteArray jpeg = EncodeJpeg(pixels.get(), width, height, quality);
  if (jpeg.isEmpty()) throw Error(Texts::tr("Cannot write the texture %1").arg(DisplayName(jpegPath)));
  try {
    WriteFileReplacing(jpegPath, jpeg);
  } catch (const Error&) {
    throw Error(Texts::tr("Cannot write the texture %1: %2")
                    .arg(DisplayName(jpegPath), QString::fromLocal8Bit(filewrite::Reason(errno))));
  }
}

}  // namespace zorb3d
