/*
 * Gives vehicle and walker tests a flat floor and neutral controls, and lets them add box-shaped
 * obstacles.
 */
#pragma once

#include "controllers/car/driver_controls.h"
#include "controllers/character/walker.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace controllers {

/// Level ground at height 0, and nobody's fingers on the controls.
class ProvingGround : public EngineTest {
 protected:
  ProvingGround() { lay_out(); }

  static void lay_out() {
    // The control records are shared, so input left by an earlier test would otherwise carry over.
    driver_controls() = {};
    walker_controls() = {};
    // Centred at -1 and 2 high, so its top lies at 0.
    obstacle({0, -1, 0}, {1000, 2, 1000});
  }
  static Object& obstacle(Vec3 centre, Vec3 size, Vec3 euler = Vec3{0}) {
    Object& object = spawn("Obstacle", centre, euler);
    object.add<BoxSetCollider>(std::vector<BoxSetCollider::Box>{{.size = size}});
    return object;
  }
};

}  // namespace controllers
