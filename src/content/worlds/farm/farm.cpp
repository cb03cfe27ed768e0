/*
 * Assembles the farm from scenery stages, first as separate preparation steps and then as objects
 * below a root. Both functions use the one scenery kept here.
 */
#include "content/worlds/farm/farm.h"

#include "content/worlds/farm/farm_sites.h"
#include "content/worlds/skies.h"

namespace content::farm {
namespace {

// Order counts: farmsteads and orchards claim ground that build_fields respects when it places its
// holdings.
constexpr void (*stages[])(SceneryBuilder&) = {lay_roads,     build_river,      build_works,    sign_places,
                                               build_village, build_farmsteads, build_orchards, build_fields,
                                               dress_lanes,   build_edges,      build_land};

StagedScenery& scenery() {
  static StagedScenery scenery({plan().roads, pavement_width, land_height}, stages);
  return scenery;
}

}  // namespace

std::vector<SceneRecipe::Step> preparations() {
  std::vector<SceneRecipe::Step> steps = scenery().preparations();
  // The result is dropped here; build() asks for the mesh again for its collider.
  steps.push_back([] { ground_mesh(); });
  return steps;
}

void build(Object& root) {
  scenery().whole().add_to(root);
  root.add_child("Ground").add<MeshCollider>(ground_mesh());
  add_daylight(root);
  add_moving_props(root);
}

}  // namespace content::farm
