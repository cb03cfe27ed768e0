#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"

/// The arena's pick-ups of bullets, missiles and health, offered one at a time at random spots, and the shots-left
/// display.
namespace game {
using namespace engine;

/// What a bullet and a missile pick-up give, by the row of `arena_row`.
struct Refill {
  int row;
  int shots, missiles;
};
inline constexpr Refill refills[] = {{1, 4, 2}, {2, 6, 3}, {3, 6, 3}, {4, 6, 3}, {5, 6, 3},
                                     {6, 8, 4}, {7, 8, 4}, {8, 8, 4}, {0, 10, 5}};
const Refill& refill_for_level(int level);

/// On a child of the player's arena car, tagged "Collect", with a collider: takes the pick-ups that it meets, each
/// kind once an offer, and runs the cycle that offers one pick-up at a time. It shows the counts and hides the fire
/// button of an empty weapon.
class weaponcollect final : public Behaviour {
 public:
  enum Family { missiles, bullets, healths };
  static constexpr float first_offer = 15, offer_seconds = 30, between_offers = 25;
  static constexpr float low_health = 0.25f, low_health_offer_seconds = 15;

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(Collider& other) override;

  void active();
  void disable();

  /// The spot of a family that was offered last.
  Object& offered(Family family) const;

  ObjectRef filling;                 ///< The player's health bar: has an Image.
  ObjectRef shootbtn, missilebtn;    ///< The fire buttons.
  ObjectRef shoottext, missiletext;  ///< Have TextMeshes.
  Slots health, missile, fire;       ///< Three spots each; each has an AudioSource.
  int no = 0;                        ///< A Family.
  int mis = 0, fir = 0, heal = 0;
  bool check = false;                                   ///< The low-health offer was made.
  bool check1 = false, check2 = false, check3 = false;  ///< A bullet, missile, health pick-up was taken.
  bool check4 = false, check5 = false;                  ///< The shoot, missile button was hidden.

 private:
  const Slots& spots(int family) const;
  int& index(int family);
  void taken(Object& pickup);
};

/// On a HUD text: the shots left, red when three or fewer. At none left the level is lost, once, unless it has been
/// won: switch it on once the first bullets are in.
class remainshoot final : public Behaviour {
 public:
  static constexpr int warn_at = 3;

  void on_update() override;

  ObjectRef shoot;  ///< Has a TextMesh.

 private:
  bool lost_ = false;
};

}  // namespace game
