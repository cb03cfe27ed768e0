/*
 * Makes filler objects for unused slots, and anchors that cancel out a fixed local pose.
 */
#include "content/worlds/scene_parts.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace content {

Object& spare(std::string name) { return spawn(std::move(name)).add<Rigidbody>().object(); }

Slots spare_slots(int count) { return {count, spare()}; }

Object& add_anchor_for(Object& parent, const game::LocalPose& fixed, const Pose& wanted) {
  // The yaw comes off first, because the shift back is measured along the anchor's own axes.
  const Pose turned{wanted.position, wanted.heading - fixed.yaw};
  return add_child_at(parent, "Anchor", turned.moved(-fixed.position));
}

}  // namespace content
