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

constexpr void (*stages[])(SceneryBuilder&) = {lay_roads,          furnish,          build_yards, build_landmarks,
                                               build_park,         build_lakeside,   build_shops, build_homes,
                                               build_street_signs, build_countryside};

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
  return steps;
}

void build(Object& root) {
  scenery_after(std::size(stages)).add_to(root);
  root.add_child("Ground").add<BoxCollider>(Vec3{plan().extent.width, 2, plan().extent.height}, -y_axis);
  add_daylight(root);
  add_moving_props(root);
}

}  // namespace content::town
