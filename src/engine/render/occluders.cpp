/*
 * Keeps, for each of 1024 directions round an eye, the wall that rises most steeply there, and
 * calls a box hidden only when such walls cover it from side to side. The constructor feeds nearby
 * blocks to add(), which casts one ray for each direction that a block spans; hides() then looks
 * up the directions that the box spans.
 */
#include "engine/render/occluders.h"

namespace engine {

Skyline::Skyline(Vec3 eye) : eye_(eye) {
  constexpr float reach = 150;
  for (const Occluders* occluders : Occluders::all()) {
    if (!occluders->is_live()) continue;
    for (const Occluders::Block& block : occluders->blocks) {
      if (block.top_centre.y > eye.y && flat_distance(block.top_centre, eye) < reach) add(block);
    }
  }
}

bool Skyline::hides(Vec3 centre, Vec3 half_size) const {
  const Vec3 offset = centre - eye_;
  // Flat distance to the nearest point of the box; 0 means that the eye is above, below or in it.
  const float gap = glm::length(flat(glm::max(glm::abs(offset) - half_size, 0.f)));
  if (gap == 0) return false;
  // The steepest the box can look: with its top 10 m up and 40 m off this is 0.25, so each wall
  // must rise more steeply and stand nearer than 40 m.
  const float slope = std::max(0.f, offset.y + half_size.y) / gap;
  const auto [first, last] = directions_round(offset, x_axis * half_size.x, z_axis * half_size.z);
  for (int i = first; i <= last; ++i) {
    const Wall& wall = walls_[size_t(i + directions) % directions];
    if (wall.slope <= slope || wall.distance >= gap) return false;
  }
  return true;
}

std::pair<int, int> Skyline::directions_round(Vec3 centre, Vec3 half_x, Vec3 half_z) {
  const float middle = heading_of(centre);
  float left = 0, right = 0;
  for (const Vec3 corner : {half_x + half_z, half_x - half_z, -half_x + half_z, -half_x - half_z}) {
    const float turn = turn_between(middle, heading_of(centre + corner));
    left = std::min(left, turn);
    right = std::max(right, turn);
  }
  // Rounded outwards to take in the edges. Ten degrees either side of heading 0 gives -29 to 29;
  // the callers wrap -29 to 995.
  return {int(std::floor((middle + left) * directions / 360)), int(std::ceil((middle + right) * directions / 360))};
}

void Skyline::add(const Occluders::Block& block) {
  const Vec3 offset = block.top_centre - eye_, forward = direction_of(block.heading), right = right_of(forward);
  const auto in_block = [&](Vec3 vector) { return Vec2{glm::dot(vector, right), glm::dot(vector, forward)}; };
  const Vec2 half = block.size / 2.f, low = in_block(offset) - half, high = in_block(offset) + half;
  const auto [first, last] = directions_round(offset, right * half.x, forward * half.y);
  for (int i = first; i <= last; ++i) {
    const Vec2 sight = in_block(direction_of(360 * float(i) / directions)) + 1e-6f;  // Never 0.

    // The ray is inside between its later entry and its earlier exit. Straight at a block 20 m
    // deep and centred 50 m ahead, it enters at 40 and leaves at 60.
    const Vec2 entries = glm::min(low / sight, high / sight), exits = glm::max(low / sight, high / sight);
    const float distance = std::max(entries.x, entries.y);
    if (distance <= 1 || distance > std::min(exits.x, exits.y)) continue;
    Wall& wall = walls_[size_t(i + directions) % directions];
    if (offset.y / distance > wall.slope) wall = {offset.y / distance, distance};
  }
}

}  // namespace engine
