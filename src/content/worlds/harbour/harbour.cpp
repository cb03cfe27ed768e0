#include "content/worlds/harbour/harbour.h"

#include "content/worlds/harbour/harbour_sites.h"
#include "content/worlds/skies.h"

namespace content::harbour {
namespace {

constexpr void (*stages[])(SceneryBuilder&) = {lay_roads,         build_quays,    build_piers, build_docks,
                                               build_market_hall, build_headland, build_town,  build_shore};

StagedScenery& scenery() {
  static StagedScenery scenery({plan().roads, pavement_width, land_height}, stages);
  return scenery;
}

}  // namespace

std::vector<SceneRecipe::Step> preparations() { return scenery().preparations(); }

void build(Object& root) {
  scenery().whole().add_to(root);
  // The land up to the quay wall and the headland's top; the walls and the pier decks are solid in the scenery.
  const Rect town{-250, -250, 500, 250 + quay_edge};
  root.add_child("Ground").add<BoxCollider>(Vec3{town.width, 2, town.height},
                                            Vec3{town.centre().x, -1, town.centre().y});
  root.add_child("Headland")
      .add<BoxCollider>(Vec3{headland.width, 2, headland.height}, Vec3{headland.centre().x, -1, headland.centre().y});
  add_daylight(root);
  add_moving_props(root);
}

}  // namespace content::harbour
