#pragma once

#include <QImage>
#include <span>

namespace ui {

// Decodes a JPEG picture held in memory (baseline or progressive, colour or grey) into an RGB32
// image. Data that is empty, truncated, corrupt or not a JPEG at all gives a null image and one
// line on standard error; the program goes on.
QImage DecodeJpeg(std::span<const unsigned char> data);

}  // namespace ui
