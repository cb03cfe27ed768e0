/*
 * Sends fingers, keys and keyboard text into the interface and checks what the controls make of
 * them, and what gets painted. Touch points are given in interface units, turned into pixels by
 * finger and handed over one frame at a time, so each event is dealt with before the next. Buttons
 * made by add_button write their presses, releases and clicks into one diary, whose text shows
 * both the events and their order. The fixture's canvas holds most of the controls, and the last
 * test hangs a second one on a car.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/levers.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Phase = FingerEvent::Phase;

class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest() { canvas.add<Canvas>(); }

  Button& add_button(const std::string& name, Vec2 position) {
    Button& button = canvas.add_child(name, {position, 0}).add<Button>(Vec2{2});
    // The name is captured by copy, because the callbacks run after the caller's string may be
    // gone.
    button.on_press.add([=, this] { diary += name + " down, "; });
    button.on_release.add([=, this] { diary += name + " up, "; });
    button.on_click.add([=, this] { diary += name + " click, "; });
    return button;
  }
  void finger(Phase phase, int id, Vec2 point) {
    input().report_finger(phase, id, input().screen().to_pixel(point));
    run_frames(1);
  }
  void tap(Vec2 point) {
    finger(Phase::down, 0, point);
    finger(Phase::up, 0, point);
  }

  // This initialiser runs after the base fixture is built and before the constructor's body, which
  // needs the object to add the Canvas to.
  Object& canvas = spawn("Canvas");
  std::string diary;
};

TEST_F(InterfaceTest, EachFingerBelongsToTheControlItFirstTouched) {
  add_button("left", {-4, 0});
  add_button("right", {4, 0});
  finger(Phase::down, 0, {-4, 0});
  finger(Phase::down, 1, {4, 0});
  // Finger 0 ends on the right button but still belongs to the left one, which gets its release
  // without a click. The right button stays held by finger 1 and clicks when that lifts.
  finger(Phase::move, 0, {4, 0});
  finger(Phase::up, 0, {4, 0});
  finger(Phase::up, 1, {4, 0});
  EXPECT_EQ(diary, "left down, right down, left up, right up, right click, ");
}

TEST_F(InterfaceTest, AControlThatIsHiddenWhileHeldIsReleasedAndTakesNoMoreTouches) {
  const std::function<void(Button&)> ways_to_hide[] = {[](Button& b) { b.object().set_local_scale(0); },
                                                       [](Button& b) { b.object().set_active(false); },
                                                       [](Button& b) { b.set_enabled(false); }};
  for (const auto& hide : ways_to_hide) {
    diary.clear();
    // Each round adds a new pedal on top of the hidden ones. If one of those still took touches,
    // it would write in the diary too.
    Button& pedal = add_button("pedal", Vec2{0});
    finger(Phase::down, 0, Vec2{0});
    hide(pedal);
    // The release has to come from the hiding itself, since the finger is still down in this
    // frame.
    run_frames(1);
    EXPECT_EQ(diary, "pedal down, pedal up, ");
    finger(Phase::up, 0, Vec2{0});
    tap(Vec2{0});
    EXPECT_EQ(diary, "pedal down, pedal up, ");
  }
}

TEST_F(InterfaceTest, APanelKeepsFingersAndKeysFromWhatIsBehindIt) {
  add_button("go", Vec2{0}).keys = key_up;
  Object& panel = canvas.add_child("panel");
  panel.add<Control>(Vec2{6});
  tap(Vec2{0});
  input().report_key(key_up, true);
  run_frames(2);
  EXPECT_EQ(diary, "");
  // The key has been down all along, so the button takes it up as soon as the panel is gone,
  // without a new press.
  panel.set_active(false);
  run_frames(2);
  EXPECT_EQ(diary, "go down, ");
}

TEST_F(InterfaceTest, AColliderIsDraggedEveryFrameEvenOnceItIsDisabled) {
  struct Handle : Behaviour {
    void on_pointer_drag(Vec2) override {
      object().get<BoxCollider>().set_enabled(false);
      ++drags;
    }
    int drags = 0;
  };
  spawn("camera").add<Camera>();
  Object& crate = spawn("crate", {3, 1, 10});
  crate.add<BoxCollider>(Vec3{1});
  const Handle& handle = crate.add<Handle>();
  run_frames(1);
  tap({-3, 1});
  finger(Phase::down, 0, Camera::main()->to_plane(crate.position()));
  run_frames(4);
  // The frame of the touch counts as one drag and the four after it as the rest, although the
  // finger never moves. The tap beside the crate adds none.
  EXPECT_EQ(handle.drags, 5);
}

TEST_F(InterfaceTest, LeversFollowTheFinger) {
  Object& handle = canvas.add_child("handle");
  const auto& gears = canvas.add_child("gears", {5, 0, 0}).add<Scrollbar>(Vec2{1, 4}, handle, Vec2{0, 1}, Vec2{0, -1});
  tap({5, -0.3f});
  // The tap lands 0.3 below the middle, yet the value is exactly 0.5, so the bar doesn't keep the
  // finger's raw place.
  EXPECT_EQ(gears.value(), 0.5f);

  const auto& wheel = canvas.add_child("wheel").add<SteeringWheel>(Vec2{4}, handle);
  finger(Phase::down, 0, {0, 1.5f});
  finger(Phase::move, 0, {1.5f, 0});
  // From the top of the wheel to its right-hand side is a quarter turn clockwise, hence 90
  // degrees.
  EXPECT_NEAR(wheel.value() * SteeringWheel::full_lock_degrees, 90, 0.1);
  finger(Phase::up, 0, {1.5f, 0});
  run_seconds(0.5f);
  EXPECT_EQ(wheel.value(), 0);
}

TEST_F(InterfaceTest, ATextFieldOpensTheKeyboardAndCountsCharactersNotBytes) {
  TextMesh& label = canvas.add<TextMesh>("", TextStyle{});
  TextField& field = canvas.add_child("field").add<TextField>(Vec2{4, 1}, label);
  field.max_characters = 4;
  tap(Vec2{0});
  EXPECT_TRUE(machine.keyboard_shown);
  input().report_keyboard_text("Café au lait", true);
  run_frames(1);
  // "Café" has four characters but five bytes in UTF-8, so a limit counted in bytes would cut into
  // the last letter.
  EXPECT_EQ(label.text, "Café");
  EXPECT_FALSE(machine.keyboard_shown);
  EXPECT_GT(font::glyph(U'é').box.height, font::glyph('e').box.height);
}

TEST_F(InterfaceTest, AnImageClampsItsFillAClippedSpriteDoesNotAndAnchorsKeepToTheSafeArea) {
  Object& corner = canvas.add_child("corner");
  corner.add<ScreenAnchor>(Vec2{-1, 1});
  auto& image = corner.add<Image>(Vec2{2}, Look{.fill = colors::red});
  auto& clipped = corner.add<ClippedSprite>(Vec2{2}, Look{.fill = colors::red});
  image.set_fill_amount(-0.5f);
  clipped.clip_to_width(-0.5f);
  EXPECT_EQ(image.fill_amount(), 0);
  EXPECT_EQ(clipped.clip.width, -0.5f);
  EXPECT_TRUE(paint_interface().vertices.empty());

  input().set_screen({.width = 1000, .height = 500, .inset_left = 50});
  run_frames(1);
  // The height of 500 pixels spans 10 units, which makes 50 pixels a unit. The left edge is then
  // at -10, and the inset of 50 moves the corner to -9.
  EXPECT_TRUE(is_near(corner.position(), {-9, 5, 0}));
}

TEST_F(InterfaceTest, ACanvasInTheWorldFacesTheCameraShrinksWithDistanceAndTakesNoTouches) {
  spawn("Eye").add<Camera>();  // at the origin, looking along +Z
  Object& car = spawn("Car", {0, 0, 10});
  Object& tag = car.add_child("Canvas", {0, 1, 0});
  tag.add<Canvas>().world_size = 0.5f;
  tag.add_child("Bar").add<Button>(Vec2{2});
  tag.add_child("Back").add<Sprite>(Vec2{2}, Look{.fill = colors::red});
  // The boxes' quads reach a little past the box, so their middle and width are what is compared.
  const auto box = [] {
    const auto& vertices = paint_interface().vertices;
    // The button has no look and only the sprite paints, which makes one quad. Any other count
    // gives an empty box, so the comparisons below fail.
    if (vertices.size() != 4) return Rect{};
    return Rect{vertices[0].position.x, vertices[0].position.y, vertices[2].position.x - vertices[0].position.x,
                vertices[2].position.y - vertices[0].position.y};
  };
  const Vec3 seen = Camera::main()->to_plane({0, 1, 10});
  const Rect near = box();
  EXPECT_TRUE(is_near(Vec3{near.centre(), 0}, Vec3{Vec2{seen}, 0}));

  // The canvas hangs on the car's vertical axis, so the turn changes its direction and not its
  // place.
  car.set_rotation(from_euler({0, 90, 0}));  // the bar keeps facing the camera
  car.set_position({-1, -0.5f, 20});
  const Rect far = box();
  // The distance goes from 10 to 20, so the box is half as wide and half as high.
  EXPECT_NEAR(far.width, near.width / 2, 0.05f);
  EXPECT_NEAR(far.height, near.height / 2, 0.05f);
  EXPECT_TRUE(Control::showing().empty());

  car.set_position({0, 0, -10});
  EXPECT_TRUE(paint_interface().vertices.empty());
}

}  // namespace
}  // namespace engine
