#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// Swings its object between its scene scale and a size that depends on the level. The members of the family differ
/// only in those sizes, so that each marker of a level can have its own.
class PulsingMarker : public Behaviour {
 public:
  /// Nothing at a level where this member rests.
  std::optional<Vec3> target_at(int level) const;
  static void pulse(Object& marker, Vec3 target);

  void on_start() override;
  void on_update() override;

 protected:
  explicit PulsingMarker(int member) : member_(member) {}

 private:
  int member_;
};

template <int member>
struct NumberedMarker : PulsingMarker {
  NumberedMarker() : PulsingMarker(member) {}
};

class scale final : public NumberedMarker<0> {};
class scale1 final : public NumberedMarker<1> {};
class scale2 final : public NumberedMarker<2> {};
class scale3 final : public NumberedMarker<3> {};
class scale4 final : public NumberedMarker<4> {};
class scale5 final : public NumberedMarker<5> {};
class scale6 final : public NumberedMarker<6> {};
class scale7 final : public NumberedMarker<7> {};
class scale8 final : public NumberedMarker<8> {};
class scale9 final : public NumberedMarker<9> {};

}  // namespace game
