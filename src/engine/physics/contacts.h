#pragma once

#include "engine/physics/proxy.h"

namespace engine::physics {

/// Two colliders that overlap or touch in one step. If just one is a trigger, it is the first.
struct Touch {
  Touch(const Proxy& first, const Proxy& second)
      : ids(first.id, second.id), first(first.collider), second(second.collider), is_overlap(first.is_trigger) {}

  std::pair<uint64_t, uint64_t> ids;
  Ref<Collider> first, second;
  bool is_overlap;
  // As the first sees them:
  Vec3 relative_velocity{0};
  std::vector<Collision::Point> points;
};

/// Turns each step's touches into calls of the enter, stay and exit handlers.
class Contacts {
 public:
  /// Where a step's touches are gathered, in any order.
  std::vector<Touch>& touches() { return touches_; }
  void gather_collisions(Simulation& simulation);
  void report();
  /// Ends a collider's contacts without an exit, also in the middle of a report.
  void forget(const Proxy& proxy);

 private:
  std::vector<Touch> touches_, previous_;
};

}  // namespace engine::physics
