#include "content/screens/live_view.h"

#include "content/worlds/street_life.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/player.h"
#include "game/scenery/cameras.h"

namespace content {
namespace {

constexpr float circle_radius = 70, camera_height = 34;
constexpr float circling_speed = 2.2f;  ///< Metres a second: slow enough to read the streets.

}  // namespace

void add_live_view(const World& world, Vec3 centre) {
  Object& root = spawn("World");
  world.build(root);
  Object& focus = spawn("ViewCentre", centre);
  auto& player = spawn("Player", centre).add<game::Player>();
  auto& details = root.add<game::DetailNearPlayer>(player);

  Object& camera = spawn("MenuCamera", centre + Vec3{0, camera_height, -circle_radius});
  camera.add<Camera>().field_of_view = 50;
  camera.look_at(centre);
  auto& circling = camera.add<game::lookat>();
  circling.target = focus;
  circling.speed = circling_speed;
  add_street_life(root, world.plan(), player, details);
}

std::vector<SceneRecipe::Step> live_view_preparations(const World& world) { return world.preparations(); }

}  // namespace content
