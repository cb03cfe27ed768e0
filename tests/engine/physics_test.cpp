/*
 * Checks contacts, triggers, forces, joints and rays, mostly with objects placed so that the
 * result can be worked out by hand. The helpers of the fixture make boxes, trigger zones and
 * bodies without gravity, and a Witness on an object writes down the events that reach it. Tests
 * move objects and run frames before they read a log, since contacts are found as the simulation
 * runs. The last two tests cast rays at meshes and compare the hits with heights computed from the
 * corners of the facets.
 */
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class Witness : public Behaviour {
 public:
  void on_trigger_enter(Collider& other) override { log.push_back("enter " + other.name()); }
  void on_trigger_stay(Collider&) override { ++stays; }
  void on_trigger_exit(Collider& other) override { log.push_back("exit " + other.name()); }
  void on_collision_enter(const Collision& collision) override {
    log.push_back("hit " + collision.collider.name() + " of " + collision.other.name());
    // The values of the latest hit replace those of earlier ones, while the log keeps them all.
    // at(0) throws if a collision comes without points.
    normal = collision.points.at(0).normal;
    relative_velocity = collision.relative_velocity;
  }
  void on_collision_exit(const Collision& collision) override { log.push_back("left " + collision.collider.name()); }

  Log log;
  int stays = 0;
  Vec3 normal{0}, relative_velocity{0};
};

class PhysicsTest : public EngineTest {
 protected:
  static Object& solid(std::string name, Vec3 position, Vec3 size = Vec3{1}) {
    Object& object = spawn(std::move(name), position);
    object.add<BoxCollider>(size);
    return object;
  }
  static Object& zone(std::string name, Vec3 position) {
    Object& object = spawn(std::move(name), position);
    add_trigger<BoxCollider>(object, Vec3{4});
    return object;
  }
  // The slab is 2 thick and centred at -1, so its top is at height 0.
  static Object& ground() { return solid("ground", {0, -1, 0}, {600, 2, 600}); }
  static Rigidbody& floating(Object& object) {
    Rigidbody& body = object.add<Rigidbody>();
    body.use_gravity = false;
    return body;
  }
};

TEST_F(PhysicsTest, ACollisionReachesBothObjectsAndTheBodyOfAChildCollider) {
  Witness& floor = ground().add<Witness>();
  // The parent is turned and set aside, so the test also covers a body whose world place differs
  // from its local one.
  Object& crate = spawn("anchor", {10, 0, 0}, {0, 90, 0}).add_child("crate", {0, 3, 0});
  crate.add<Rigidbody>().centre_of_mass = {0, -0.7f, 0};
  crate.add_child("lid").add<BoxCollider>(Vec3{0.5f});
  Object& foot = crate.add_child("foot", {0, -1, 0});
  foot.add<BoxCollider>(Vec3{1});
  Witness &whole = crate.add<Witness>(), &part = foot.add<Witness>();
  run_seconds(4);

  // The foot's centre is 1 below the crate's and its box reaches 0.5 further, so the crate rests
  // at 1.5.
  EXPECT_TRUE(is_near(crate.position(), {10, 1.5f, 0}, 0.05f));
  EXPECT_EQ(floor.log.at(0), "hit foot of crate");
  EXPECT_EQ(whole.log.at(0), "hit ground of ground");
  EXPECT_EQ(part.log, whole.log);
  // Each side gets the normal that points towards itself, up for the crate and down for the floor.
  EXPECT_TRUE(is_near(whole.normal, y_axis));
  EXPECT_TRUE(is_near(floor.normal, -y_axis));
  // The crate falls from 3 to 1.5, and the square root of 2 * 9.81 * 1.5 is about 5.4.
  EXPECT_NEAR(whole.relative_velocity.y, 5.4f, 0.3f);

  crate.set_position({0, 50, 0});
  run_frames(1);
  EXPECT_EQ(floor.log.back(), "left foot");
  EXPECT_NEAR(crate.position().y, 50, 0.1f);
}

TEST_F(PhysicsTest, WhateverMovesMeetsTriggers) {
  Witness& witness = zone("zone", Vec3{0}).add<Witness>();
  solid("scenery", Vec3{0});
  zone("neighbour", {1, 0, 0});
  Object &dynamic = solid("dynamic", {20, 0, 0}), &kinematic = solid("kinematic", {30, 0, 0});
  floating(dynamic);
  floating(kinematic).set_kinematic(true);
  for (Object* visitor : {&dynamic, &kinematic, &solid("moved", {40, 0, 0}), &zone("trigger", {50, 0, 0})}) {
    run_frames(1);
    witness.log.clear();
    const Vec3 home = visitor->position();
    // The zone reaches to z = 2. A box of 1 centred at 2.2 starts at 1.7, so it overlaps by 0.3.
    visitor->set_position({0, 0, 2.2f});
    run_frames(2);
    visitor->set_position(home);
    run_frames(1);
    EXPECT_EQ(witness.log, (Log{"enter " + visitor->name(), "exit " + visitor->name()}));
  }
  // The count isn't cleared between visitors, unlike the log. Four visitors with three stays each
  // make 12, so the scenery and the neighbour, which overlap the zone all the time, have added
  // nothing.
  EXPECT_EQ(witness.stays, 4 * 3);
}

