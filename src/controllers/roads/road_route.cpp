/*
 * Finds a route through the road graph as a line of points. Each road is treated as two one-way
 * lanes; the lanes that best fit the start and the goal are picked, the cheapest chain between
 * them is searched for, and its corners go to lane_along(), which makes the line. Last, the end of
 * that line is led to the goal itself. The graph is only read, and nothing is kept between calls.
 */
#include <limits>
#include <queue>

#include "controllers/roads/lane.h"
#include "controllers/roads/road_graph.h"

namespace controllers {
namespace {

constexpr float unreached = std::numeric_limits<float>::max();

/// The graph's roads, each in both directions: lane 2n runs along road n and lane 2n + 1 against it.
class Lanes {
 public:
  Lanes(const RoadGraph& graph, const RoadGraph::Traveller& traveller) : graph_(graph), traveller_(traveller) {}

  int count() const { return int(graph_.roads().size()) * 2; }
  const RoadGraph::Road& road(int lane) const { return graph_.roads()[size_t(lane / 2)]; }
  bool is_open(int lane) const { return traveller_.uses_footpaths || road(lane).kind != RoadGraph::Kind::footpath; }
  // Lane 7 is road 3 run against its direction, so it ends at that road's `from`. Flipping the
  // lowest bit gives lane 6, the same road the other way.
  int end_junction(int lane) const { return lane % 2 ? road(lane).from : road(lane).to; }
  Vec3 end(int lane) const { return graph_.junctions()[size_t(end_junction(lane))]; }
  Vec3 start(int lane) const { return end(lane ^ 1); }
  Vec3 direction(int lane) const { return glm::normalize(end(lane) - start(lane)); }
  // The middle of the right half, measured from the centre line: 2 m on a road 8 m wide.
  float offset(int lane) const { return road(lane).width / 4; }
  Vec3 nearest_point(int lane, Vec3 position) const { return nearest_on_segment(start(lane), end(lane), position); }

  /// Driveways count as longer than they are, so that nobody takes a short cut through a yard.
  float cost(int lane, Vec3 from, Vec3 to) const {
    return glm::distance(from, to) * (road(lane).kind == RoadGraph::Kind::driveway ? 3.f : 1.f);
  }

  /// The lane that someone at a position, facing one way, is in.
  int matching(Vec3 position, Vec3 facing) const {
    constexpr float metres_for_facing_across = 9;
    int best = -1;
    float best_mismatch = unreached;
    for (int lane = 0; lane < count(); ++lane) {
      // Facing is weighed in metres: 0 along the lane, 9 across it and 18 against it. A zero
      // `facing` adds 9 to every lane, so that distance alone decides.
      const float mismatch = glm::distance(position, nearest_point(lane, position)) +
                             metres_for_facing_across * (1 - glm::dot(facing, direction(lane)));
      if (is_open(lane) && mismatch < best_mismatch) best = lane, best_mismatch = mismatch;
    }
    return best;
  }

  // The open lanes that leave the junction where this one ends. Turning back on the same road is
  // offered only when there is nothing else, so the result is never empty.
  std::vector<int> following(int lane) const {
    std::vector<int> next;
    for (const int road : graph_.roads_at(end_junction(lane))) {
      const int leaving = road * 2 + (graph_.roads()[size_t(road)].from != end_junction(lane));
      if (road != lane / 2 && is_open(leaving)) next.push_back(leaving);
    }
    if (next.empty()) next.push_back(lane ^ 1);
    return next;
  }

