/*
 * Draws small scenes into an offscreen picture and judges the renderer by single pixels and by its
 * draw statistics. The fixture owns the display and one camera. A test spawns objects, has the
 * scene drawn and one pixel read back, then changes the scene and reads again, so a value meant
 * for comparison must be taken before the next change. The particle test at the end draws nothing
 * and steps frames instead.
 */
#include "content/art/mesh_kit.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluders.h"
#include "engine/render/particles.h"
#include "engine/render/sky.h"
#include "playtest/offscreen_display.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RendererTest : public EngineTest {
 protected:
  RendererTest() { input().set_screen({.width = 160, .height = 100}); }

  // Unlit by default, so that a pixel shows the box's own colour and the strict limits of is_red
  // and is_green can hold.
  static Object& add_box(Vec3 position, Color color, Vec3 size = Vec3{2}, Shading shading = Shading::unlit) {
    content::MeshKit kit;
    kit.box(Vec3{0}, size, color);
    return spawn("Box", position).add<MeshRenderer>(kit.finish(), Material{.shading = shading}).object();
  }

  Rgba8 drawn_at(Vec2 plane_point, const InterfacePicture& interface = {}) {
    display.draw(interface);
    // The y is negated so that a positive y in a test means up in the picture that is read back.
    const Vec2 pixel = input().screen().to_pixel({plane_point.x, -plane_point.y});
    return display.renderer().read_pixels().at(int(pixel.x), int(pixel.y));
  }
  static bool is_red(Rgba8 color) { return color.r > 240 && color.g < 10; }
  static bool is_green(Rgba8 color) { return color.g > 240 && color.r < 10; }

  playtest::OffscreenDisplay display{{}};
  Camera& camera = spawn("Camera").add<Camera>();
};

TEST_F(RendererTest, ShowsXToTheRightAndYUpAndHidesWhatIsScaledToNothing) {
  Object& box = add_box({3, 3, 10}, colors::red);
  EXPECT_TRUE(is_red(drawn_at({3, 3})));
  EXPECT_FALSE(is_red(drawn_at({-3, 3})));
  EXPECT_FALSE(is_red(drawn_at({3, -3})));
  // One zero axis is enough. Flattened to a sheet at y = 3, the box could still be seen from
  // below, yet nothing of it may be drawn.
  box.set_local_scale({1, 0, 1});
  EXPECT_FALSE(is_red(drawn_at({3, 3})));
}

TEST_F(RendererTest, ShowsTheFrontOfAFaceAlsoWhenItIsMirrored) {
  content::MeshKit kit;
  kit.plate(Vec3{0}, Vec2{2}, colors::red);
  Object& plate = spawn("Plate", {0, 0, 5});
  plate.add<MeshRenderer>(kit.finish(), Material{.shading = Shading::unlit});
  EXPECT_FALSE(is_red(drawn_at({0, 0})));
  // The plate has no depth, so this scale moves none of its corners. Only the handedness of its
  // transform changes, and the renderer has to take that into account when it decides which side
  // is the front.
  plate.set_local_scale({1, 1, -1});
  EXPECT_TRUE(is_red(drawn_at({0, 0})));
}

TEST_F(RendererTest, TheDeepestCameraIsSeenAndAnOverlayLeavesThePictureBelowIt) {
  add_box({-3, 0, 10}, colors::red);
  add_box({1003, 0, 10}, colors::green);
  // The cameras stand 1000 apart, so each sees only its own box: red to the left of the first,
  // green to the right of the second. A pixel therefore tells whose picture is on the screen.
  Camera& second = spawn("Second", {1000, 0, 0}).add<Camera>();
  const struct {
    int depth;
    bool overlay, first_seen, second_seen;
  } cases[] = {{-1, false, true, false}, {1, false, false, true}, {1, true, true, true}, {-1, true, true, false}};
  for (const auto& each : cases) {
    second.depth = each.depth;
    second.overlay = each.overlay;
    EXPECT_EQ(is_red(drawn_at({-3, 0})), each.first_seen);
    EXPECT_EQ(is_green(drawn_at({3, 0})), each.second_seen);
  }
}

