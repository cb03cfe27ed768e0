#pragma once

#include "content/art/vehicles/vehicles.h"

/// The moving parts of the work machines. Each joint is an object that turns or slides and carries what lies
/// beyond it. A joint whose rules turn it about another axis than the one it works about hangs below an anchor
/// that turns that axis into place, so that the same numbers work in any model.
namespace content {

/// The backhoe of a digger, at its rear: it slews, its boom rises and falls, its bucket curls.
struct BackhoeParts {
  Object &slew, &boom, &bucket;
  Object& soil;  ///< In the bucket, switched off.
  Object& tip;   ///< Where the bucket's teeth are, for its trigger.
};
BackhoeParts add_backhoe(Object& machine);

/// The loader's arms at its front: the whole works turn, the arms swing up, the bucket tilts.
struct LoaderParts {
  Object &turning, &arms, &bucket;
  Object& soil;
};
LoaderParts add_loader_arms(Object& machine);

/// The forks on the forklift's mast, which slide from 0.1 (on the ground) to 0.2 (a metre up) in their anchor.
Object& add_forks(Object& machine);

/// The excavator's house, boom, stick and grab.
struct ExcavatorParts {
  Object &house, &boom, &stick, &grab;
  Object& jaws;  ///< Where the grab closes, for its collider.
};
ExcavatorParts add_excavator_arm(Object& machine);

/// The crane's jib, which slews about its anchor's X axis, with its hook: the jib's child "Upright/Hook", where a
/// load hangs.
Object& add_crane_jib(Object& machine);

/// The dump truck's bed on its two-stage ram, with its load, and the heap that it tips.
struct TipperParts {
  Object &ram, &bed, &load;
};
TipperParts add_tipper(Object& machine);

/// A heap of soil, whose scale is in thousandths so that it grows in small steps.
Object& add_soil_heap(Object& parent, std::string name, Vec3 position, float radius);
/// A loose rock for the crusher.
MeshPtr rock_mesh(int number);

}  // namespace content
