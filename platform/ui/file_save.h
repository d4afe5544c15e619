#pragma once

#include <string>

#include "paint_box.h"

namespace ui {

// How writing a file went: written, or the reason it was not, in German.
struct TFileWriteResult {
  bool Written = false;
  std::string Reason;
};

// Write the surface's picture as a PNG of its size, pixel for pixel, or the text's bytes as they
// are. Both write a temporary file beside the target and put it in the target's place only when
// it is complete: a target that cannot be written, a full disk or any other failure leaves an
// existing file as it was and no temporary file behind. In the browser the file is a download
// under the name given, which the browser writes; written means the browser took it.
TFileWriteResult SavePictureFile(const TPaintBox& surface, const std::string& path);
TFileWriteResult SaveTextFile(const std::string& text, const std::string& path);

}  // namespace ui