TEST_F(PhysicsTest, AMovingTriggerMeetsTheBoxesOfASetAndNotTheGapsBetweenThem) {
  spawn("fence").add<BoxSetCollider>(std::vector<BoxSetCollider::Box>{{.centre = {0, 0, 10}}, {.centre = {0, 0, 30}}});
  Object& probe = spawn("probe");
  add_trigger<SphereCollider>(probe, 1.f);
  floating(probe).set_velocity({0, 0, 10});
  Witness& witness = probe.add<Witness>();
  run_seconds(3);
  // The probe travels 30 m in the 3 s and ends at the second box. Bounds drawn round the whole set
  // would give one enter and no exit between them.
  EXPECT_EQ(witness.log, (Log{"enter fence", "exit fence", "enter fence"}));
}

TEST_F(PhysicsTest, TriggersGoByShapesAndNotByTheirBounds) {
  struct Case {
    std::function<void(Object&)> give_shape;
    // This is how far the surface lies from the centre along the 45 degree line: the corner of a
    // box of 1 is at the root of 0.5, about 0.71, and round shapes reach out by their radius.
    float reach;  ///< Towards the trigger.
  };
  const Case cases[] = {
      {[](Object& object) { object.add<BoxCollider>(Vec3{1}); }, std::sqrt(0.5f)},
      {[](Object& object) { object.add<SphereCollider>(0.5f); }, 0.5f},
      {[](Object& object) { object.add<CapsuleCollider>(0.3f, 2.f); }, 0.3f},
  };
  Object &diamond = zone("diamond", Vec3{0}), &globe = spawn("globe", {50, 0, 0});
  // Turned by 45 degrees, the box shows the visitor a flat side 2 from its centre, while its
  // upright bounds stretch well beyond that side.
  diamond.set_local_euler({0, 45, 0});
  add_trigger<SphereCollider>(globe, 2.f);
  for (const Object* trigger : {&diamond, &globe}) {
    for (const Case& shape : cases) {
      Object& visitor = spawn("visitor");
      shape.give_shape(visitor);
      floating(visitor).set_kinematic(true);
      const Witness& witness = visitor.add<Witness>();
      // The gap outside has to come first, because the log isn't cleared: it must still be empty
      // there and hold one entry after the overlap. For the box at the diamond the distances are
      // about 2.76 and 2.66.
      for (const float gap : {0.05f, -0.05f}) {
        visitor.set_position(trigger->position() + direction_of(45) * (2 + shape.reach + gap));
        run_frames(1);
        EXPECT_EQ(witness.log.size(), gap < 0 ? 1u : 0u) << trigger->name() << ' ' << shape.reach;
      }
      visitor.destroy();
    }
  }
}

TEST_F(PhysicsTest, FreezingKeepsAContactAndVanishingEndsItWithoutAnExit) {
  Object &stop = zone("stop", Vec3{0}), &bus = solid("bus", Vec3{0});
  Rigidbody& body = floating(bus);
  Witness& witness = bus.add<Witness>();
  body.set_velocity({0, 0, 1});
  for (const bool frozen : {false, true, false}) {
    body.set_kinematic(frozen);
    run_frames(2);
  }
  EXPECT_EQ(witness.log, Log{"enter stop"});
  // Freezing has wiped the velocity, and letting the body go again doesn't bring it back.
  EXPECT_EQ(body.velocity(), Vec3{0});

  stop.set_active(false);
  run_frames(2);
  stop.set_active(true);
  run_frames(2);
  stop.destroy();
  run_frames(2);
  // The second enter comes from the zone's return. Neither switching it off nor destroying it
  // wrote an exit, so code that counts on an exit after each enter must handle this itself.
  EXPECT_EQ(witness.log, (Log{"enter stop", "enter stop"}));
}

TEST_F(PhysicsTest, ATriggerSwitchedOnByAContactStillGetsItsEnter) {
  struct Relay : Behaviour {
    void on_trigger_enter(Collider&) override {
      // The set of active objects changes while the contact is being handed out. The bus then
      // stands in the second zone without having moved, and an enter must come all the same.
      object().set_active(false);
      next->set_active(true);
    }
    ObjectRef next;
  };
  Object& second = zone("second", Vec3{0});
  Witness& witness = second.add<Witness>();
  second.set_active(false);
  zone("first", Vec3{0}).add<Relay>().next = second;
  floating(solid("bus", Vec3{0}));
  run_frames(3);
  EXPECT_EQ(witness.log, Log{"enter bus"});
}