TEST_F(RendererTest, ShadowsDarkenTheGroundAndLampsLightItAtNight) {
  camera.object().set_position({0, 6, -6});
  camera.object().look_at(Vec3{0});
  // Two units high and centred at y = -1, the ground has its top at y = 0, where the camera looks.
  // Its grey leaves room to become brighter.
  add_box({0, -1, 0}, colors::white.shaded(0.6f), {40, 2, 40}, Shading::lit);
  const int open = drawn_at({0, 0}).r;
  // Placed 15 units from the origin towards the sun, the box throws its shadow on the very point
  // that is measured.
  add_box(Sky{}.towards_sun * 15.f, colors::white, Vec3{4}, Shading::lit);
  const int shaded = drawn_at({0, 0}).r;
  EXPECT_LT(shaded, open - 30);

  Light& sun = spawn("Sun").add<Light>(Light::Kind::sun);
  sun.shadows = Light::Shadows::none;
  EXPECT_NEAR(drawn_at({0, 0}).r, open, 1);

  sun.set_enabled(false);
  spawn("Lamp", {0, 4, 0}).add<Light>();
  EXPECT_NEAR(drawn_at({0, 0}).r, shaded, 1);
  spawn("Sky").add<Skybox>(Sky{.night_glow = 1});
  EXPECT_GT(drawn_at({0, 0}).r, shaded + 30);
}

TEST_F(RendererTest, SmallMeshesShareADrawCall) {
  add_box({0, 0, 20}, colors::red);
  display.draw();
  const Renderer::Statistics one = display.renderer().statistics();
  for (int i = 0; i < 50; ++i) add_box({i % 5, 0, 20}, colors::green);
  // Far behind the camera, this box may add nothing. The 50 others add 12 triangles each, for the
  // view and for the shadows: 1200.
  add_box({0, 0, -300}, colors::green);
  display.draw();
  EXPECT_EQ(display.renderer().statistics().draw_calls, one.draw_calls);
  EXPECT_EQ(display.renderer().statistics().triangles, one.triangles + 50 * 12 * 2) << "once more for the shadows";
}

TEST_F(RendererTest, LeavesOutOnlyWhatIsWhollyBehindAnOccluder) {
  spawn("Wall").add<Occluders>(std::vector<Occluders::Block>{{{0, 4, 20}, {2, 12}, 90}});
  // Without shadows a box hidden from the camera is not drawn for its shadow either, so the
  // triangle count tells whether it was left out.
  spawn("Sun").add<Light>(Light::Kind::sun).shadows = Light::Shadows::none;
  display.draw();
  const int without_box = display.renderer().statistics().triangles;
  Object& box = add_box(Vec3{0}, colors::red);
  // The results fit a wall that ends at y = 4 and x = 6 on either side, at z = 20. Seen from the
  // origin it covers twice that at z = 40, so a box centred at x = 12 sticks out by half.
  const std::pair<Vec3, bool> cases[] = {{{0, 0, 40}, false}, {{9, 5, 40}, false}, {{0, 0, 15}, true},
                                         {{0, 8, 40}, true},  {{12, 0, 40}, true}, {{-12, 0, 40}, true}};
  for (const auto& [position, drawn] : cases) {
    box.set_position(position);
    display.draw();
    EXPECT_EQ(display.renderer().statistics().triangles > without_box, drawn) << position.x << " " << position.y;
  }
}

TEST_F(RendererTest, APhotographShowsUpInARoundedInterfaceBox) {
  Object& box = add_box({0, 0, 3}, colors::red, {20, 20, 1});
  InterfacePicture card;
  card.batches = {{photograph(camera, 16, 16), 1}};
  // The photograph was taken while the box was active. With the box gone, red on the screen can
  // only come from the photograph.
  box.set_active(false);
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    // The second value maps the corners from -1..1 to texture coordinates 0..1.
    card.vertices.push_back(
        {corner * 3.f, corner / 2.f + 0.5f, corner * 3.f, Vec2{3}, 2, 0, 0, InterfaceVertex::textured_box, {}});
  }
  EXPECT_TRUE(is_red(drawn_at({2.7f, 0}, card)));
  // This point lies within the square, which reaches to 3, but outside its rounded corner.
  EXPECT_FALSE(is_red(drawn_at({2.7f, 2.7f}, card)));
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstStaysBehindItsEmitterAndDiesOut) {
  auto& puff = spawn("Puff").add<ParticleSystem>(ParticleSettings{.rate = 0, .burst = 12, .duration = 0.1f});
  run_frames(1);
  // The burst has already left at the origin, so its particles must not move along with the
  // emitter.
  puff.object().set_position({100, 0, 0});
  run_seconds(0.5f);
  EXPECT_FALSE(puff.playing());
  ASSERT_EQ(puff.particles().size(), 12u);
  EXPECT_TRUE(is_near(puff.particles()[0].position, {0, 0.5f, 0}, 0.2f));
  run_seconds(0.6f);
  EXPECT_TRUE(puff.particles().empty());
}

}  // namespace
}  // namespace engine
