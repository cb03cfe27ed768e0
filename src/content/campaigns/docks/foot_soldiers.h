#pragma once

#include <vector>

#include "content/campaigns/stage.h"
#include "content/hud/shooter_controls.h"
#include "game/opponents/soldier_completion.h"

/// The fights on foot of Dock Wars: the player with a rifle, soldiers on their beats, and containers to hide behind.
namespace content::dock_wars {

/// A soldier's beat, looped, in the map's x and z.
struct Beat {
  std::vector<Vec2> turns;
  float speed = 1.3f;     ///< Metres a second.
  float start_share = 0;  ///< Of the loop, where it is when the level begins.
};

/// A container standing on its own, which stops bullets: x and z of its middle, its heading, and how many high.
struct Cover {
  Vec2 at;
  float heading;
  int high = 1;
};

struct Fight {
  std::vector<Beat> soldiers;
  std::vector<Cover> cover;
};

/// A fight's place from one of the map's points.
constexpr Vec3 on_ground(Vec2 point, float above = 0) { return {point.x, above, point.y}; }
/// Points two metres apart.
std::vector<Vec3> straight_way(Vec3 from, Vec3 to);

/// The player on foot, with a rifle.
struct Gunner {
  Object& walker;
  Object& camera;
  controllers::Shooter& shooter;
  ui::ShooterControls controls;
};

/// The player on foot at a pose below `parent`, tagged "Player", with the gun raised, its keys and its health bar,
/// and the follow camera; and the templates of the player's and the soldiers' bullets.
Gunner add_gunner(Stage& stage, Object& parent, const Pose& start);

/// The fight's soldiers and cover below `parent`, and the level's kill count on "GamePlay", whose controls on foot are
/// the gunner's.
game::enemycomplete& add_fight(Stage& stage, Object& parent, const Fight& fight, const Gunner& gunner);

/// The way from the start towards the soldier nearest it, whom the guide shows first, stopping short of the
/// soldier's reach: where the coins go.
std::vector<Vec3> way_in(Vec3 start, const Fight& fight);

/// The soldiers below `yard` stand at their posts behind the level's title card, and take up their beats and their
/// guns once it has gone and the countdown runs.
void begin_with_the_countdown(Stage& stage, Object& yard);

}  // namespace content::dock_wars
