// The platform-free half of PlaySound: the tests' listener, then the backend's output.
#include "sound.h"

#include <utility>

#include "platform_sound.h"

namespace ui {

namespace {

std::function<void(const std::vector<float>&, int)>& Listener() {
  static std::function<void(const std::vector<float>&, int)> listener;
  return listener;
}

}  // namespace

void PlaySound(const std::vector<float>& samples, int sampleRate) {
  if (Listener()) Listener()(samples, sampleRate);
  PlatformPlaySound(samples, sampleRate);
}

std::function<void(const std::vector<float>&, int)> SetSoundListener(
    std::function<void(const std::vector<float>&, int)> listener) {
  return std::exchange(Listener(), std::move(listener));
}

}  // namespace ui
