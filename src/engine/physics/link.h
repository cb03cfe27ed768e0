#pragma once

#include "engine/physics/simulation.h"

namespace engine {
class BallJoint;
}

namespace engine::physics {

/// A BallJoint as the simulation sees it: a constraint between two bodies that exists while both are in the world.
class Link {
 public:
  explicit Link(BallJoint& owner) : owner(owner) {}

  /// Makes or drops the constraint to match the two bodies.
  void update(Simulation& simulation);
  void withdraw(Simulation& simulation);
  bool is_holding() const { return constraint_ && constraint_->isEnabled(); }

  BallJoint& owner;

 private:
  std::unique_ptr<btPoint2PointConstraint> constraint_;
};

}  // namespace engine::physics
