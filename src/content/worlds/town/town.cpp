/*
 * Builds the town by running a fixed list of stages on one shared builder, then adds the ground's
 * collider, daylight and moving props. build() first does whichever stages the loading steps have
 * not.
 */
#include "content/worlds/town/town.h"

#include "content/worlds/plots.h"
#include "content/worlds/skies.h"
#include "content/worlds/town/town_sites.h"

namespace content::town {
namespace {

void furnish(SceneryBuilder& builder) {
  furnish_places(builder, plan());
  furnish_streets(builder, plan());
}

// Order matters: build_homes also plants the free land, so what must stay clear is claimed before
// it.
constexpr void (*stages[])(SceneryBuilder&) = {lay_roads,          furnish,          build_yards, build_landmarks,
                                               build_park,         build_lakeside,   build_shops, build_homes,
                                               build_street_signs, build_countryside};

StagedScenery& scenery() {
  static StagedScenery scenery({plan().roads, pavement_width, land_height}, stages);
  return scenery;
}

}  // namespace

std::vector<SceneRecipe::Step> preparations() { return scenery().preparations(); }

void build(Object& root) {
  scenery().whole().add_to(root);
  // Two metres thick and centred one metre down, so its top is at 0.
  root.add_child("Ground").add<BoxCollider>(Vec3{plan().extent.width, 2, plan().extent.height}, -y_axis);
  add_daylight(root);
  add_moving_props(root);
}

}  // namespace content::town
