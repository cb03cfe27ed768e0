/*
 * Finds a route over the floor by an A* search on a grid, then thins the cells to a few corners
 * and spaces points evenly between them. Blocked areas are grown by the clearance, so the cart can
 * be treated as a single point throughout. The search tests cell centres, while the thinning
 * samples whole lines with the same test. Map points use x and y for the world's x and z, and the
 * points returned lie at height 0.
 */
#include "content/campaigns/market/hall_ways.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace content {
namespace {

Rect grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

std::vector<Vec3> evenly(const std::vector<Vec2>& corners) {
  std::vector<Vec3> points;
  for (size_t i = 1; i < corners.size(); ++i) {
    // Rounding up keeps gaps to 1.2 at most: a stretch of 3 gets 3 steps of 1. Equal corners still
    // get one step, which avoids dividing by zero.
    const int steps = std::max(1, int(std::ceil(glm::distance(corners[i - 1], corners[i]) / 1.2f)));
    // Later stretches skip step 0, since the stretch before has already added that corner.
    for (int step = i == 1 ? 0 : 1; step <= steps; ++step) {
      const Vec2 point = glm::mix(corners[i - 1], corners[i], float(step) / float(steps));
      points.push_back({point.x, 0, point.y});
    }
  }
  return points;
}

}  // namespace

bool HallWays::is_free(Vec2 point, const std::vector<Rect>& also) const {
  if (!floor_.contains(point)) return false;
  const auto clear_of = [&](const Rect& area) { return !grown(area, clearance).contains(point); };
  return std::all_of(blocked_.begin(), blocked_.end(), clear_of) && std::all_of(also.begin(), also.end(), clear_of);
}

bool HallWays::is_clear(Vec2 from, Vec2 to, const std::vector<Rect>& also) const {
  const int steps = std::max(1, int(glm::distance(from, to) / (cell / 2)));
  for (int step = 0; step <= steps; ++step)
    if (!is_free(glm::mix(from, to, float(step) / float(steps)), also)) return false;
  return true;
}

// A search over a grid of cells, then the corners that can see each other are joined.
std::vector<Vec3> HallWays::way(Vec3 from3, Vec3 to3, const std::vector<Rect>& also) const {
  const Vec2 from{from3.x, from3.z}, to{to3.x, to3.z};
  const int columns = int(floor_.width / cell) + 1, rows = int(floor_.height / cell) + 1;
  const auto cell_of = [&](Vec2 point) {
    // Rounds to the nearest centre, and column 0 is centred on the floor's edge: 1.3 in from it
    // gives column 3, centred at 1.5. Points off the floor go to the nearest edge cell.
    const int column = std::clamp(int((point.x - floor_.x) / cell + 0.5f), 0, columns - 1);
    const int row = std::clamp(int((point.y - floor_.y) / cell + 0.5f), 0, rows - 1);
    return row * columns + column;
  };
  const auto centre_of = [&](int index) {
    return Vec2{floor_.x + float(index % columns) * cell, floor_.y + float(index / columns) * cell};
  };
  const int start = cell_of(from), goal = cell_of(to);
  std::vector<float> cost(size_t(columns * rows), 1e9f);
  std::vector<int> came_from(cost.size(), -1);
  using Entry = std::pair<float, int>;
  // The smallest sum of cost so far and straight distance left comes out first. A cell can be
  // queued twice; the later visit finds nothing cheaper and changes nothing.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[size_t(start)] = 0;
  open.push({glm::distance(from, to), start});
  while (!open.empty()) {
    const int here = open.top().second;
    open.pop();
    if (here == goal) break;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const int column = here % columns + dx, row = here / columns + dy;
      if (column < 0 || row < 0 || column >= columns || row >= rows) continue;
      const int next = row * columns + column;
      // The ends may lie close to a shelf, as a spot beside one does.
      if (next != goal && !is_free(centre_of(next), also)) continue;
      const float step = cost[size_t(here)] + cell * (dx != 0 && dy != 0 ? 1.414f : 1.f);
      if (step >= cost[size_t(next)]) continue;
      cost[size_t(next)] = step;
      came_from[size_t(next)] = here;
      open.push({step + glm::distance(centre_of(next), to), next});
    }
  }
  // Also taken when both ends share a cell, as the goal then has no predecessor.
  if (came_from[size_t(goal)] < 0) return evenly({from, to});

  // Traced back from the goal, with the exact ends in place of their cells' centres.
  std::vector<Vec2> cells{to};
  for (int at = came_from[size_t(goal)]; at >= 0 && at != start; at = came_from[size_t(at)])
    cells.push_back(centre_of(at));
  cells.push_back(from);
  std::reverse(cells.begin(), cells.end());
  std::vector<Vec2> corners{from};
  for (size_t i = 1; i < cells.size(); ++i) {
    const bool last = i + 1 == cells.size();
    // A cell becomes a corner only when the one after it can't be seen from the last corner.
    if (last || !is_clear(corners.back(), cells[i + 1], also)) corners.push_back(cells[i]);
  }
  return evenly(corners);
}

}  // namespace content
