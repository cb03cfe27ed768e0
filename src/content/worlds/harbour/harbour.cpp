#include "content/worlds/harbour/harbour.h"

#include "content/worlds/harbour/harbour_sites.h"
#include "content/worlds/skies.h"
#include "engine/physics/collider.h"

namespace content::harbour {
namespace {

constexpr void (*stages[])(SceneryBuilder&) = {lay_roads,         build_quays,    build_piers, build_docks, build_pen,
                                               build_market_hall, build_headland, build_town,  build_shore};

StagedScenery& scenery() {
  static StagedScenery scenery({plan().roads, pavement_width, land_height}, stages);
  return scenery;
}

/// What boats and the amphibious car meet: the islands' shores, the slipways' ramps, and the sea itself, a trigger
/// tagged "water" just under its surface.
void add_waterside(Object& root) {
  Object& waterside = root.add_child("Waterside");
  // A sphere that meets the water where the island's beach does.
  for (const Island& island : islands) {
    constexpr float shore = 1.2f, size = 1.5f;
    const float radius = island.radius * shore * size,
                below = std::sqrt(radius * radius - std::pow(island.radius * shore, 2.f));
    waterside.add_child("IslandShore", {island.centre.x, sea_level - below, island.centre.y})
        .add<SphereCollider>(radius);
  }
  for (const float x : slipway_lanes) {
    const Vec3 top{x, 0, slipway_top}, foot{x, -slipway_drop, slipway_foot};
    const Vec3 middle = (top + foot) / 2.f;
    Object& ramp = waterside.add_child("Slipway", middle,
                                       {glm::degrees(std::atan2(slipway_drop, slipway_foot - slipway_top)), 0, 0});
    ramp.add<BoxCollider>(Vec3{slipway_width, 1, glm::distance(top, foot)}, y_axis * -0.5f).friction = 0.6f;
  }
  // From a few metres off the quay wall, where a slipway's foot is awash. Up the slipways and on their yard is shore.
  constexpr float near = quay_edge + 14, far = 400;
  Object& shore = waterside.add_child("SlipwayShore", {slipway_yard.centre().x, -1, (slipway_yard.y + near) / 2});
  shore.set_tag("shore");
  add_trigger<BoxCollider>(shore, Vec3{slipway_yard.width, 4, near - slipway_yard.y});
  Object& sea = waterside.add_child("Sea", {0, sea_level - 1.5f, (near + far) / 2});
  sea.set_tag("water");
  add_trigger<BoxCollider>(sea, Vec3{520, 2.6f, far - near});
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
  add_waterside(root);
  add_daylight(root);
  add_moving_props(root);
}

}  // namespace content::harbour