  /// The cheapest chain that leaves `first` and enters a lane for which `is_last` holds, `first` included.
  template <class IsLast>
  std::vector<int> chain(int first, IsLast is_last) const {
    struct Step {
      float cost;
      int lane, previous;
      bool operator<(const Step& other) const {
        // Reversed, because priority_queue keeps the greatest on top and the cheapest step is
        // wanted there. Lane and previous settle ties, which keeps the choice among equal costs
        // repeatable.
        return std::tie(other.cost, other.lane, other.previous) < std::tie(cost, lane, previous);
      }
    };
    constexpr float cost_of_a_corner = 12;
    constexpr int unvisited = -2, none = -1;
    std::vector<int> previous(size_t(count()), unvisited);
    std::priority_queue<Step> open;
    const auto go_on = [&](int lane, float cost, int as_previous) {
      for (const int next : following(lane)) {
        // Going straight on adds nothing, a right angle 12 and turning back 24.
        open.push({cost + cost_of_a_corner * (1 - glm::dot(direction(lane), direction(next))), next, as_previous});
      }
    };
    // `first` is not marked as visited here, so a chain can come round to it again, as when the
    // goal lies behind the start and has to be reached in the same direction.
    for (go_on(first, 0, none); !open.empty();) {
      const Step step = open.top();
      open.pop();
      // A lane can be queued from several others; the entry taken out first is the cheapest, and
      // later ones are dropped.
      if (previous[size_t(step.lane)] != unvisited) continue;
      previous[size_t(step.lane)] = step.previous;
      if (is_last(step.lane)) {
        std::vector<int> lanes;
        for (int lane = step.lane; lane != none; lane = previous[size_t(lane)]) lanes.push_back(lane);
        lanes.push_back(first);
        return {lanes.rbegin(), lanes.rend()};
      }
      go_on(step.lane, step.cost + cost(step.lane, start(step.lane), end(step.lane)), step.lane);
    }
    return {};
  }

 private:
  const RoadGraph& graph_;
  const RoadGraph::Traveller& traveller_;
};

/// Bends the end of a lane over to a goal beside it, or adds the last stretch to one that is further off.
void finish_at(std::vector<Vec3>& line, Vec3 goal) {
  constexpr float pull_in_metres = 16, widest_pull_in = 6;
  if (line.empty() || glm::distance(line.back(), goal) > widest_pull_in) return line.push_back(goal);
  const Vec3 shift = goal - line.back();
  const std::vector<Vec3> lane = line;
  float to_go = 0;
  for (size_t i = line.size() - 1; i > 0 && to_go < pull_in_metres; --i) {
    // The last 4.8 m take the whole shift, so the line ends exactly on the goal; at 10.4 m from
    // the end it is half. Distances come from the unshifted copy, because line[i] has already
    // moved.
    line[i] += shift * glm::smoothstep(0.f, pull_in_metres * 0.7f, pull_in_metres - to_go);
    to_go += glm::distance(lane[i], lane[i - 1]);
  }
}

}  // namespace

std::vector<Vec3> RoadGraph::route(const Pose& start, Vec3 goal, std::optional<float> arrival_heading,
                                   const Traveller& traveller) const {
  const Lanes lanes(*this, traveller);
  const int first = lanes.matching(start.position, start.forward());
  if (first < 0) return {};
  const int last = lanes.matching(goal, arrival_heading ? direction_of(*arrival_heading) : Vec3{0});
  // Without an arrival heading either side of the goal's road will do. Both sides share a centre
  // line and an offset, so the last corner can be built from `last` whichever was reached.
  const auto is_last = [&](int lane) { return lane == last || (!arrival_heading && lane == (last ^ 1)); };

  const bool goal_is_just_ahead = is_last(first) && glm::dot(goal - start.position, lanes.direction(first)) > 0;
  const std::vector<int> chain = goal_is_just_ahead ? std::vector{first} : lanes.chain(first, is_last);
  if (chain.empty()) return {};

  std::vector<LaneCorner> corners;
  for (const int lane : chain) corners.push_back({lanes.start(lane), lanes.offset(lane)});
  corners.front().position = lanes.nearest_point(first, start.position);
  corners.push_back({lanes.nearest_point(last, goal), lanes.offset(last)});
  std::vector<Vec3> line = lane_along(std::move(corners), traveller.turning_radius, false);
  finish_at(line, goal);
  return line;
}

}  // namespace controllers
