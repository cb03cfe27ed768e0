/*
 * Keeps a Bullet rigid body and a game object in step with each other. rebuild() gathers the solid
 * parts into one compound shape, the read functions bring in changes made to objects,
 * prepare_step() sets up gravity, and write_object() carries the result back. The object's
 * revision number links the two directions: a revision other than the remembered one means that
 * something else has moved the object.
 */
#include "engine/physics/body.h"

namespace engine::physics {
namespace {

constexpr float resting_speed = 0.05f;
/// A part that has shifted less than this has only been touched by rounding.
constexpr float rounding = 2e-3f;

// Two rows of a rotation matrix determine the third, so comparing two is enough.
bool nearly_equal(const btTransform& a, const btTransform& b) {
  const auto near = [](const btVector3& u, const btVector3& v) { return u.distance2(v) < rounding * rounding; };
  return near(a.getOrigin(), b.getOrigin()) && near(a.getBasis()[0], b.getBasis()[0]) &&
         near(a.getBasis()[1], b.getBasis()[1]);
}

}  // namespace

Body::Body(Rigidbody& owner) : owner(owner) {
  // Contacts casts this pointer back to a Body for every object that is neither static nor
  // kinematic.
  motion.setUserPointer(this);
  motion.setFlags(BT_DISABLE_WORLD_GRAVITY);
  motion.setSleepingThresholds(resting_speed, resting_speed);
}

void Body::rebuild(Simulation& simulation) {
  // This also marks the body stale and empties the child list, so the flag is cleared only
  // afterwards.
  withdraw(simulation);
  stale = false;
  if (!is_dynamic()) return;

  revision_ = owner.object().revision();
  motion.setCenterOfMassTransform(object_pose());
  shape_.reset(new btCompoundShape(false));
  for (Proxy* part : parts) {
    if (part->is_trigger || !part->shape) continue;
    const btTransform pose = pose_within(*part);
    const auto add = [&](const btTransform& child_pose, btCollisionShape* child) {
      shape_->addChildShape(child_pose, child);
      // Entries must keep the order of the shape's children, because part_of_child() looks up
      // Bullet's child index here. A set of three boxes adds three entries for the same part.
      children_.push_back({part, pose});
    };
    if (part->shape->isCompound()) {
      auto& set = static_cast<btCompoundShape&>(*part->shape);
      for (int i = 0; i < set.getNumChildShapes(); ++i) add(pose * set.getChildTransform(i), set.getChildShape(i));
    } else {
      add(pose, part->shape.get());
    }
  }

  btVector3 inertia{owner.mass, owner.mass, owner.mass};
  if (!children_.empty()) {
    shape_->createAabbTreeFromChildren();
    shape_->calculateLocalInertia(owner.mass, inertia);
    // A rigid body has one friction and one bounciness, so the first solid child decides for all.
    motion.setFriction(children_[0].part->collider.friction);
    motion.setRestitution(children_[0].part->collider.bounciness);
  }
  motion.setMassProps(owner.mass, inertia);
  motion.updateInertiaTensor();
  motion.setDamping(owner.drag, owner.angular_drag);
  // A frozen axis gets factor 0: freezing X and Z gives (0, 1, 0).
  motion.setAngularFactor(to_bullet(Vec3{glm::not_(owner.frozen_rotation)}));
  motion.setCollisionShape(shape_.get());
  // A body without any collider stays out of the simulation.
  if (parts.empty()) return;
  if (children_.empty()) {
    // With triggers alone it still flies and falls.
    static btEmptyShape nothing;
    motion.setCollisionShape(&nothing);
  }
  simulation.add(motion);
  motion.activate();
}

void Body::withdraw(Simulation& simulation) {
  if (motion.isInWorld()) {
    // Bullet does not move sleeping bodies, so whatever rested on this one would otherwise stay
    // hanging.
    simulation.wake_neighbours(motion);
    simulation.remove(motion);
  }
  children_.clear();
  stale = true;
}

void Body::read_object(Simulation& simulation) {
  if (revision_ == owner.object().revision()) return;
  revision_ = owner.object().revision();
  simulation.place(motion, object_pose());
  motion.activate();
}

void Body::read_part(const Proxy& part) {
  // A collider on the body's own object moves along with it and cannot shift within it.
  if (&part.object == &owner.object()) return;
  for (const Child& child : children_) {
    // Triggers are not among the children, so moving one never forces a rebuild.
    if (child.part == &part) stale |= !nearly_equal(child.part_pose, pose_within(part));
  }
}

void Body::prepare_step() {
  const btVector3 gravity{0, owner.use_gravity ? -Rigidbody::gravity : 0, 0};
  // A sleeping body would not notice that its gravity was switched on or off.
  if (gravity != motion.getGravity()) motion.activate();
  motion.setGravity(gravity);
  // The solver changes velocities on impact, and collision handlers are told the speed from before
  // it.
  velocity_before_step = from_bullet(motion.getLinearVelocity());
}

void Body::write_object() {
  if (!motion.isInWorld() || !motion.isActive()) return;
  Object& object = owner.object();
  const btTransform& pose = motion.getWorldTransform();
  // The simulation tracks the centre of mass, so the object's origin lies back from it. With a
  // centre of (0, 1, 0), scale 2 and an unturned pose at height 5, the object stands at height 3.
  const Vec3 position = from_bullet(pose * to_bullet(-owner.centre_of_mass * object.scale()));
  object.set_position(position);
  object.set_rotation(from_bullet(pose.getRotation()));
  // Taken after both writes, so that read_object() does not mistake them for a move from outside.
  revision_ = object.revision();
}

btTransform Body::object_pose() const {
  return to_bullet(owner.object().to_world(owner.centre_of_mass), owner.object().rotation());
}

btTransform Body::pose_within(const Proxy& part) const {
  return object_pose().inverseTimes(to_bullet(part.object.to_world(part.collider.centre), part.object.rotation()));
}

}  // namespace engine::physics
