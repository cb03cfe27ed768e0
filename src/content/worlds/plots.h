#pragma once

#include "content/art/buildings.h"
#include "content/worlds/scenery.h"

/// Fills the land along streets. Each function leaves out the plots that are already taken.
namespace content {

/// The edge of some land. For someone going from `from` to `to`, the street is on the left and the land on the right.
struct Frontage {
  Vec2 from, to;

  float length() const { return glm::distance(from, to); }
  /// Facing the street, `along` metres from the start and `back` metres into the land.
  Pose pose(float along, float back = 0) const;
};

/// A place's name as signs show it.
std::u32string in_capitals(std::string_view name);

/// The north, south, east and west edges of a block.
std::array<Frontage, 4> frontages_of(Rect block);

/// Homes with gardens on all four sides of a block.
void line_with_homes(SceneryBuilder& builder, Rect block);
void line_with_homes(SceneryBuilder& builder, const Frontage& frontage);

/// Hands out trades in turn, so that neighbouring shops differ.
class ShopRows {
 public:
  explicit ShopRows(SceneryBuilder& builder) : builder_(builder) {}

  /// `walls` get shop fronts; a side wall only where the row ends at a corner of its frontage.
  void line(const Frontage& frontage, unsigned walls = front_wall);
  void line(Rect block);

 private:
  SceneryBuilder& builder_;
  size_t next_trade_ = 0;
};

/// An open yard of asphalt.
void lay_yard(SceneryBuilder& builder, Rect yard);
/// A row of parking bays that open towards the frontage's street side.
void paint_bays(SceneryBuilder& builder, const Frontage& row, Vec2 bay);

/// A shelter and a painted bay at each stop, and the pumps.
void furnish_places(SceneryBuilder& builder, const WorldPlan& plan);
/// Lamps, and now and then a bench, bin or hydrant, at the back of every pavement.
void furnish_streets(SceneryBuilder& builder, const WorldPlan& plan);

}  // namespace content
