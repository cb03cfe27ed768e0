/*
 * Checks the samples of the generated sounds: one-shot sounds must be loud enough and start and
 * end near zero, and loops must join up smoothly.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content::sounds {
namespace {

TEST(Sounds, AreAudibleAndDoNotClickWhereTheyBeginAndEnd) {
  for (const auto make : {bus_horn, car_horn, rickshaw_horn, bump, door, footstep, refuel, coin, time_bonus, tick,
                          button, dialog, win, lose, gun_shot, missile_launch}) {
    const std::vector<float>& samples = make()->samples;
    float energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The root mean square, so a long sound gains nothing from its length: a steady 0.02 would
    // just fail.
    EXPECT_GT(std::sqrt(energy / float(samples.size())), 0.02f);
    EXPECT_NEAR(samples.front(), 0, 0.005f);
    EXPECT_NEAR(samples.back(), 0, 0.005f);
  }
}

TEST(Sounds, LoopsBendNoMoreSharplyAtTheSeamThanElsewhere) {
  for (const auto make : {bus_engine, car_engine, rickshaw_engine, rain, town_ambience}) {
    const std::vector<float>& samples = make()->samples;
    const size_t length = samples.size();
    // The second difference: 0 on a straight slope such as 1, 2, 3, and large at a kink. At i =
    // length the indices wrap, giving last - 2 * first + second, the bend across the seam.
    const auto bend_at = [&](size_t i) {
      return std::abs(samples[i - 1] - 2 * samples[i % length] + samples[(i + 1) % length]);
    };
    float sharpest = 0;
    for (size_t i = 1; i + 1 < length; ++i) sharpest = std::max(sharpest, bend_at(i));
    EXPECT_LT(bend_at(length), sharpest);
  }
}

}  // namespace
}  // namespace content::sounds
