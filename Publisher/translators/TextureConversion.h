#pragma once
// BMP textures re-encoded as JPEG files for the converter.
#include <QString>

namespace zorb3d {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size of a BMP file; throws an Error when the file cannot be read as a bitmap.
ImageSize BitmapSize(const QString& path);

// Writes the BMP file as a baseline colour JPEG of the given quality, replacing `jpegPath`.
// Throws an Error when the bitmap cannot be decoded or the JPEG cannot be written.
void ConvertBitmapToJpeg(const QString& bmpPath, const QString& jpegPath, int quality);

}  // namespace zorb3d
