/*
 * Compares the touches of one step with those of the step before and tells both sides what began,
 * lasts or ended. Solid contacts come from Bullet's manifolds through gather_collisions(), and
 * other touches can be put in through touches(). report() then sorts the list, sends the calls
 * through the dispatcher and keeps the list for the next comparison. Handlers run in the middle of
 * this, so forget() blanks touches and leaves the lists' size and order alone.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/body.h"
#include "engine/scene/dispatcher.h"

namespace engine::physics {
namespace {

/// Solids nearer than this touch, so that a resting contact does not flicker.
constexpr float touching_distance = 0.02f;

// Pairs the handler and method for overlaps with those for collisions, so that announce() serves
// all three phases.
struct Phase {
  Handler trigger_handler;
  void (Behaviour::*on_trigger)(Collider&);
  Handler collision_handler;
  void (Behaviour::*on_collision)(const Collision&);
};

constexpr Phase entering{Handler::trigger_enter, &Behaviour::on_trigger_enter, Handler::collision_enter,
                         &Behaviour::on_collision_enter};
constexpr Phase staying{Handler::trigger_stay, &Behaviour::on_trigger_stay, Handler::collision_stay,
                        &Behaviour::on_collision_stay};
constexpr Phase leaving{Handler::trigger_exit, &Behaviour::on_trigger_exit, Handler::collision_exit,
                        &Behaviour::on_collision_exit};

Object& carrier_of(const Collider& collider) {
  const Rigidbody* body = collider.body();
  return body ? body->object() : collider.object();
}

template <class Param, class Argument>
void tell(const Collider& collider, Handler handler, void (Behaviour::*method)(Param), Argument& argument) {
  // Looked up before the first handler runs, since that handler may change what the collider
  // belongs to.
  Object& carrier = carrier_of(collider);
  dispatcher().notify(collider.object(), handler, method, argument);
  if (&carrier != &collider.object()) dispatcher().notify(carrier, handler, method, argument);
}

void announce(Touch& touch, const Phase& phase) {
  // Blanked by forget(), perhaps by a handler earlier in this same report.
  if (!touch.first) return;
  Collider &first = *touch.first, &second = *touch.second;
  if (touch.is_overlap) {
    tell(first, phase.trigger_handler, phase.on_trigger, second);
    tell(second, phase.trigger_handler, phase.on_trigger, first);
    return;
  }
  // Taking the points out leaves the touch without any, which is why an exit, announced from the
  // previous step's list, has none.
  Collision seen_by_first{second, carrier_of(second), touch.relative_velocity, std::exchange(touch.points, {})};
  tell(first, phase.collision_handler, phase.on_collision, seen_by_first);
  // The second side sees the same contact mirrored: velocity and normals change sign, and the
  // points are reused once the first side has been told.
  Collision seen_by_second{first, carrier_of(first), -touch.relative_velocity, std::move(seen_by_first.points)};
  for (Collision::Point& point : seen_by_second.points) point.normal = -point.normal;
  tell(second, phase.collision_handler, phase.on_collision, seen_by_second);
}

/// One of the two things that a manifold is about.
struct Side {
  // The user pointer is a Proxy for static and kinematic objects and a Body for dynamic ones,
  // where the child index picks the collider.
  Side(const btCollisionObject& object, int child) {
    if (object.isStaticOrKinematicObject()) {
      proxy = static_cast<const Proxy*>(object.getUserPointer());
      velocity = from_bullet(proxy->stand_in.getLinearVelocity());
    } else {
      const auto& body = *static_cast<const Body*>(object.getUserPointer());
      proxy = &body.part_of_child(child);
      velocity = body.velocity_before_step;
    }
  }

  const Proxy* proxy;
  Vec3 velocity;
};

}  // namespace

void Contacts::gather_collisions(Simulation& simulation) {
  simulation.for_each_manifold([&](const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      // The distance is negative when the shapes penetrate, so those contacts pass too.
      if (point.getDistance() > touching_distance) continue;
      Side first(*manifold.getBody0(), point.m_index0), second(*manifold.getBody1(), point.m_index1);
      if (!first.proxy->announced || !second.proxy->announced) continue;
      Vec3 normal = from_bullet(point.m_normalWorldOnB);
      // The lower id goes first, so a pair has one key whichever way Bullet lists it: 7 and 3
      // become (3, 7). Bullet's normal points away from the second body, so it turns round with
      // the swap.
      if (first.proxy->id > second.proxy->id) {
        std::swap(first, second);
        normal = -normal;
      }
      const std::pair ids(first.proxy->id, second.proxy->id);
      // Points of one manifold arrive in a row, so a search from the back soon finds their touch.
      const auto known = std::find_if(touches_.rbegin(), touches_.rend(), [&](Touch& t) { return t.ids == ids; });
      Touch& touch = known != touches_.rend() ? *known : touches_.emplace_back(*first.proxy, *second.proxy);
      touch.relative_velocity = second.velocity - first.velocity;
      touch.points.push_back({from_bullet(point.getPositionWorldOnB()), normal});
    }
  });
}

void Contacts::report() {
  const auto by_ids = [](const Touch& a, const Touch& b) { return a.ids < b.ids; };
  const auto is_among = [&](const std::vector<Touch>& list, const Touch& touch) {
    return std::binary_search(list.begin(), list.end(), touch, by_ids);
  };
  // The binary searches need both lists sorted; the previous one was sorted in its own report.
  std::sort(touches_.begin(), touches_.end(), by_ids);
  for (Touch& touch : previous_) {
    if (!is_among(touches_, touch)) announce(touch, leaving);
  }
  // If A touches in steps 1 and 2 and B in steps 2 and 3, then A enters, A stays while B enters,
  // and finally A exits while B stays.
  for (Touch& touch : touches_) announce(touch, is_among(previous_, touch) ? staying : entering);
  std::swap(previous_, touches_);
  touches_.clear();
}

// Clearing `first` silences the touch even when the collider is the second. The ids remain, so the
// order that the searches rely on still holds.
void Contacts::forget(const Proxy& proxy) {
  for (std::vector<Touch>* list : {&touches_, &previous_}) {
    for (Touch& touch : *list) {
      if (touch.ids.first == proxy.id || touch.ids.second == proxy.id) touch.first = {};
    }
  }
}

}  // namespace engine::physics
