#pragma once

#include "engine/base/current.h"
#include "engine/physics/body.h"
#include "engine/physics/link.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/raycast.h"

namespace engine::physics {

/// Keeps the simulation in step with the scene's live colliders and bodies. What arrives is taken in when it is first
/// needed, by which time its fields are set; what leaves is dropped at once.
class World : public Current<World> {
 public:
  void add(Collider& collider) { arrivals_.push_back(&collider); }
  void remove(Collider& collider);
  void add(Body& body);
  void remove(Body& body);
  void add(Link& link) { links_.push_back(&link); }
  void remove(Link& link);
  /// It has been switched between dynamic and kinematic, which stops it dead.
  void kind_changed(Body& body);
  /// Brings one body's shape and place up to date.
  void settle(Body& body);

  void begin_frame();
  void step(float seconds);
  void raycast_each(std::span<const Ray> rays, float max_distance, const RayFilter& filter,
                    std::span<std::optional<RayHit>> hits);

 private:
  void admit_arrivals();
  void read_scene();
  void read_collider(Proxy& proxy);
  void follow(Proxy& proxy);
  /// Gives it its shape, its body and its place in the simulation; `dismantle` takes them away.
  void assemble(Proxy& proxy);
  void dismantle(Proxy& proxy);
  void reassemble_parts(Body& body);

  Simulation simulation_;
  ShapeMaker shapes_;
  Overlaps overlaps_;
  Contacts contacts_;
  std::vector<Collider*> arrivals_;
  Overlaps::Proxies proxies_;  ///< By rising id.
  std::vector<const Proxy*> ray_candidates_;
  std::vector<Link*> links_;
  std::vector<Body*> bodies_;  ///< Ancestors before their descendants.
  uint64_t next_id_ = 0;
  bool bodies_arrived_ = false;
};

}  // namespace engine::physics
