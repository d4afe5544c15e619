#pragma once

#include <functional>
#include <string>

namespace ui {

// Makes ready what the platform keeps of a language besides its catalog, then runs `ready`: the
// desktop has every language's pictures compiled in and runs it at once; in the browser the page
// loads the language's pictures with words first, and `ready` runs once they are there (or
// failed: the German ones stand in).
void PrepareLanguage(const std::string& language, std::function<void()> ready);

}  // namespace ui
