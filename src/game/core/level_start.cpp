/*
 * Sets a level up when its scene starts and later hands the vehicle to the player. on_start()
 * clears what the last level left in the shared record, places objects from the tables, finds the
 * level sets and cameras by name, and switches all the sets off. In story mode OnStartLevel() then
 * switches the right set on and fills the timer. The countdown can run once conoff() has released
 * the car and set b_IsTimeEnable.
 */
#include <array>

#include "controllers/camera/follow_camera.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/ads/adverts.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

/// What level start switches on and puts in place.
struct Placement {
  int level;
  SlotSet levels{}, mapicon{}, playericon{}, cars{}, controls1{};
  std::optional<LocalPose> car{}, icon{};
};

constexpr SlotSet opening = GameController::Extra::opening;
constexpr LocalPose hilltop{{-71.5f, 27.1f, -11.85f}, -175};

// A field left out switches or moves nothing. Slots of `levels` count from 0, and two levels can
// share one: levels 1 and 6 use slot 0, levels 2 and 5 slot 1.
constexpr Placement placements[] = {
    {.level = 1, .levels = {0}, .mapicon = {0}, .playericon = {0}},
    {.level = 2, .levels = {1}, .mapicon = {1}, .playericon = {0}, .cars = {1}},
    {.level = 3, .levels = {2}, .mapicon = {2}, .controls1 = opening, .car = hilltop},
    {.level = 4, .levels = {3}, .mapicon = {3}, .car = hilltop},
    {.level = 5, .levels = {1}, .mapicon = {1}, .playericon = {0}},
    {.level = 6, .levels = {0}, .mapicon = {0}},
    {.level = 7, .levels = {6}, .controls1 = opening},
    {.level = 8,
     .levels = {7},
     .mapicon = {4},
     .playericon = {0},
     .car = LocalPose{{-64.2f, 0, -110}, 0},
     .icon = LocalPose{{-58.3f, 0.9f, -90.65f}, 27.5f}},
    {.level = 9,
     .levels = {8},
     .mapicon = {5},
     .playericon = {0},
     .car = LocalPose{{23, 0, -23.8f}, -90},
     .icon = LocalPose{{-6.6f, 0.9f, -14.2f}, -122}},
    {.level = 10, .levels = {9}, .controls1 = opening},
};

/// The `things` that the start of the drive switches.
struct DrivingProps {
  int level;
  SlotSet on, off;
};
// On level 2 the drive switches things 2, 3 and 4 on and thing 1 off. Levels without a row keep
// their things as they are.
constexpr DrivingProps driving_props[] = {
    {2, {2, 3, 4}, {1}}, {6, {2, 5, 7}, {6}}, {8, {2, 5, 11}, {10}}, {9, {2, 5, 9}, {8}}};

// In seconds, with level 1 at index 0: level 3 has 360. Levels 25 to 27 have 0 here.
constexpr std::array<float, GameManager::level_sets> countdowns = {300, 210, 360, 210, 170, 420, 230, 220, 300, 450,  //
                                                                   280, 280, 380, 330, 250, 310, 180, 230, 200, 200,  //
                                                                   200, 250, 290, 260, 0,   0,   0,   260, 260, 260};

constexpr bool is_level(int level) { return level >= 1 && level <= GameManager::level_sets; }

/// Gives the fields that belong to one level the values of a new record.
void reset_level_fields(GameManager& record) {
  static const GameManager fresh;
  // Takes pointers to members and copies each of those fields from `fresh`, so the default values
  // are written in GameManager alone. The record outlives the scene: a new field that belongs to
  // one level must join a list here, or its value carries over into the next level.
  const auto reset = [&record](auto... fields) { ((record.*fields = fresh.*fields), ...); };
  using G = GameManager;
  reset(&G::check1, &G::popcheck, &G::b_IsGameOver, &G::blink, &G::b_IsDialogOpened, &G::nextlevel, &G::backlevel);
  reset(&G::point, &G::pointstop, &G::course_resumes, &G::arrowcount, &G::rings_collected, &G::carin, &G::part1,
        &G::firsttimeparking);
  reset(&G::parkingbar, &G::fueling, &G::fuelend, &G::fuelamount);
  reset(&G::checkcount, &G::cashcount, &G::cashamount, &G::totalcash);
  reset(&G::atmcardenter, &G::amountcompare, &G::amountcount, &G::pincodeaccept, &G::pincode);
  reset(&G::i, &G::Gera, &G::up, &G::down, &G::cars, &G::alanimator);
  reset(&G::b_GearBoxFlag1, &G::b_GearBoxFlag2, &G::b_HeadLightStatus, &G::i_AcceleratorValue);
  reset(&G::enemy, &G::totalenemy, &G::shoot, &G::missile, &G::shootcheck, &G::fireempty, &G::missempty);
  reset(&G::playerhealth, &G::barfilling, &G::lives, &G::falling, &G::indicate);
  // Stages count from 1; the pause table's first_stage relies on it.
  record.count = 1;
  record.firsttimead = true;
}

}  // namespace

GameController& level_controller() { return find("GamePlay")->get<GameController>(); }

// The names must match those in the tweens' on_complete. Both kinds of end dialog lead to ads(),
// and both ways of continuing lead to carry_on().
GameController::GameController() {
  listen("EnableTimeScale", &GameController::EnableTimeScale);
  listen("ads", &GameController::ads);
  listen("ads1", &GameController::ads);
  listen("NextBtnActive", &GameController::NextBtnActive);
  listen("afterover", &GameController::carry_on);
  listen("aftertime", &GameController::carry_on);
}

