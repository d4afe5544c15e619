#pragma once

namespace ui {

// The page's answer that the language asked for last is ready (VD_EV_LANGUAGE_READY): runs what
// was to follow. False when nothing waited.
bool LanguageReady();

}  // namespace ui
