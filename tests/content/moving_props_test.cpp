/*
 * Checks that at_local() gives a moving prop the local position its component expects without
 * shifting it in the world.
 */
#include "content/worlds/moving_props.h"

#include "support/engine_test.h"

namespace content {
namespace {

using MovingProps = EngineTest;

TEST_F(MovingProps, APropGivenTheLocalPlaceThatItsComponentExpectsStaysWhereItHangs) {
  const Vec3 local{2.46f, -0.452f, 1.514f};
  // An offset that was not turned with the prop would still pass at heading 0; the other headings
  // show it up.
  for (const float heading : {0.f, 30.f, 90.f, 200.f}) {
    Object& prop = add_moving_prop(spawn("Props"), "Churn", {{10, 2, -5}, heading}, std::make_shared<Mesh>(), 0);
    const Vec3 hung = prop.position();
    at_local(prop, local);
    EXPECT_TRUE(is_near(prop.position(), hung)) << heading;
    EXPECT_TRUE(is_near(prop.local_position(), local)) << heading;
  }
}

}  // namespace
}  // namespace content
