#include "platform/ui/file_save.h"

namespace ui {

namespace {

const TFileWriteResult kNoFiles{false, "Im Browser speichert Velmorat keine Dateien."};

}  // namespace

TFileWriteResult SavePictureFile(const TPaintBox&, const std::string&) { return kNoFiles; }

TFileWriteResult SaveTextFile(const std::string&, const std::string&) { return kNoFiles; }

}  // namespace ui
