#pragma once

#include "engine/scene/slots.h"
#include "game/missions/screen_fade.h"

namespace game {

/// On "GamePlay": the phases of a level played on a boat that carries a cannon. The boat arrival and the ship battles
/// hide the controls here, arm the fire effects, and end the level. At level 2 the armed fire leads into the ending
/// sequence: a slow fade, a short animation, and the boat controls back with `boatship` as the minimap's target.
class controlshide final : public FadingBehaviour {
 public:
  static constexpr SlotSet small_controls{0, 1}, large_controls{2, 3};
  static constexpr SlotSet all_controls = small_controls + large_controls;
  static constexpr float large_scale = 2;
  /// Seconds from the armed fire to the fade, and of the animation after it.
  static constexpr float fire_to_fade = 1, animation_seconds = 4;
  /// The ending's fade: ten steps to dark at 0.15 s, a second dark, ten steps back at 0.1 s.
  static constexpr Fade ending_fade{
      .step = 0.1f, .out_interval = 0.15f, .hold = 1, .in_interval = 0.1f, .pauses_sound = true};
  /// Slots of `arr` shown after the ending, by level.
  struct EndingArrows {
    int level;
    SlotSet shown;
  };
  static constexpr EndingArrows ending_arrows[] = {{2, {1, 2}}, {11, {3, 4, 5}}};

  controlshide() : FadingBehaviour(ending_fade) {}

  void on_start() override;
  void on_update() override;

  /// Takes the boat controls and the HUD away, and holds the ship still.
  void shipcontrols();
  /// The same for the cannon controls.
  void toopcontrol();
  /// Lights the level's fire effect; at level 2 it begins the ending, once.
  void fire();
  /// The level end step.
  void wait();
  /// Gives the boat controls and the HUD back.
  void unhidecontrol();

  void fad();
  void animation();
  void ending();

  bool armed() const { return fir; }
  bool ending_started() const { return check; }

  Slots controls;  ///< The boat's controls: 0 and 1 shown at scale 1, 2 and 3 at scale 2.
  ObjectRef toopcontrols, shipbtn, topobtn;
  ObjectRef ship;  ///< Has a Rigidbody.
  ObjectRef map;   ///< Has the Minimap.
  ObjectRef ani, came, boatship;
  ObjectRef cam1, cam2;  ///< cam2 comes back only while the first part of the level is still to do.
  ObjectRef playerbar;
  Slots ships;      ///< 0: goes as the ending begins.
  Slots fies;       ///< Fire effects: 0 at level 1, 1 at level 2.
  Slots arr;        ///< Guide arrows with map icons: 0 for the ship's part; the rest by `ending_arrows`.
  Slots playerarr;  ///< 0: the player's map icon.

 private:
  void hide_hud_and_hold_ship();
  void show_map_icon(const ObjectRef& holder, bool shown);
  void hand_over() override;
  void fade_ended() override;

  bool fir = false, check = false;
};

/// On the boat of the cannon levels, while it is steered: its two particle objects begin afresh every frame, so that
/// they show only their first burst, and it keeps a level heading on its parent.
class BarrelEffect final : public Behaviour {
 public:
  void on_update() override;

  ObjectRef particels, partic;
};

/// The two HUD buttons that switch between steering the boat and manning its cannon.
class controlshift final : public Behaviour, public Listed<controlshift> {
 public:
  controlshift() : Listed(this) {}

  /// Where the cannon body sits below its anchor on the boat.
  static constexpr Vec3 mounted_position{-1881, 6.37f, 474};
  /// The throttle lever's stop.
  static constexpr float stopped_throttle = 0.35f;
  static constexpr SlotSet small_controls = controlshide::small_controls;
  static constexpr SlotSet large_controls = controlshide::large_controls;
  static constexpr int throttle_lever = 3;

  /// To the cannon view: the boat stops and is held, and the cannon goes to its firing point.
  void toop1();
  /// Back to the boat, which is free to sail again.
  void ship1();

  ObjectRef truck;      ///< The boat's body.
  ObjectRef cam, cam1;  ///< Boat camera, cannon camera.
  ObjectRef boat;       ///< Has the BarrelEffect.
  ObjectRef boatsaver, top1, too2, canopoint, camer, toopcontrol, shipbtn, toopbtn;
  Slots truckcontrol;  ///< The boat's controls; 3 is the throttle lever.
};

/// Whether the player is at the cannon rather than at the helm. `i` cannot tell them apart: back at the helm it is
/// the steering mode again, which may be 2.
bool is_at_the_cannon();

}  // namespace game
