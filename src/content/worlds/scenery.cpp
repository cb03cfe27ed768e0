/*
 * Sorts the static things of a world into square chunks by position, merges each chunk into a few
 * meshes, and hands those out with draw distances. Placing, paving and laying land fill maps of
 * unfinished kits keyed by square; finish() turns the kits into meshes, and add_to() makes
 * renderers and colliders from them. Claims on the land are shared between building and planting,
 * so what claims land has to run before what asks for free land. The staged wrapper spreads the
 * work over steps and finishes the builder right after the last stage.
 */
#include "content/worlds/scenery.h"

#include "content/art/palette.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/font.h"

namespace content {
namespace {

constexpr float chunk_size = 50, ground_chunk_size = 100, land_chunk_size = 50;
/// In metres from the camera to the nearest edge of a chunk.
constexpr float close_distance = 68, trim_distance = 50, letter_distance = 90, fine_land_distance = 60;
/// Land laid in facets at least this large has no stand-in.
constexpr float coarse_facet = 20;
/// The stand-in lies this much lower, so that where it cuts across a hollow it stays below what is laid on the land.
constexpr float coarse_land_sink = 0.25f;

// Rounds down rather than towards zero, so that the squares on both sides of the origin are
// equally large: at size 50, x = 10 falls in square 0 and x = -10 in square -1.
std::pair<int, int> square_of(Vec3 point, float size) {
  return {int(std::floor(point.x / size)), int(std::floor(point.z / size))};
}

Rect spanning(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

/// Both get the same bounds, so that one appears exactly as the other goes.
std::pair<MeshPtr, MeshPtr> close_and_distant(Model& model) {
  model.close.append(model.body.unfinished());
  model.distant.append(model.body.unfinished());
  return MeshKit::finish_alike(model.close, model.distant);
}

}  // namespace

void Scenery::add_to(Object& root) const {
  for (const Chunk& chunk : chunks) {
    Object& object = root.add_child("Scenery");
    // The coarse stand-in casts the shadows near by too: they look the same, from a third of the triangles.
    auto& close = object.add<MeshRenderer>(chunk.close);
    // The same distance ends the close mesh and starts the distant one; two different values would
    // leave a gap or draw both at once.
    close.draw_distance = close_distance;
    close.shadow_mesh = chunk.distant;
    object.add<MeshRenderer>(chunk.distant).stand_in_beyond = close_distance;
    auto& trim = object.add<MeshRenderer>(chunk.trim);
    trim.draw_distance = trim_distance;
    trim.casts_shadow = false;
    const Material lettering{.texture = font::atlas(), .shading = Shading::lettering};
    object.add<MeshRenderer>(chunk.letters, lettering).draw_distance = letter_distance;
    if (!chunk.solids.empty()) object.add<BoxSetCollider>(chunk.solids);
  }
  root.add_child("Occluders").add<Occluders>(occluders);
  Object& land = root.add_child("Land");
  for (const MeshPtr& mesh : ground) land.add<MeshRenderer>(mesh).casts_shadow = false;
  // The local object hides the member of the same name, hence `this->`.
  for (const Land& square : this->land) {
    auto& fine = land.add<MeshRenderer>(square.fine);
    fine.casts_shadow = false;
    fine.draw_distance = fine_land_distance;
    auto& coarse = land.add<MeshRenderer>(square.coarse);
    coarse.casts_shadow = false;
    coarse.stand_in_beyond = fine_land_distance;
  }
  land.add<MeshRenderer>(water, Material{.shading = Shading::water}).casts_shadow = false;

  Object& lights = root.add_child("Lamps");
  for (const Model::Lamp& lamp : lamps) {
    auto& light = lights.add_child("", lamp.position).add<Light>(Light::Kind::lamp, lamp.color);
    light.range = lamp.range;
    light.halo = lamp.halo;
    light.night_only = true;
  }
}

// The whole model goes to the chunk of its position, even where it reaches over the edge, so a
// chunk's meshes can extend beyond its square.
void SceneryBuilder::place(const Model& model, const Pose& pose, float scale) {
  chunk_at(pose.position).add(model, pose.position, pose.heading, scale);
}

void SceneryBuilder::erect(const Model& model, Vec2 front, float heading) {
  place(model, front, heading);
  const Pose pose{on_land(front), heading};
  for (const auto& box : model.solids) {
    // Turning a size can make parts of it negative, hence abs(): a box of {4, 3, 10} turned a
    // quarter about Y counts as {10, 3, 4}.
    const Vec3 size = glm::abs(box.rotation * box.size);
    // footprint() measures backwards from a front, so the box's centre first moves forward by half
    // its depth.
    claim(footprint(pose.moved(box.centre + z_axis * size.z / 2.f), on_map(size)));
  }
}

// Rounds the number of pieces up, then stretches them to fit: 36 m gives 2 pieces of 18 m, with
// their middles at 1/4 and 3/4 of the way. The model is made once for all pieces. The ends must
// differ, or there would be no pieces to divide by.
void SceneryBuilder::run(Vec2 from, Vec2 to, const std::function<Model(float)>& make) {
  const float pieces = std::ceil(glm::distance(from, to) / 20);
  const Model piece = make(glm::distance(from, to) / pieces);
  // Pieces are made along X while a heading points along Z, hence the quarter turn.
  for (float i = 0.5f; i < pieces; ++i) {
    place(piece, glm::mix(from, to, i / pieces), heading_of({to.x - from.x, 0, to.y - from.y}) - 90);
  }
}

bool SceneryBuilder::is_free(Rect land) const {
  constexpr float leeway = 0.1f;
  // Shrinks the land a little, so that plots which merely share an edge do not block each other.
  land = grown(land, -leeway);
  if (std::any_of(claims_.begin(), claims_.end(), [&](const Rect& claim) { return claim.overlaps(land); }))
    return false;
  const Vec2 half{land.width / 2, land.height / 2};
  return std::none_of(roads.roads().begin(), roads.roads().end(), [&](const RoadGraph::Road& road) {
    const Vec2 from = on_map(roads.junctions()[size_t(road.from)]), to = on_map(roads.junctions()[size_t(road.to)]);
    const float reach = road.width / 2 + (road.kind == RoadGraph::Kind::street ? pavement_width : 0);
    // The last test measures to the road's endless line, so this one first rules out land beyond
    // the road's ends.
    if (!grown(spanning(glm::min(from, to), glm::max(from, to)), reach).overlaps(land)) return false;
    const Vec2 across = glm::normalize(Vec2{to.y - from.y, from.x - to.x});
    // Compares the distance from the road's middle line with half the road plus the land's own
    // reach in that direction. For a square with half-sides of 1.9 that reach is 1.9 beside a road
    // along an axis, but 2.7 beside a diagonal one.
    return std::abs(glm::dot(land.centre() - from, across)) < reach + glm::dot(half, glm::abs(across));
  });
}

void SceneryBuilder::plant(Rect area, float spacing, std::span<const TreeKind> kinds, float scale) {
  static const Model blooms[] = {flowers(palette::white), flowers(palette::yellow), flowers(palette::pink)};
  // Tries one tree and one smaller plant in each cell of a grid. Plants claim nothing, so they
  // keep clear of claims and roads but not of each other. Both spots are drawn even on taken land,
  // the other draws only on free land, so a new claim changes the draws that follow.
  for (float x = area.x; x < area.max().x; x += spacing) {
    for (float z = area.y; z < area.max().y; z += spacing) {
      const auto spot = [&] {
        // Braces evaluate from left to right, so these two draws keep a fixed order.
        return Vec2{x, z} + Vec2{random.between(0.1f, 0.9f), random.between(0.1f, 0.9f)} * spacing;
      };
      if (const Vec2 point = spot(); is_free(point, 2)) {
        const Model& chosen = tree(random.pick(kinds));
        const float size = scale * random.between(0.85f, 1.35f);
        place(chosen, point, random.between(0, 360), size);
      }
      if (const Vec2 point = spot(); is_free(point, 1)) {
        const Model& chosen = random.one_in(2) ? bush() : random.pick(blooms);
        place(chosen, point, random.between(0, 360), scale);
      }
    }
  }
}

// Makes the chunk on first use. A std::map does not move its entries, so the reference stays valid
// while more squares are added.
Model& SceneryBuilder::chunk_at(Vec3 point) { return chunks_[square_of(point, chunk_size)]; }

MeshKit& SceneryBuilder::ground_at(Vec3 point) { return ground_[square_of(point, ground_chunk_size)]; }

MeshKit& SceneryBuilder::land_detail_at(Vec3 point) { return land_[square_of(point, land_chunk_size)].fine; }

void SceneryBuilder::pave(Rect area, float y, Color color, float slab) {
  const Vec2 size{area.width, area.height};
  const Vec3 middle{area.centre().x, y, area.centre().y};
  ground_at(middle).tile(middle, size, color);
  if (slab <= 0) return;
  // Rounds to whole slabs and stretches them to fill the area: 8 by 11.5 m at slab 3 gives 3 by 4
  // slabs of 2.67 by 2.88 m.
  const glm::ivec2 count = glm::round(size / slab);
  const Vec2 step = size / Vec2{count};
  for (int row = 0; row < count.y; ++row) {
    // Lays only every other slab, shifted by one in odd rows; the base tile shows through as the
    // other colour.
    for (int column = row % 2; column < count.x; column += 2) {
      const Vec2 centre = area.min() + (Vec2{column, row} + 0.5f) * step;
      // Lifted slightly, so that the slabs do not flicker against the base tile.
      const Vec3 at{centre.x, y + 0.006f, centre.y};
      chunk_at(at).trim.tile(at, step, color.shaded(random.between(0.93f, 0.97f)));
    }
  }
}

void SceneryBuilder::lay_land(Rect area, float facet, const std::function<Color(Vec3)>& color_at,
                              std::span<const Rect> laid) {
  // A cell has to lie within a single rectangle; one that two rectangles cover only together is
  // still laid.
  const auto is_hidden = [&](Rect cell) {
    return std::any_of(laid.begin(), laid.end(), [&](const Rect& ground) {
      return cell.x >= ground.x && cell.y >= ground.y && cell.max().x <= ground.max().x &&
             cell.max().y <= ground.max().y;
    });
  };
  const auto cover = [&](float size, float sink, auto kit_at) {
    for (float x = area.x; x < area.max().x; x += size) {
      for (float z = area.y; z < area.max().y; z += size) {
        // Cells at the far edges are cut to the area: 100 m in cells of 30 ends with one of 10.
        const Rect cell{x, z, std::min(size, area.max().x - x), std::min(size, area.max().y - z)};
        if (is_hidden(cell)) continue;
        const auto corner = [&](Vec2 point) { return on_land(point) - y_axis * sink; };
        const Vec3 low = corner(cell.min()), high = corner(cell.max());
        const Vec3 left = corner({x, cell.max().y}), right = corner({cell.max().x, z});
        MeshKit& kit = kit_at(low);
        // Both triangles run the same way round, so that both face up.
        kit.face({low, left, high}, color_at((low + left + high) / 3.f));
        kit.face({low, high, right}, color_at((low + high + right) / 3.f));
      }
    }
  };
  if (facet >= coarse_facet) {
    cover(facet, 0, [this](Vec3 point) -> MeshKit& { return ground_at(point); });
    return;
  }
  cover(facet, 0, [this](Vec3 point) -> MeshKit& { return land_detail_at(point); });
  cover(2 * facet, coarse_land_sink,
        [this](Vec3 point) -> MeshKit& { return land_[square_of(point, land_chunk_size)].coarse; });
}

// Uses the builder up: each chunk's solids are moved out and its kits let go before the next is
// merged. Lamps and occluders go into lists for the whole world instead of staying with their
// chunk.
Scenery SceneryBuilder::finish() {
  Scenery scenery;
  for (auto& [square, model] : chunks_) {
    const auto [close, distant] = close_and_distant(model);
    scenery.chunks.push_back({close, distant, model.trim.finish(), model.letters.finish(), std::move(model.solids)});
    scenery.lamps.insert(scenery.lamps.end(), model.lamps.begin(), model.lamps.end());
    scenery.occluders.insert(scenery.occluders.end(), model.occluders.begin(), model.occluders.end());
    model = {};
  }
  for (auto& [square, kit] : ground_) scenery.ground.push_back(kit.finish());
  for (auto& [square, kits] : land_) {
    const auto [fine, coarse] = MeshKit::finish_alike(kits.fine, kits.coarse);
    scenery.land.push_back({fine, coarse});
  }
  land_.clear();
  scenery.water = water.finish();
  return scenery;
}

// For a front that faces along X, a size of {8, 11.5} covers 11.5 along X and 8 along Z. At a
// slanting heading the result is the upright rectangle around the turned one.
Rect footprint(const Pose& front, Vec2 size) {
  const Vec2 centre = on_map(front.point(-z_axis * size.y / 2.f)), along = glm::abs(on_map(front.forward()));
  const Vec2 half = (along * size.y + Vec2{along.y, along.x} * size.x) / 2.f;
  return spanning(centre - half, centre + half);
}

// Remembers how far it got, so repeated or smaller counts do nothing, and a count beyond the last
// stage is cut to it.
const Scenery& StagedScenery::after(size_t count) {
  while (done_ < std::min(count, stages_.size())) {
    stages_[done_++](builder_);
    if (done_ == stages_.size()) scenery_ = builder_.finish();
  }
  return scenery_;
}

// Each step asks for the first `count` stages, not for one alone, so the third step also does the
// second if that was left out. The steps keep `this`, so the object must stay in place as long as
// they may run.
std::vector<SceneRecipe::Step> StagedScenery::preparations() {
  std::vector<SceneRecipe::Step> steps;
  for (size_t count = 1; count <= stages_.size(); ++count) steps.push_back([this, count] { after(count); });
  return steps;
}

}  // namespace content
