#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/render/mesh.h"

/// The simulation's insides. Nothing outside this folder includes them.
namespace engine::physics {

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform to_bullet(Vec3 position, Quat q) {
  return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, to_bullet(position)};
}
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat from_bullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline bool overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

/// Bullet's world with its parts. Bodies that it does not move itself get their velocity and bounds from us.
class Simulation {
 public:
  Simulation();

  void add(btRigidBody& body);
  /// Also takes out the constraints that hold it, and disables them to say so.
  void remove(btRigidBody& body);
  /// The two bodies do not collide with each other.
  void add(btTypedConstraint& constraint) { world_.addConstraint(&constraint, true); }
  void remove(btTypedConstraint& constraint) { world_.removeConstraint(&constraint); }
  /// Puts a body somewhere else without moving it through the space between.
  void place(btRigidBody& body, const btTransform& pose);
  /// Wakes the bodies that rest against this one.
  void wake_neighbours(const btRigidBody& body);
  void step(float seconds) { world_.stepSimulation(seconds, 0); }

  bool intersect(const btCollisionShape& a, const btCollisionShape& b, const btTransform& b_in_a);
  template <class Visit>
  void for_each_manifold(Visit visit) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) visit(*dispatcher_.getManifoldByIndexInternal(i));
  }

 private:
  struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
  };

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  DynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine::physics
