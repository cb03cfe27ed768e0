#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace game {
using namespace engine;

enum GameMode { story_mode = 1, free_drive_mode = 2 };
/// The list of vehicles that `carsno` counts in, by the screen that set it last.
enum VehicleList {
  campaign_vehicles,   ///< 0 bike, 1 cycle, 2 car, 3 rickshaw: mode - 1.
  selection_vehicles,  ///< As the campaigns, and 4 the bus.
  showroom_cars,       ///< The showroom's nine cars, which take no fuel.
};
enum SteeringMode { arrow_steering = 1, wheel_steering = 2, tilt_steering = 3 };

/// Settles a level end step against the countdown.
enum EndArbitration {
  nothing_pending = 0,
  time_ran_out_first = 1,  ///< A win or a loss was recorded, but the countdown ran out before its dialog.
  win_pending = 2,         ///< A level end step ran while the level was lost, timed out or paused.
};

/// The record through which all components of all scenes talk. It has no rules of its own, outlives every scene and
/// is never saved.
struct GameManager {
  static constexpr int level_sets = 30;

  static GameManager& Instance() { return instance; }

  // What the player chose.
  int mode = 1;             ///< 1 bike, 2 cycle, 3 car, 4 rickshaw.
  int environment = 1;      ///< 1 Town, 2 Farm, 3 Harbour.
  int i_CurrentLevel = 1;   ///< 1..30; 25..27 are the bike races.
  int i_GameMode = 1;       ///< story_mode or free_drive_mode.
  int carsno = 0;           ///< The vehicle; gameplay knows 0..3.
  int vehicle_list = 0;     ///< The VehicleList that carsno counts in.
  int bus_Number = 0;       ///< The menu's bus, 1..4.
  bool playername = false;  ///< A name has been entered.
  bool nextlevel = false;   ///< Next was pressed: the selection scene opens on the level panel.
  bool backlevel = false;   ///< The level panel was left: it opens on the mode list.

  // How the level ends. The buttons that leave a level clear the flags; level start does not.
  bool gamewin = false;
  bool gameover = false;
  bool time = false;         ///< The level ended by time.
  bool pause = false;        ///< The pause dialog is open.
  int check1 = 0;            ///< An EndArbitration value.
  int popcheck = 0;          ///< 1 once a one-shot loss has fired.
  bool FadeProcess = false;  ///< The level's first screen fade has ended.
  bool timeover = false;     ///< Tested beside `time`, but never set.

  // The countdown.
  float timer = 30;  ///< Seconds left. Bonuses are added here.
  /// The chosen campaign's own countdowns, in seconds, by level: none where it keeps the game's.
  std::array<float, level_sets> own_countdowns{};
  float f_Munites = 0;  ///< Derived from `timer` for the display.
  float f_Seconds = 0;
  bool b_IsTimeEnable = false;  ///< It runs.
  bool b_IsGameOver = false;    ///< It has expired, which blocks the level-complete dialog.
  bool blink = false;           ///< It is in its last 15 s.

  // Missions.
  int count = 0;                ///< The stage of the level, from 1.
  int point = 0;                ///< The course's drop point; elsewhere, the action trigger that the player stands in.
  bool pointstop = false;       ///< Held at a course point until the load is placed.
  bool course_resumes = false;  ///< A point course runs, so continue leaves `point` where the course stood.
  int arrowcount = 0;           ///< Stops done.
  int rings_collected = 0;
  bool carin = false;             ///< The walker sits in a vehicle.
  bool part1 = false;             ///< The second half of a two-part level has begun.
  bool firsttimeparking = false;  ///< Parked, and not yet got out.
  float parkingbar = 0;           ///< A stop's progress, 0..1.
  float fuelamount = 1;           ///< 0..1
  bool fuelend = false;           ///< The tank ran empty.
  float fueling = 0;              ///< A pump's progress, 0..1.
  bool checkcount = false;        ///< A payment has been counted since the last drag.
  int cashcount = 0;              ///< Payments made on the bill.
  bool atmcardenter = false;
  int pincode = 0;  ///< Digits typed.
  bool pincodeaccept = false;
  int amountcount = 0;         ///< Digits typed.
  bool amountcompare = false;  ///< The amount has been confirmed.
  int dig = 0;                 ///< Loads dug.

