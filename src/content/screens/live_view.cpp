/*
 * Builds a world around a player at the centre of the view and sets a camera circling it, with
 * street life last because it takes the player and the detail component made before.
 */
#include "content/screens/live_view.h"

#include "content/worlds/street_life.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/player.h"
#include "game/scenery/cameras.h"

namespace content {
namespace {

constexpr float circle_radius = 70, camera_height = 34;
/// Metres a frame: slow enough to read the streets. The other way takes its own 2.5 m a second.
constexpr float circling_step = 2.2f / Clock::frames_per_second;

}  // namespace

void add_live_view(const World& world, Vec3 centre, Circling circling) {
  Object& root = spawn("World");
  world.build(root);
  // An object, because both camera components take their target as one.
  Object& focus = spawn("ViewCentre", centre);
  auto& player = spawn("Player", centre).add<game::Player>();
  auto& details = root.add<game::DetailNearPlayer>(player);

  // From 70 m back and 34 m up the camera looks down at about 26 degrees, some 78 m from the
  // centre.
  Object& camera = spawn("MenuCamera", centre + Vec3{0, camera_height, -circle_radius});
  camera.add<Camera>().field_of_view = 50;
  camera.look_at(centre);
  if (circling == Circling::by_frame) {
    auto& pan = camera.add<game::camermove>();
    pan.traget = focus;
    pan.speed = circling_step;
  } else {
    camera.add<game::camermovementt>().target = focus;
  }
  add_street_life(root, world.plan(), player, details);
}

std::vector<SceneRecipe::Step> live_view_preparations(const World& world) { return world.preparations(); }

}  // namespace content
