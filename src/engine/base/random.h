#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/current.h"

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers on every platform.
/// Art that must look the same in every run makes its own; the rules of the game use chance().
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }
  /// From `low` up to but not including `high`; `low` when that range is empty.
  int range(int low, int high) { return high > low ? low + int(next() % uint64_t(high - low)) : low; }
  float between(float low, float high) { return low + (high - low) * (float(next() >> 40) / float(1 << 24)); }
  bool one_in(int odds) { return range(0, odds) == 0; }

  template <class Choices>
  const auto& pick(const Choices& choices) {
    return std::data(choices)[range(0, int(std::size(choices)))];
  }

 private:
  uint64_t state_;
};

/// The one seeded generator of a running game.
class Chance : public Random, public Current<Chance> {
 public:
  using Random::Random;
};

inline Random& chance() { return Chance::current(); }

}  // namespace engine
