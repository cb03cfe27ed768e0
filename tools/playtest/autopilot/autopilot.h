#pragma once

#include <memory>
#include <vector>

#include "game/core/game_manager.h"
#include "playtest/hands.h"

namespace playtest {

/// One thing that the autopilot knows how to do. It may read the scene, but acts only through the hands.
class Skill {
 public:
  virtual ~Skill() = default;
  /// Called once in each frame; false when the situation is not one for this skill.
  virtual bool act(Hands& hands) = 0;
};

/// Plays a level by the guidance that a player sees. In each frame the first skill that applies acts.
class Autopilot {
 public:
  explicit Autopilot(game::SteeringMode steering = game::arrow_steering);

  void act(Hands& hands);

 private:
  std::vector<std::unique_ptr<Skill>> skills_;
  std::unique_ptr<Skill> closing_the_card_;
};

std::unique_ptr<Skill> pressing_prompts();
/// Holds the pulsing key of a work machine.
std::unique_ptr<Skill> working();
/// Aims and fires the boat's cannon, and goes back to the helm, by the keys that pulse.
std::unique_ptr<Skill> gunnery();
/// At the helm of a boat, on its throttle lever.
std::unique_ptr<Skill> sailing(game::SteeringMode steering);
/// Rams the marked enemy car nose first, backs off and comes again.
std::unique_ptr<Skill> ramming(game::SteeringMode steering);
/// In the car arena: rams, fires and fetches pick-ups by the keys that pulse and the guide.
std::unique_ptr<Skill> fighting(game::SteeringMode steering);
/// How hard a driver brakes and corners, in m/s² (braking and sideways), and the most it drives at, in m/s.
struct DrivingPace {
  float braking = 4.5f, cornering = 4.5f, top = 25;
};
/// With a car on its tail: follows the guide's route as `driving` does, but in a hurry.
std::unique_ptr<Skill> fleeing(game::SteeringMode steering);
std::unique_ptr<Skill> driving(game::SteeringMode steering, const DrivingPace& pace = {});
std::unique_ptr<Skill> walking();
/// On foot with a gun: walks to the soldier that the guide marks and fires while the aim help has one.
std::unique_ptr<Skill> skirmishing();
std::unique_ptr<Skill> pedalling();
/// Drags the pulsing handle to where its hint says.
std::unique_ptr<Skill> dragging();
/// Works the cash machine's keypad and screen as a player reads them.
std::unique_ptr<Skill> typing();

}  // namespace playtest
