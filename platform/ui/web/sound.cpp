// Sound in the browser: the samples handed to the page, which plays them through the Web Audio
// API (dom_bridge_sound.js).
#include "dom_bridge.h"
#include "platform/ui/platform_sound.h"

namespace ui {

void PlatformPlaySound(const std::vector<float>& samples, int sampleRate) {
  vd_play_sound(samples.data(), static_cast<int>(samples.size()), sampleRate);
}

}  // namespace ui
