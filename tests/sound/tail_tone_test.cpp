// The tone after each run, rendered offline: its pitch rises an octave when the tail runs away
// above the axis, falls an octave below it, and stays when the curve lies on the axis.
#include "sound/tail_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

// The pitch around `seconds` into the tone, from the rising zero crossings of 40 ms of samples.
double PitchAt(const std::vector<float>& samples, double seconds) {
  constexpr double kWindow = 0.04;
  const auto first = static_cast<std::size_t>((seconds - kWindow / 2) * kSampleRate);
  const auto last = static_cast<std::size_t>((seconds + kWindow / 2) * kSampleRate);
  double firstCrossing = -1;
  double lastCrossing = -1;
  int crossings = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (samples[i] <= 0 && samples[i + 1] > 0) {
      const double at = static_cast<double>(i) + samples[i] / (samples[i] - samples[i + 1]);
      if (firstCrossing < 0) firstCrossing = at;
      lastCrossing = at;
      ++crossings;
    }
  }
  return (crossings - 1) * kSampleRate / (lastCrossing - firstCrossing);
}

TEST(TailToneTest, ThePitchFollowsTheTail) {
  const struct {
    Glide glide;
    double endPitch;
  } cases[] = {{Glide::Rising, 880}, {Glide::Steady, 440}, {Glide::Falling, 220}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endPitch);
    const std::vector<float> samples = ToneSamples(c.glide);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kToneSeconds * kSampleRate));
    // Near the start, in the middle (the geometric mean) and near the end.
    EXPECT_NEAR(PitchAt(samples, 0.03), kStartPitch * std::pow(c.endPitch / kStartPitch, 0.1), 8);
    EXPECT_NEAR(PitchAt(samples, 0.15), std::sqrt(kStartPitch * c.endPitch), 8);
    EXPECT_NEAR(PitchAt(samples, 0.25), kStartPitch * std::pow(c.endPitch / kStartPitch, 0.833), 12);
    // Quiet at both ends, never louder than the volume.
    EXPECT_LT(std::abs(samples.front()), 0.01);
    EXPECT_LT(std::abs(samples.back()), 0.01);
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_LE(std::abs(*loudest), 0.3f);
    EXPECT_GT(std::abs(*loudest), 0.25f);
  }
}

TEST(TailToneTest, TheTailChoosesTheGlide) {
  using plots::CurveTail;
  const struct {
    CurveTail tail;
    int side;
    Glide glide;
  } cases[] = {
      {CurveTail::Leaves, -1, Glide::Rising},    {CurveTail::Leaves, 1, Glide::Falling},
      {CurveTail::TurnsAway, -1, Glide::Rising}, {CurveTail::TurnsAway, 1, Glide::Falling},
      {CurveTail::Settles, 0, Glide::Steady},    {CurveTail::Away, -1, Glide::Rising},
  };
  for (const auto& c : cases) {
    plots::WaveCurveFacts facts;
    facts.Tail = c.tail;
    facts.Side = c.side;
    EXPECT_EQ(GlideOf(facts), c.glide) << static_cast<int>(c.tail) << " " << c.side;
  }
}

}  // namespace
}  // namespace sound
