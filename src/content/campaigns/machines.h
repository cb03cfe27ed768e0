#pragma once

#include "content/campaigns/stage.h"
#include "content/hud/machine_controls.h"
#include "controllers/camera/follow_camera.h"

/// The work machines of the building site, for a campaign to place. Each drives as the other vehicles do, under a
/// camera that keeps its works in view, and has keys that move its joints while they are held.
namespace content {

struct Machine {
  Object& vehicle;
  Object& keys;        ///< The handle of its keys, at scale 0 until the level shows them.
  ui::NextKey& coach;  ///< Says which key pulses; a site or a mission gives it its rule.
};

/// High and far enough back to see the machine's works over its cab, and the road over a crane's jib.
controllers::Framing works_framing(VehicleKind kind);

Machine add_digger(Stage& stage, const Pose& pose);
Machine add_excavator(Stage& stage, const Pose& pose);
Machine add_forklift(Stage& stage, const Pose& pose);
Machine add_crane(Stage& stage, const Pose& pose);
Machine add_loader(Stage& stage, const Pose& pose);

/// What the dump truck hands the level over to once it has tipped its load.
struct NextVehicle {
  Object& vehicle;  ///< Parked, and switched off until then.
  Object& camera;   ///< Its follow camera, switched off.
  /// The goals of the next stage, switched on by the hand-over; spares will do.
  ObjectRef goal, second_goal;
};
/// The dump truck with a load of soil; its key tips the load and hands over to `next`.
Machine add_dump_truck(Stage& stage, const Pose& pose, const NextVehicle& next);

/// Where a machine stands to work. Its work is laid out round it there, and its keys pulse only while it stands there.
struct WorkSpot {
  static constexpr float reach = 1.2f, turn = 6;  ///< Metres and degrees that it may stand off the spot.

  Pose pose;

  bool holds(const Object& machine) const;
  /// Puts the machine on the spot while `lay_out` runs, and back where it was.
  template <class LayOut>
  void lay_out_round(Object& machine, LayOut lay_out) const;
};

/// The heaps behind the digger, round its backhoe, and the dump place at its side, where the pile grows. With three
/// heaps the third load completes the level; with five, the fifth.
void add_dig_site(Stage& stage, const Machine& digger, int heaps, const WorkSpot& spot);

/// The crusher's hopper and a pile of rocks beside it, within reach of the excavator's grab. The twentieth rock in
/// the hopper completes the level.
Object& add_crusher(Stage& stage, const Machine& excavator, int rocks, const WorkSpot& spot);

template <class LayOut>
void WorkSpot::lay_out_round(Object& machine, LayOut lay_out) const {
  const Vec3 position = machine.position(), euler = machine.unwrapped_euler();
  machine.set_position(pose.position);
  machine.set_local_euler({0, pose.heading, 0});
  lay_out();
  machine.set_position(position);
  machine.set_local_euler(euler);
}

}  // namespace content