// A positive own countdown wins over the table: level 3 gets 90 if its own value is 90, and 360 if
// that is 0. A level outside the range gets 0.
float GameController::countdown_of(int level) {
  if (!is_level(level)) return 0;
  const float own = state().own_countdowns[size_t(level - 1)];
  return own > 0 ? own : countdowns[size_t(level - 1)];
}

// Levels 5 and 6 reuse the sets of levels 2 and 1, and those from 24 up share set 24, so level 27
// gives 24.
int GameController::level_set_of(int level) { return level == 5 ? 2 : level == 6 ? 1 : std::min(level, 24); }

void GameController::on_create() { game_clock().set_time_scale(1); }

void GameController::on_start() {
  DisableTimeScale();
  reset_level_fields(state());
  controls[Driving::wheel]->set_local_scale(0);
  place_level();
  // The order matters: SetLevels() and OnStartLevel() use the sets found here, and switching one
  // set on has to follow switching them all off.
  GetLevels();
  SetLevels();
  if (state().i_GameMode == story_mode) {
    call_after(4, &GameController::checking);
    OnStartLevel();
  }
  adverts::show_banner();
}

void GameController::place_level() {
  if (current_level() == 3) state().firsttimetag = true;
  const Placement* row = row_for_level(placements);
  if (!row) return;
  levels.switch_on(row->levels);
  mapicon.switch_on(row->mapicon);
  playericon.switch_on(row->playericon);
  cars.switch_on(row->cars);
  controls1.switch_on(row->controls1);
  if (row->car) row->car->put(*cars[0]);
  if (row->icon) row->icon->put(*playericon[0]);
}

void GameController::GetLevels() {
  GameManager& record = state();
  // Sets are numbered from 1, so "Level1" goes to index 1 and index 0 is left alone.
  for (size_t set = 1; set < record.go_Level.size(); ++set) record.go_Level[set] = find("Level" + std::to_string(set));
  record.go_SpeedText = find("BusSpeed");
  record.go_Mission = find("CurrentMission");
  record.go_MissionImage = find("BgMission");

  for (size_t level = 1; level < record.go_LevelCamera.size(); ++level) {
    // A cut-scene's camera is found while the scene still shows it, and waits switched off.
    const ObjectRef camera = record.go_LevelCamera[level] = find("Level" + std::to_string(level) + "Camera");
    if (camera) camera->set_active(false);
  }
  record.go_MainCamera = find("MainCamera");
  record.go_HudCamera = find("HudCamera");
}

void GameController::SetLevels() {
  // Unlike the cameras, the sets are used without a test, so the scene must contain every one of
  // them.
  for (size_t set = 1; set < state().go_Level.size(); ++set) state().go_Level[set]->set_active(false);
}

void GameController::OnStartLevel() {
  const int level = current_level();
  // While `start` is true, another call leaves the timer alone. okbtn() clears it first, so
  // closing the story panel gives the full countdown again.
  if (!std::exchange(start, true)) {
    if (is_level(level)) state().timer = countdown_of(level);
    state().b_IsDialogOpened = false;
  }
  if (is_level(level)) state().go_Level[size_t(level_set_of(level))]->set_active(true);
}

void GameController::checking() {
  start = false;
  storybg->set_local_scale(0);
  hud::allow_pause(true);
}

void GameController::okbtn() {
  // Level 3 shows slot 2. The test keeps levels beyond the last icon from indexing past the slots.
  if (current_level() <= map_icon_slots) mapicon[current_level() - 1]->set_active(true);
  if (state().i_GameMode != story_mode) return;
  start = false;
  storybg->set_active(false);
  OnStartLevel();
}

// The hand-over to driving: sound comes back, the wheel becomes the steering, the bodies of the
// car and of things[0] are freed, and the HUD appears.
void GameController::conoff() {
  audio_listener().pause = false;
  state().i = wheel_steering;
  release_body(*cars[0]);
  release_body(*things[0]);
  controls[Driving::dashboard]->set_active(true);
  controls.set_scale({Driving::throttle, Driving::left_arrow}, 1.25f);
  controls.set_scale({Driving::right_arrow, Driving::wheel}, 1);
  hud::show(true);
  // This alone does not start a countdown in free drive, since countdown_runs() also asks for
  // story mode.
  state().b_IsTimeEnable = true;
  if (const DrivingProps* props = row_for_level(driving_props)) {
    things.switch_on(props->on);
    things.switch_off(props->off);
  }
}

void GameController::ShowNewLevelInstructions() {
  // Read before the increment below: from level 3, set 3 goes off, set 4 comes on, and
  // i_CurrentLevel becomes 4. At level 10 there is no next set to switch on.
  const auto level = size_t(current_level());
  if (level <= 10) state().go_Level[level]->set_active(false);
  if (level <= 9) state().go_Level[level + 1]->set_active(true);
  ++state().i_CurrentLevel;
}

void GameController::camercc() {
  state().go_Level[4]->set_active(true);
  position->set_local_position({325.1f, -61.8f, 936.3f});
  release_body(*find("HelicopterOH58(Clone)"));
}

void GameController::resetcar() { LocalPose{{243.8f, 2.38f, 142.95f}, 90}.put(*position); }

void GameController::fuelstop() { things.switch_on({0, 1}); }

void GameController::indicat() { indicate->set_active(false); }

void GameController::connection() { connect->set_active(false); }

void GameController::camact() {
  // PauseBtnUp() sets this flag too, and ResumeBtnUp() does not clear it.
  state().alanimator = false;
  cam->get<controllers::FollowCamera>().set_enabled(true);
}

}  // namespace game
