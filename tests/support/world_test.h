#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "content/worlds/world.h"
#include "engine/physics/raycast.h"
#include "support/engine_test.h"

namespace content {

/// One world built into an empty scene, with the checks its scenery tests share.
class WorldTest : public EngineTest {
 protected:
  template <typename Build>
  WorldTest(Build build, const WorldPlan& plan) : plan(plan) {
    build(spawn("World"));
    run_frames(2);
  }

  /// Nothing that `solid` stops stands on the line, from a bumper's height up to that of a bus's roof.
  testing::AssertionResult is_clear(Vec3 from, Vec3 to) const {
    for (const float height : {0.3f, 3.f}) {
      if (const auto hit =
              raycast({from + y_axis * height, glm::normalize(to - from)}, glm::distance(from, to), solid)) {
        return testing::AssertionFailure() << "blocked by " << hit->collider->object().name() << " at (" << hit->point.x
                                           << ", " << hit->point.z << ")";
      }
    }
    return testing::AssertionSuccess();
  }

  /// Calls `check(from, to)` for lines along every road, closer together than the thinnest post, from side to side of
  /// its carriageway and, on a street, of its pavements but for their outer metre.
  template <typename Check>
  void for_each_lane(float pavement_width, Check check) const {
    constexpr float step = 0.24f;  // Metres.
    for (const RoadGraph::Road& road : plan.roads.roads()) {
      const Vec3 from = plan.roads.junctions()[size_t(road.from)], to = plan.roads.junctions()[size_t(road.to)];
      const Vec3 right = right_of(glm::normalize(to - from));
      const float reach = road.width / 2 + (road.kind == RoadGraph::Kind::street ? pavement_width - 1 : 0);
      for (float aside = -reach; aside <= reach; aside += step) check(from + right * aside, to + right * aside);
    }
  }

  /// Every moving prop, with its world matrix now.
  static std::vector<std::pair<const Object*, Mat4>> moving_props() {
    std::vector<std::pair<const Object*, Mat4>> props;
    for (const Object* anchor : find("Moving props")->children()) {
      for (const Object* prop : anchor->children()) props.emplace_back(prop, prop->world_matrix());
    }
    return props;
  }

  const WorldPlan& plan;
  RayFilter solid{.bodies = false};
};

}  // namespace content
