/*
 * Turns the way a wave curve's tail ends into a short sine tone whose pitch rises, stays or falls.
 * GlideOf reduces the curve's facts to a Glide, and ToneSamples uses that value as an index into
 * three tones, all rendered on its first call.
 */
#include "tail_tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kVolume = 0.3;
constexpr double kFadeInSeconds = 0.01;
constexpr double kFadeOutSeconds = 0.06;

double EndPitch(Glide glide) {
  switch (glide) {
    case Glide::Rising:
      return 2 * kStartPitch;
    case Glide::Falling:
      return kStartPitch / 2;
    case Glide::Steady:
      break;
  }
  return kStartPitch;
}

std::vector<float> Render(Glide glide) {
  const auto count = static_cast<std::size_t>(kToneSeconds * kSampleRate);
  const double ratio = EndPitch(glide) / kStartPitch;
  std::vector<float> samples(count);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double pitch = kStartPitch * std::pow(ratio, t / kToneSeconds);
    const double fade = std::min({1.0, t / kFadeInSeconds, (kToneSeconds - t) / kFadeOutSeconds});
    samples[i] = static_cast<float>(kVolume * fade * std::sin(phase));
    // The phase is summed sample by sample because the pitch changes; the sine of the current
    // pitch times t would sweep at the wrong rate.
    phase += 2 * std::numbers::pi * pitch / kSampleRate;
  }
  return samples;
}

}  // namespace

const std::vector<float>& ToneSamples(Glide glide) {
  // The order must match Glide's enumerators, since the value is the index.
  static const std::array<std::vector<float>, 3> tones{Render(Glide::Rising), Render(Glide::Steady),
                                                       Render(Glide::Falling)};
  return tones[static_cast<std::size_t>(glide)];
}

Glide GlideOf(const plots::WaveCurveFacts& facts) {
  if (facts.Tail == plots::CurveTail::Settles || facts.Side == 0) return Glide::Steady;
  return facts.Side < 0 ? Glide::Rising : Glide::Falling;
}

}  // namespace sound
