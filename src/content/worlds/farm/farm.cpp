#include "content/worlds/farm/farm.h"

#include "content/worlds/farm/farm_sites.h"
#include "content/worlds/skies.h"

namespace content::farm {
namespace {

constexpr void (*stages[])(SceneryBuilder&) = {lay_roads,     build_river,      build_works,    sign_places,
                                               build_village, build_farmsteads, build_orchards, build_fields,
                                               dress_lanes,   build_edges,      build_land};

/// Does whichever of the first `count` stages have not been done. The scenery is empty until all have.
const Scenery& scenery_after(size_t count) {
  static SceneryBuilder builder(plan().roads, pavement_width, land_height);
  static Scenery scenery;
  static size_t done = 0;
  while (done < count) {
    stages[done++](builder);
    if (done == std::size(stages)) scenery = builder.finish();
  }
  return scenery;
}

}  // namespace

std::vector<SceneRecipe::Step> preparations() {
  std::vector<SceneRecipe::Step> steps;
  for (size_t count = 1; count <= std::size(stages); ++count) steps.push_back([count] { scenery_after(count); });
  steps.push_back([] { ground_mesh(); });
  return steps;
}

void build(Object& root) {
  scenery_after(std::size(stages)).add_to(root);
  root.add_child("Ground").add<MeshCollider>(ground_mesh());
  add_daylight(root);
  add_moving_props(root);
}

}  // namespace content::farm
