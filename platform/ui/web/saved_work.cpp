/*
 * Keeps named texts in the page's storage. Texts come back as C strings that this side must
 * release, so Taken copies each into a std::string and frees it, also when the copy throws.
 */
#include "platform/ui/saved_work.h"

#include <cstdlib>
#include <memory>

#include "dom_bridge.h"
#include "platform/rtl/translation.h"

namespace ui {

namespace {

std::string Taken(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::optional<std::string> ReadSavedWork(const std::string& name) {
  char* text = vd_saved_work_read(name.c_str());
  // Checked before Taken, which turns null into an empty string: a missing text must stay distinct
  // from an empty one.
  if (text == nullptr) return std::nullopt;
  return Taken(text);
}

TFileWriteResult WriteSavedWork(const std::string& name, const std::string& text) {
  if (vd_saved_work_write(name.c_str(), text.c_str()) != 0) return {true, {}};
  return {false, rtl::Tr("Der Browser hat den Speicher der Seite nicht freigegeben oder er ist voll.")};
}

std::string SetSavedWorkAside(const std::string& name) {
  return Taken(vd_saved_work_set_aside(name.c_str()));
}

}  // namespace ui
