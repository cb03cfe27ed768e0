#pragma once

#include "content/worlds/world.h"

namespace content {

/// A few people who travel together. The same party looks the same when it gets on and when it gets off.
struct Party {
  int first_look;
  bool children;
};

struct Boarding {
  Object& group;   ///< Queues at the stop, and files into the bus when its clip is played.
  Object& camera;  ///< Watches the door; switched off, and within the group.
};
Boarding add_boarding(Object& parent, Object& bus, const Pose& stop, const Party& party);

/// A group, switched off, that steps out of the bus under its own camera when it is switched on.
Object& add_alighting(Object& parent, Object& bus, const Party& party);

}  // namespace content
