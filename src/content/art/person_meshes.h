#pragma once

#include "content/art/people.h"

namespace content {

/// The parts of a figure. A limb hangs from its origin; the trunk, with the head, stands over the feet.
struct PersonMeshes {
  static constexpr Vec3 right_shoulder{0.25f, 1.24f, 0}, right_hip{0.105f, 0.76f, 0};

  MeshPtr trunk, arm, leg;
};

/// Made once for each look.
PersonMeshes person_meshes(const PersonLook& look);

}  // namespace content
