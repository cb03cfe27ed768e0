/*
 * Keeps a list of pairs of proxies that are close enough to meet, with the trigger first, and
 * turns it into touches on each search. A proxy whose bounds have left its surroundings loses its
 * pairs and has them collected anew; while it stays within them the list stands. The exact test
 * then runs only for pairs with a changed member.
 */
#include "engine/physics/overlaps.h"

#include "engine/physics/shape_queries.h"

namespace engine::physics {
namespace {

constexpr Vec3 room_to_move{2, 0.4f, 2};
// Its minimum lies above its maximum, so it contains no ordinary bounds and overlaps none. A proxy
// given these surroundings is collected afresh by the next search.
constexpr Bounds nowhere{Vec3{1e30f}, Vec3{-1e30f}};

bool contains(const Bounds& outer, const Bounds& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

bool can_meet(const Proxy& a, const Proxy& b) {
  return (a.is_trigger || b.is_trigger) && (a.mobile || b.mobile) && &a.object != &b.object &&
         !(a.body && a.body == b.body);
}

/// Whether something may come to touch `fixed` without leaving its surroundings.
bool within_reach(const Proxy& proxy, const Proxy& fixed) {
  return fixed.mobile || may_reach(*fixed.shape, fixed.pose(), proxy.surroundings);
}

bool intersect(const Proxy& a, const Proxy& b, Simulation& simulation) {
  return overlap(a.bounds, b.bounds) && intersect(*b.shape, *a.shape, b.pose().inverseTimes(a.pose()), simulation);
}

}  // namespace

void Overlaps::forget(const Proxy& proxy) {
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.trigger == &proxy || pair.other == &proxy; });
}

void Overlaps::reconsider(Proxy& proxy) {
  proxy.surroundings = nowhere;
  proxy.changed = true;
}

void Overlaps::find(const Proxies& proxies, Simulation& simulation, std::vector<Touch>& touches) {
  for (const auto& proxy : proxies) {
    if (proxy->changed && !contains(proxy->surroundings, proxy->bounds)) collect_neighbours(*proxy, proxies);
  }
  for (Pair& pair : pairs_) {
    if (pair.trigger->changed || pair.other->changed) {
      pair.overlapping = intersect(*pair.trigger, *pair.other, simulation);
    }
    // The stored result counts even when nothing moved, so a lasting overlap is reported by each
    // search, and one found before both were announced is reported once they are.
    if (pair.overlapping && pair.trigger->announced && pair.other->announced) {
      touches.emplace_back(*pair.trigger, *pair.other);
    }
  }
  for (const auto& proxy : proxies) proxy->changed = false;
}

void Overlaps::collect_neighbours(Proxy& proxy, const Proxies& proxies) {
  // Dropping the old pairs first keeps a pair from being listed twice when both of its members are
  // collected in one search.
  forget(proxy);
  if (!proxy.shape) return;
  const Vec3 room = proxy.mobile ? room_to_move : Vec3{0};
  proxy.surroundings = {proxy.bounds.min - room, proxy.bounds.max + room};
  for (const auto& other : proxies) {
    if (!overlap(proxy.surroundings, other->surroundings) || !can_meet(proxy, *other)) continue;
    if (!within_reach(proxy, *other) || !within_reach(*other, proxy)) continue;
    // Between two triggers the lower id leads, whichever was collected: of 3 and 7, 3 is the
    // pair's trigger both times.
    const bool leads = proxy.is_trigger && (!other->is_trigger || proxy.id < other->id);
    pairs_.push_back(leads ? Pair{&proxy, other.get()} : Pair{other.get(), &proxy});
  }
}

}  // namespace engine::physics
