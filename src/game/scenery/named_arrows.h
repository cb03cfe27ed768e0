#pragma once

#include <span>

#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// While the countdown runs, turns the level's arrow towards its target, both found by name.
class ArrowHandler final : public Behaviour {
 public:
  struct Aim {
    static constexpr int any_step = -1;

    int level, step;  ///< The step is GameManager::i.
    std::string_view arrow, target, log_line{};
  };
  /// The first that applies is followed.
  static std::span<const Aim> aims();

  void on_update() override;

  ObjectRef arrow;  ///< There is guidance only while this is active.
};

/// Slides the arrow of level 1, 2 or 3 back and forth along its Z.
class move final : public Behaviour {
 public:
  struct Slide {
    int level;
    std::string_view arrow;
    float to_z;
  };
  /// Null at a level without one.
  static const Slide* slide_at(int level);

  void on_update() override;
};

}  // namespace game
