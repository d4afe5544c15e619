#pragma once

#include <vector>

#include "plots/curve_description.h"

namespace sound {

// Where the tone's pitch goes: up an octave, steady, or down an octave.
enum class Glide { Rising, Steady, Falling };

// The glide that goes with the curve's tail: rising when it runs away above the axis, falling when
// below, steady when it lies on the axis to its end.
Glide GlideOf(const plots::WaveCurveFacts& facts);

inline constexpr int kSampleRate = 22050;
inline constexpr double kStartPitch = 440;  // Hz, every tone starts here
inline constexpr double kToneSeconds = 0.3;

// The tone of a glide, mono samples between −1 and 1 at kSampleRate: the pitch moves smoothly
// (exponentially) from kStartPitch to its end over kToneSeconds, faded in and out so it never clicks.
// Each of the three is made once, when it is first asked for.
const std::vector<float>& ToneSamples(Glide glide);

}  // namespace sound
