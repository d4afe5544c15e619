#pragma once

#include <functional>
#include <vector>

namespace ui {

// Plays mono samples between −1 and 1 at `sampleRate` once, in the background, cutting off what
// it still plays; nothing where the machine has no sound output.
void PlaySound(const std::vector<float>& samples, int sampleRate);

// For tests: `listener` hears every sound handed to PlaySound, also where none can be played.
// Returns the listener in place before.
std::function<void(const std::vector<float>&, int)> SetSoundListener(
    std::function<void(const std::vector<float>&, int)> listener);

}  // namespace ui
