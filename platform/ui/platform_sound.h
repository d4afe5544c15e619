#pragma once

#include <vector>

namespace ui {

// The backend's half of PlaySound: plays the samples on the machine's sound output, if it has one.
void PlatformPlaySound(const std::vector<float>& samples, int sampleRate);

}  // namespace ui
