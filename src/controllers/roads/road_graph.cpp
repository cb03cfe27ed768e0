/*
 * Builds a graph of roads between junctions from ways given as points. add_way() turns each point
 * into a junction through junction_at(), which reuses a near one or cuts the road that it lies on,
 * so that ways sharing a point become connected. roads_at_ lists the road indices at each junction
 * and has to change together with roads_.
 */
#include "controllers/roads/road_graph.h"

#include <limits>

#include "controllers/roads/lane.h"

namespace controllers {

void RoadGraph::add_way(const std::vector<Vec3>& points, float width, Kind kind) {
  for (size_t i = 1; i < points.size(); ++i)
    add_road({junction_at(points[i - 1]), junction_at(points[i]), width, kind});
}

int RoadGraph::junction_at(Vec3 position) {
  constexpr float same_spot = 0.25f;
  for (size_t i = 0; i < junctions_.size(); ++i) {
    if (glm::distance(junctions_[i], position) < same_spot) return int(i);
  }
  const int junction = int(junctions_.size());
  junctions_.push_back(position);
  roads_at_.emplace_back();
  if (const Nearest met = nearest(position, true); met.distance < same_spot) {
    // The first half keeps the road's index and its start. The copy is taken before `to` changes,
    // since it still needs the old end.
    Road second_half = roads_[size_t(met.road)];
    second_half.from = roads_[size_t(met.road)].to = junction;
    // The old end now belongs to the second half alone, which add_road() enters there.
    std::erase(roads_at_[size_t(second_half.to)], met.road);
    roads_at_.back().push_back(met.road);
    add_road(second_half);
  }
  return junction;
}

void RoadGraph::add_road(const Road& road) {
  for (const int end : {road.from, road.to}) roads_at_[size_t(end)].push_back(int(roads_.size()));
  roads_.push_back(road);
}

RoadGraph::Nearest RoadGraph::nearest(Vec3 position, bool footpaths_count) const {
  // Without a road to count, the index stays -1 and the distance huge, so test the distance before
  // using the index.
  Nearest best{-1, position, std::numeric_limits<float>::max()};
  for (size_t i = 0; i < roads_.size(); ++i) {
    if (roads_[i].kind == Kind::footpath && !footpaths_count) continue;
    const Vec3 point =
        nearest_on_segment(junctions_[size_t(roads_[i].from)], junctions_[size_t(roads_[i].to)], position);
    const float distance = glm::distance(position, point);
    if (distance < best.distance) best = {int(i), point, distance};
  }
  return best;
}

}  // namespace controllers
