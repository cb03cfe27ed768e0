#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/slots.h"
#include "game/core/game_manager.h"

namespace game {

/// On "GamePlay": starts the level, pauses it, ends it, and answers the buttons of its dialogs.
/// Its operations are in level_start.cpp, level_pause.cpp, level_end.cpp and level_cut_scene.cpp.
class GameController final : public Behaviour {
 public:
  /// Slots of `controls`.
  struct Driving {
    static constexpr int slots = 15;
    static constexpr int brake = 0, throttle = 1, left_arrow = 2, right_arrow = 3, wheel = 4;
    static constexpr int dashboard = 7, fuel_bar = 8;
    static constexpr SlotSet scaled = SlotSet::range(brake, wheel);
    static constexpr SlotSet actions{5, 6};     ///< Switched off by every end dialog.
    static constexpr SlotSet paused{12, 13};    ///< Switched off during a pause.
    static constexpr SlotSet overlays{12, 14};  ///< Switched off by every end dialog but time over.
  };
  /// Slots of `controls1`.
  struct Extra {
    static constexpr int slots = 13;
    static constexpr SlotSet walking = SlotSet::range(6, 9);
    static constexpr SlotSet opening{3, 4, 5, 10, 11};  ///< Switched on at the start of some levels.
    static constexpr SlotSet all = SlotSet{0, 1} + opening + walking;
    static constexpr SlotSet timed{12};  ///< Switched off by time over alone.
  };
  static constexpr int level_slots = 10, map_icon_slots = 16, car_slots = 5, thing_slots = 27;

  GameController();

  /// The countdown of a level in story mode, in seconds: the chosen level's own, where it has one.
  static float countdown_of(int level);
  /// The number of the object set that a level switches on.
  static int level_set_of(int level);

  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_late_update() override;

  // The start of a level.
  void GetLevels();
  void SetLevels();
  void OnStartLevel();
  void checking();
  void okbtn();
  /// The drive begins: the controls show and the countdown runs.
  void conoff();

  // Switches for a scene to bind.
  void ShowNewLevelInstructions();
  void camercc();
  void resetcar();
  void fuelstop();
  void indicat();
  void connection();
  void camact();

  // Pause.
  void PauseBtnUp();
  void ResumeBtnUp();
  void EnableTimeScale();
  void DisableTimeScale();
  void times1() { EnableTimeScale(); }
  void times11();
  /// Does a step now, or on Resume if the pause dialog is open.
  void when_unpaused(std::function<void()> step);

  // The end of a level.
  void ShowLevelCompleteDialog();
  void ShowTimeOver();
  void ShowGameOverDialog() { show_loss("GameOverDialog"); }
  void ShowLevelOverDialog() { show_loss("LevelOverDialog"); }
  void camer();
  void camer11() { camer(); }
  void waitg() { ShowLevelCompleteDialog(); }
  /// Plays the closing cut-scene of levels 3 to 7, and then completes the level.
  void ShowAnimation();
  /// Hides controls for a loss, by scale and by switch, in such a way that Continue brings them back.
  void put_away(const Slots& objects, SlotSet scaled, SlotSet switched);

  // The buttons of the end dialogs.
  void NextLevelBtnUp();
  void ReplayBtnUp();
  void MenuBtnUp();
  void FreeLevelUp();
  void rateus();
  /// Adds time.
  void timeing();
  /// Refuels.
  void videoad();
  /// Continues after a loss.
  void unlock1();

  Slots controls, controls1;
  Slots levels, mapicon;  ///< By level, from slot 0.
  Slots playericon;
  Slots cars;    ///< The player's vehicle, then the vehicles of the stages.
  Slots things;  ///< Props and bodies that particular levels switch and release.
  ObjectRef storybg, LoadingBG, map, ta, cam, position, indicate, connect;

  bool start = false;     ///< The countdown has been given its value.
  bool win = false;       ///< Level complete has been asked for.
  bool adscheck = false;  ///< An end dialog has arrived and stopped the game.

 private:
  struct HiddenControl {
    ObjectRef object;
    std::optional<Vec3> scale;  ///< Nothing for one that was switched off.
  };

  void place_level();
  void switch_paused_controls(bool shown);
  void hide_controls(SlotSet driving, SlotSet extra);
  void show_loss(std::string_view dialog);
  void slide_in_loss(std::string_view dialog);
  void ads();
  void NextBtnActive();
  void Loading();
  void leave();
  void leave_for(int scene_index);
  void carry_on();
  Routine DialogTimer();

  std::vector<HiddenControl> hidden_for_loss_;
  std::vector<std::function<void()>> after_resume_;
  bool leaving_ = false;  ///< A button has ended the level, which runs on until the next scene is there.
};

/// The controller on "GamePlay".
GameController& level_controller();

/// The build indices.
enum SceneIndex { menu_scene, selection_scene, gameplay_scene, bike_scene };

}  // namespace game
