#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

namespace engine {
class Collider;
}

namespace game {
using namespace engine;

/// On the player's stunt vehicle: a damage bar that four knocks empty, the launch from a "jump" volume with the
/// guide lines that slide out after it, and the wreck that loses the level.
class damager final : public Behaviour {
 public:
  static constexpr float per_hit = 0.25f;
  static constexpr float launch = 100000;  ///< Newtons up, given once: 2 m/s to a body of about 1000 kg.
  /// Seconds from the wreck to the game-over dialog, by a knock and through a volume (which shows the fire first).
  static constexpr float wreck_by_knock = 0.5f, wreck_in_volume = 3;
  static constexpr float wreck_grace = 3;  ///< Seconds added to the countdown, so that it cannot run out first.
  static constexpr int control_slots = 4;

  /// A guide line's local heights after a jump and back again.
  struct Slide {
    ObjectRef damager::*line;
    float out, back;
  };
  struct Slides {
    int level;  ///< 0: any other level.
    std::array<Slide, 2> lines;
    int count;
  };
  static const Slides& slides_at(int level);

  void on_start() override;
  void on_update() override;
  void on_collision_enter(const Collision& collision) override;
  void on_trigger_enter(Collider& other) override;
  void hidecontrols();
  /// Going on after a wreck: the bike is put right to `left` of its bar, and can be wrecked again.
  void patch_up(float left);

  ObjectRef bar;  ///< Has a ClippedSprite, as wide as what is left.
  ObjectRef man, fire, bar1;
  ObjectRef line, line1, line2;
  Slots controls;
  float barprogress = 1;
  bool fir = false, jump = false;

 private:
  void hit();
  /// Once the bar is empty: hides the HUD, records the loss and shows it after `seconds`. Only the first time.
  bool wreck(float seconds);
  void wait1();

  bool wrecked_ = false;
};

}  // namespace game
