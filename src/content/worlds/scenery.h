#pragma once

#include <functional>
#include <map>
#include <span>

#include "content/art/model.h"
#include "content/art/plants.h"
#include "content/worlds/world.h"

namespace content {

/// All of a world that never moves, merged into a few meshes and one collider for each square of the map.
struct Scenery {
  struct Chunk {
    MeshPtr close, distant, trim, letters;
    std::vector<BoxSetCollider::Box> solids;
  };

  /// Makes the objects; they share the meshes.
  void add_to(Object& root) const;

  /// The land of one square of the ground, and a coarser stand-in for it from afar with the same bounds.
  struct Land {
    MeshPtr fine, coarse;
  };

  std::vector<Chunk> chunks;
  std::vector<MeshPtr> ground;
  std::vector<Land> land;
  MeshPtr water;
  std::vector<Occluders::Block> occluders;
  std::vector<Model::Lamp> lamps;
};

/// Gathers a world's scenery, and remembers which land is taken. Rectangles and two-part points are (x, z).
class SceneryBuilder {
 public:
  using Height = std::function<float(Vec2)>;

  SceneryBuilder(const RoadGraph& roads, float pavement_width, Height land_height)
      : roads(roads), pavement_width(pavement_width), land_height_(std::move(land_height)) {}

  Vec3 on_land(Vec2 point) const { return {point.x, land_height_(point), point.y}; }
  void place(const Model& model, const Pose& pose, float scale = 1);
  void place(const Model& model, Vec2 point, float heading = 0, float scale = 1) {
    place(model, Pose{on_land(point), heading}, scale);
  }
  /// Places a building and claims the land under it.
  void erect(const Model& model, Vec2 front, float heading);
  void erect(const Model& model, const Pose& front) {
    erect(model, {front.position.x, front.position.z}, front.heading);
  }
  /// Lines a straight edge with something that is made to length along X, in pieces short enough to be culled.
  void run(Vec2 from, Vec2 to, const std::function<Model(float length)>& make);

  void claim(Rect land) { claims_.push_back(land); }
  /// Neither claimed nor on a road or pavement.
  bool is_free(Rect land) const;
  bool is_free(Vec2 point, float radius) const {
    return is_free({point.x - radius, point.y - radius, 2 * radius, 2 * radius});
  }
  /// Plants the free land of an area with trees about `spacing` apart, and bushes and flowers between them.
  void plant(Rect area, float spacing, std::span<const TreeKind> kinds, float scale = 1);

  /// The model that takes whatever lies at a point, in world coordinates.
  Model& chunk_at(Vec3 point);
  /// The same for the ground, which is seen from afar and casts no shadow. Build what lies on top first.
  MeshKit& ground_at(Vec3 point);
  /// For what lies flat on the land and is too small to be seen from afar: it is drawn with the land's fine facets.
  MeshKit& land_detail_at(Vec3 point);
  /// Level paving at height `y`, chequered with slabs of that size if it is above 0. It does not claim the land.
  void pave(Rect area, float y, Color color, float slab = 0);
  /// Covers an area with facets of land, but for the facets that lie wholly within ground laid already on top. Land
  /// finer than 20 m facets gets a stand-in of facets twice the size, drawn from afar.
  void lay_land(Rect area, float facet, const std::function<Color(Vec3)>& color_at, std::span<const Rect> laid = {});

  Scenery finish();

  const RoadGraph& roads;
  const float pavement_width;
  MeshKit water;
  /// Never draw from it in two arguments of one call: compilers differ in their order, and so would the worlds.
  Random random{7};

 private:
  using Square = std::pair<int, int>;
  /// A square's land, and its stand-in from afar.
  struct LandKits {
    MeshKit fine, coarse;
  };

  Height land_height_;
  std::map<Square, Model> chunks_;
  std::map<Square, MeshKit> ground_;
  std::map<Square, LandKits> land_;
  std::vector<Rect> claims_;
};

/// The land that a box covers: `size` is its width and its depth behind `front`.
Rect footprint(const Pose& front, Vec2 size);
constexpr Rect grown(Rect area, float margin) {
  return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}
constexpr Vec2 on_map(Vec3 point) { return {point.x, point.z}; }

/// A world's scenery, made by stages of a builder over several frames of a load, once for the life of the process.
/// It is empty until every stage has run.
class StagedScenery {
 public:
  using Stage = void (*)(SceneryBuilder&);

  StagedScenery(SceneryBuilder builder, std::span<const Stage> stages)
      : builder_(std::move(builder)), stages_(stages) {}

  /// Does whichever of the first `count` stages have not been done.
  const Scenery& after(size_t count);
  const Scenery& whole() { return after(stages_.size()); }
  /// One step for each stage.
  std::vector<SceneRecipe::Step> preparations();

 private:
  SceneryBuilder builder_;
  std::span<const Stage> stages_;
  Scenery scenery_;
  size_t done_ = 0;
};

}  // namespace content
