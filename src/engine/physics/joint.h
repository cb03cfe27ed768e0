#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
namespace physics {
class Link;
}

/// Holds a point of its object's Rigidbody to a point of another body's, leaving both free to turn about it, as a tow
/// hitch does. The two do not collide with each other. It holds only while both bodies are dynamic and live; when one
/// of them is made kinematic it lets go, and once both move again it takes hold and draws the two points together.
class BallJoint final : public Component {
 public:
  BallJoint();
  ~BallJoint() override;

  ObjectRef connected;       ///< Has a Rigidbody.
  Vec3 anchor{0};            ///< In the object's space.
  Vec3 connected_anchor{0};  ///< In the connected object's space.

  /// Whether it holds the two bodies together at this moment.
  bool is_holding() const;

  /// For the physics folder only.
  physics::Link& link() const { return *link_; }

 private:
  void liveness_changed() override;

  std::unique_ptr<physics::Link> link_;
};

}  // namespace engine