TEST_F(PhysicsTest, ForcesFollowMassAndTheTimeScale) {
  Object& ball = solid("ball", Vec3{0});
  Rigidbody& body = floating(ball);
  body.mass = 2;
  body.add_force({100, 0, 0});
  for (const float scale : {1.f, 0.f, 0.25f}) {
    game_clock().set_time_scale(scale);
    run_seconds(1);
  }
  // The scaled time is 1 + 0 + 0.25 = 1.25 s, so the ball goes at a steady 1 m/s. That fits a
  // force of 100 on a mass of 2 acting for a single step of 0.02 s.
  EXPECT_TRUE(is_near(ball.position(), {1.25f, 0, 0}));
}

TEST_F(PhysicsTest, AMovedColliderWakesAndPushesAndASleeperFallsWhenItsSupportGoes) {
  Object &floor = ground(), &crate = solid("crate", {0, 0.5f, 0}), &plough = solid("plough", {0, 0.5f, -3});
  crate.add<Rigidbody>();
  run_seconds(4);
  for (int frame = 0; frame < 60; ++frame) {
    // The plough has no body and is moved by hand, 60 times 0.1 to z = 3. Its front is then at
    // 3.5, which puts the centre of the crate at about 4.
    plough.translate({0, 0, 0.1f});
    run_frames(1);
  }
  EXPECT_GT(crate.position().z, 3.9f);
  run_seconds(5);
  floor.set_active(false);
  // A free fall of one second covers about 4.9 m, so the limit of -3 fails a crate that is slow to
  // wake.
  run_seconds(1);
  EXPECT_LT(crate.position().y, -3);
}

TEST_F(PhysicsTest, AJointTowsAtItsPointsLetsGoOfAKinematicBodyAndTakesHoldAgain) {
  Object &tractor = solid("tractor", Vec3{0}), &cart = solid("cart", {0, 0, -2.5f});
  Rigidbody& pulling = floating(tractor);
  floating(cart);
  auto& hitch = cart.add<BallJoint>();
  hitch.connected = tractor;
  // The anchors are in each object's own space and both lie at z = -1.25 in the world, so the
  // joint starts without a gap.
  hitch.anchor = {0, 0, 1.25f};
  hitch.connected_anchor = {0, 0, -1.25f};
  const auto gap = [&] { return glm::distance(cart.to_world(hitch.anchor), tractor.to_world(hitch.connected_anchor)); };

  pulling.set_velocity({3, 0, 0});
  run_seconds(2);
  EXPECT_TRUE(hitch.is_holding());
  EXPECT_LT(gap(), 0.05f);
  EXPECT_GT(cart.position().x, 1.5f);

  // Held still, the tractor lets the cart roll on alone; freed, it takes hold again and draws the cart back.
  pulling.set_kinematic(true);
  cart.get<Rigidbody>().set_velocity({0, 0, -1});
  run_seconds(1);
  EXPECT_FALSE(hitch.is_holding());
  // The cart rolls at 1 m/s for one second, so the gap grows to about 1.
  EXPECT_GT(gap(), 0.8f);
  pulling.set_kinematic(false);
  run_frames(1);
  EXPECT_TRUE(hitch.is_holding());
  pulling.set_velocity({0, 0, 2});
  run_seconds(1);
  EXPECT_LT(gap(), 0.05f);

  tractor.destroy();
  run_frames(2);
  EXPECT_FALSE(hitch.is_holding());
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderThatTheFilterAllows) {
  Mesh slope;
  slope.vertices = {{.position = {-5, 0, -5}}, {.position = {0, 2, 5}}, {.position = {5, 0, -5}}};
  slope.indices = {0, 1, 2};
  ground();
  Object& ramp = spawn("ramp");
  ramp.add<MeshCollider>(std::make_shared<const Mesh>(slope));
  // The scale is set after the collider was added, so the collider has to follow it. The slope is
  // 1 high at its middle, and 2 once scaled.
  ramp.set_local_scale(2);
  const Rigidbody& body = floating(solid("crate", {0, 5, 0}));
  zone("zone", {0, 10, 0});

  const Ray down{{0, 20, 0}, -y_axis};
  // The zone is 4 high around y = 10, so the ray from 20 meets its top at 12. Without triggers the
  // crate is the nearest, and with that body ignored the ray goes on to the ramp at 2, a distance
  // of 18.
  EXPECT_TRUE(is_near(raycast(down, 30, {.triggers = true})->point, {0, 12, 0}));
  EXPECT_EQ(raycast(down, 30)->collider->name(), "crate");
  EXPECT_NEAR(raycast(down, 30, {.ignored_body = &body})->distance, 18, 1e-3f);
  // The ray ends at y = 6, above the crate's top at 5.5, and the zone that it crosses doesn't
  // count by default.
  EXPECT_FALSE(raycast(down, 14));
  ramp.set_local_scale(0);
  run_frames(1);
  EXPECT_TRUE(is_near(raycast(down, 30, {.bodies = false})->point, Vec3{0}));
}