  // Vehicles and machines.
  int i = 1;             ///< A SteeringMode; some levels also use it as a step number.
  int Gera = 0;          ///< The gear lever: 0 neutral, 1 drive, 2 reverse.
  bool up = false;       ///< The bucket or fork is in its release position.
  bool down = false;     ///< It is in its take-load position.
  bool water = false;    ///< The amphibious car is afloat.
  bool forwrad = false;  ///< Its forward button was pressed last.
  bool backward = false;
  int cars = 0;             ///< 1 once the first half of a ship level is done.
  bool alanimator = false;  ///< Computer-controlled characters stand still.

  // Combat.
  int enemy = 0;        ///< Kills in this level.
  int totalenemy = 4;   ///< Arena cars in play.
  bool enemy1 = false;  ///< That arena car has just been wrecked.
  bool enemy2 = false;
  bool enemy3 = false;
  bool enemy4 = false;
  int shoot = 0;               ///< Bullets left.
  int missile = 0;             ///< Missiles left.
  bool shootcheck = false;     ///< The camera shakes.
  bool playermissile = false;  ///< An enemy is in the player's missile lock.
  bool enemymissile = false;   ///< An enemy missile has been launched.
  float barfilling = 1;        ///< The player's health in a chase, 0..1.
  bool falling = false;        ///< The rider is thrown off.
  int indicate = 1;            ///< The variant of the fire and of the ring indicator, 1 or 2.

  // Scenery.
  int tim = -1;     ///< The period: -1 none yet, 0 day, 1 night.
  int daysky = -1;  ///< The last day's weather: -1 none yet, 0 dry, 1 rain.
  int nightsky = -1;
  bool firsttimetag = true;  ///< Level 3's name tag is still to be shown.
  bool showtag = true;
  bool ARROW = false;

  // Objects of the gameplay scene. The arrays are indexed by level number.
  std::array<ObjectRef, level_sets + 1> go_Level;  ///< The object sets "Level1" to "Level30".
  std::array<ObjectRef, 11> go_LevelCamera;        ///< The cut-scene cameras.
  ObjectRef go_MainCamera;
  ObjectRef go_HudCamera;
  ObjectRef go_SpeedText;
  ObjectRef go_Mission;
  ObjectRef go_MissionImage;

  // No rule depends on these.
  bool enemydie = false;
  bool missempty = false;
  bool fireempty = false;
  bool firsttimead = false;
  bool startinggame = false;
  bool distance = false;
  bool forwad = false;
  bool selection = false;
  bool b_ExitDialogEnable = false;
  bool b_IsFirstTime = false;
  bool b_HeadLightStatus = false;
  bool b_GearBoxFlag1 = false;
  bool b_GearBoxFlag2 = false;
  bool b_IsDialogOpened = false;
  bool b_IsMenuDialogOpened = false;
  bool b_IsDialogEnabled = false;
  bool gamemanger = false;
  bool check = false;
  bool colorcheck = false;
  bool level1 = false;
  bool level2 = false;
  int totaloppents = 0;
  int e = 1;
  int c = 1;
  int d = 1;
  int totalcash = 0;
  int cashamount = 0;
  int lives = 3;
  int a = 1;
  int i_AcceleratorValue = 0;
  int current_Color = 1;
  float playerhealth = 1;
  float f_Miliseconds = 0;
  float f_Timer = 0;
  ObjectRef go_Timer;
  ObjectRef charCamera;
  std::optional<Material> mainmaterial;
  TexturePtr texture;
  std::string link;
  std::string boolyesno;

 private:
  static GameManager instance;
};

inline GameManager GameManager::instance;

/// Short for GameManager::Instance().
inline GameManager& state() { return GameManager::Instance(); }
inline int current_level() { return state().i_CurrentLevel; }

}  // namespace game
