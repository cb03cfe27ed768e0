#include "controllers/roads/road_graph.h"

namespace controllers {

int RoadGraph::add_junction(Vec3 position) {
  junctions_.push_back(position);
  roads_at_.emplace_back();
  return int(junctions_.size()) - 1;
}

int RoadGraph::add_road(int from, int to, float width, Kind kind) {
  const int road = int(roads_.size());
  roads_.push_back({from, to, width, kind});
  for (const int end : {from, to}) roads_at_[size_t(end)].push_back(road);
  return road;
}

RoadGraph::Nearest RoadGraph::nearest(Vec3 position, bool footpaths_count) const {
  Nearest best{-1, position, std::numeric_limits<float>::max()};
  for (size_t i = 0; i < roads_.size(); ++i) {
    if (roads_[i].kind == Kind::footpath && !footpaths_count) continue;
    const Vec3 from = junctions_[size_t(roads_[i].from)], along = junctions_[size_t(roads_[i].to)] - from;
    const Vec3 point = from + along * clamp01(glm::dot(position - from, along) / glm::dot(along, along));
    const float distance = glm::distance(position, point);
    if (distance < best.distance) best = {int(i), point, distance};
  }
  return best;
}

}  // namespace controllers
