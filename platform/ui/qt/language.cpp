#include "platform/ui/language.h"

namespace ui {

// Every language's pictures are resources of the program.
void PrepareLanguage(const std::string&, std::function<void()> ready) { ready(); }

}  // namespace ui
