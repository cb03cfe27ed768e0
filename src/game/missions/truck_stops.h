#pragma once

#include <string_view>

#include "engine/scene/slots.h"
#include "game/core/level_steps.h"
#include "game/missions/screen_fade.h"

namespace game {

/// On the truck, or the vehicle of a stop-to-stop level: each "MissionCollider" stop holds the vehicle with the HUD
/// away, and then hands over behind a dark screen, plays a short cut-scene, or ends the level.
class GameWin final : public FadingBehaviour {
 public:
  static constexpr float shown_scale = 1.25f;
  static constexpr SlotSet driving_controls = SlotSet::range(0, 3), hidden_controls = SlotSet::range(0, 4);
  /// The local height at which unhide1() puts the vehicle down, where a level frees it.
  static constexpr float freed_height = -4.24f;
  /// Where hide1() puts the vehicle for the lifting, by `count`.
  static constexpr LocalPose lifting_poses[] = {
      {{250, 0.513f, 321.57f}, 90}, {{237.24f, 2.42f, 209.12f}, 180}, {{250, 0.513f, 323.25f}, 90}};

  enum class Then { fade, fade_at_once, end_after, end_now };
  enum class Freeze { self, truck, none };
  enum class Extra { none, finish, forget_map_icons, reset_counters, held_at_gate };
  /// What a stop does, for the first rule that matches it.
  struct Rule {
    int level;
    std::string_view name;
    int any_name_level = 0;  ///< A level at which any name matches, and the flag guards only there.
    int flag = -1;           ///< Of check .. check4; -1 for none.
    Freeze freeze = Freeze::self;
    SlotSet destroyed{}, destroyed_at_any_name_level{};  ///< Of `stops`.
    bool hides = true;
    bool second_stage = false, wins = false;
    float bonus = 0;
    Extra extra = Extra::none;
    Then then = Then::fade;
    float delay = 0;
  };
  /// Null when no rule matches a stop of that name at that level with those flags.
  const Rule* rule_for(std::string_view name, int level);

  GameWin();

  void on_start() override;
  void on_trigger_enter(Collider& other) override;

  void hide();
  void wait();
  void ok();
  void wait2();
  void lifterun();
  void animation();
  void unhide1();
  void hide1();

  Slots controls, stops, anima, chart, camers;
  ObjectRef map, timer, man, carcamer, liftcontrol;
  bool check = false, check1 = false, check2 = false, check3 = false, check4 = false;

 private:
  void hand_over() override;
  void first_fade_ended() override;
  void fade_ended() override;
  bool& flag(int number);
  void finish_step();
  static void freeze_truck();

  void reset_counters() {
    tranparancy = 0;
    tranparancy1 = 1;
  }
};

}  // namespace game