TEST_F(PhysicsTest, RaysFindEveryFacetOfALargeBumpyGround) {
  // Hills of 3 m facets, a scaled copy of them, and the rays of wheels: short, down, a little tilted, some across the
  // squares that the search sorts a large mesh into, and some long ones.
  constexpr int facets = 60;
  constexpr float facet = 3;
  const auto height = [](float x, float z) { return 2 * std::sin(x * 0.13f) * std::cos(z * 0.11f) + 0.05f * x; };
  Mesh hills;
  for (int i = 0; i <= facets; ++i) {
    for (int j = 0; j <= facets; ++j) {
      const float x = float(i) * facet, z = float(j) * facet;
      hills.vertices.push_back({.position = {x, height(x, z), z}});
    }
  }
  for (uint32_t i = 0; i < facets; ++i) {
    for (uint32_t j = 0; j < facets; ++j) {
      // A row holds facets + 1 = 61 vertices. For i = 1 and j = 2 this gives a = 63, b = 64, c =
      // 124 and d = 125, and the square is split along the diagonal from a to d.
      const uint32_t a = i * (facets + 1) + j, b = a + 1, c = a + facets + 1, d = c + 1;
      hills.indices.insert(hills.indices.end(), {a, b, d, a, d, c});
    }
  }
  const auto mesh = std::make_shared<const Mesh>(hills);
  spawn("hills").add<MeshCollider>(mesh);
  Object& stretched = spawn("stretched", {0, 0, 400});
  stretched.add<MeshCollider>(mesh);
  // The height isn't scaled, so the ground at (x, z) keeps its height at (1.5 x, 400 + 0.5 z), and
  // the same function gives the expected value for both meshes.
  stretched.set_local_scale({1.5f, 1, 0.5f});
  run_frames(1);

  // Where a vertical ray meets the facet below it, from the facet's own corners.
  const auto ground_below = [&](float x, float z) {
    const float u = x / facet - std::floor(x / facet), v = z / facet - std::floor(z / facet);
    const float x0 = std::floor(x / facet) * facet, z0 = std::floor(z / facet) * facet;
    const float h00 = height(x0, z0), h10 = height(x0 + facet, z0), h01 = height(x0, z0 + facet),
                h11 = height(x0 + facet, z0 + facet);
    // The choice of side must match the diagonal in the index list, or the heights would be those
    // of other triangles. With u = 0.5 and v = 0.25 the point lies in the one with corners h00,
    // h10 and h11.
    return u > v ? h00 + u * (h10 - h00) + v * (h11 - h10) : h00 + v * (h01 - h00) + u * (h11 - h01);
  };
  // The fixed seed gives the same rays in each run, so a failure can be repeated.
  Random random(3);
  for (int i = 0; i < 3000; ++i) {
    // The margin of 1 from the edge keeps leaning rays over the mesh: over a drop of 1.5 they
    // drift by about 0.45.
    const float x = random.between(1, facets * facet - 1), z = random.between(1, facets * facet - 1);
    const float lean = i % 3 == 0 ? 0 : random.between(-0.3f, 0.3f);
    const float reach = i % 10 == 0 ? 40.f : 4.f;
    const Vec3 start{x, ground_below(x, z) + 1.5f, z};
    const auto hit = raycast({start, glm::normalize(Vec3{lean, -1, lean / 2})}, reach);
    ASSERT_TRUE(hit) << "no ground under (" << x << ", " << z << ")";
    // Only the vertical rays, one in three, meet the ground at a height known beforehand.
    if (lean == 0) {
      EXPECT_NEAR(hit->point.y, ground_below(x, z), 1e-3f) << "at (" << x << ", " << z << ")";
    }
    EXPECT_GT(hit->normal.y, 0.8f);
    EXPECT_NEAR(glm::length(hit->normal), 1, 1e-4f);

    const Vec3 above{x * 1.5f, ground_below(x, z) + 1.5f, 400 + z * 0.5f};
    const auto on_stretched = raycast({above, -y_axis}, reach);
    ASSERT_TRUE(on_stretched);
    EXPECT_NEAR(on_stretched->point.y, ground_below(x, z), 1e-3f);
  }
  // This start lies outside both meshes, so a search that clamps to its outermost squares mustn't
  // report a hit.
  EXPECT_FALSE(raycast({{-5, 10, -5}, -y_axis}, 30));
}

}  // namespace
}  // namespace engine
