#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/campaigns/stage.h"
#include "content/campaigns/stunt/raised_trail.h"
#include "game/opponents/stunt_damage.h"

/// What every level of the Stunt Trail is built with.
namespace content::stunt_trail {

/// The rider's bicycle at a pose with its camera, tagged "myCar" for the bridge, the creature and the finish. It
/// collects coins, answers to the pad, and falling off the trail onto the Farm's ground loses the level.
Object& add_rider(Stage& stage, const Pose& start);

/// The damage bar on the HUD and the `damager` on the bike, whose knocks it shows; a wreck sets the bike alight and
/// loses the level, and Continue patches it up to half a bar.
game::damager& add_damage_bar(Stage& stage, Object& bike);

/// The bike's weightless flight over a gap (its pads are tagged "force" and "force1"), seen from beside the gap by the
/// stunt camera, which keeps level with the rider while the bike spins. A banner cheers the flight, which takes the
/// place of the mission card.
void add_flight(Stage& stage, Object& parent, Object& bike);

/// What a fire does to the bike: it shows `flames` on it and loses the level; Continue puts them out.
void add_burning(Stage& stage, Object& bike, Object& flames);

/// The flag at the end of a trail, which the Goal leads to along `way`, and the finish: riding up to the flag wins
/// the level, seen through the finish camera that swings round the rider; at the end of its swing the level
/// controller shows the level complete, by `camer` or by its twin `camer11`. Returns the flag, the Goal's object.
Object& add_finish_flag(Stage& stage, Object& bike, const Pose& line, std::vector<Vec3> way,
                        void (game::GameController::*cue)() = &game::GameController::camer);

/// A hint that the Goal gives while the bike comes up to a place on the trail, `along` its line.
struct Warning {
  float along;
  std::string hint;
};
/// Within `warning_distance` along the trail before each place, the hint line under the clock says what to do at the
/// next of them, and otherwise what the goal says.
inline constexpr float warning_distance = 28;  ///< Metres.
/// Something that closes in on the rider, such as a creature: within `outranks_within` metres its hint comes before
/// the places', and within `shows_within` it shows when no place is near.
struct Alarm {
  std::function<std::optional<float>()> distance;  ///< Metres to the rider, nothing while it is not coming.
  std::string hint;
  float outranks_within, shows_within;
};
void add_warnings(Object& goal, Object& bike, const TrailLine& line, std::vector<Warning> warnings,
                  std::optional<Alarm> alarm = {});

/// What every Stunt Trail level ends its building with: the weather and the opening card with the typed mission
/// text. The Farm's traffic and people come with the stage.
struct Scene {
  Weather weather = Weather::clear_day;
  std::string_view title, text;
};
void set_the_scene(Stage& stage, const Scene& scene);

}  // namespace content::stunt_trail
