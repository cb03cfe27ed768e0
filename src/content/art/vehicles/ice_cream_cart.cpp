/*
 * Assembles a pedalled ice cream cart with a rider, and makes single ice creams. The cart's meshes
 * are built on the first call and shared by all carts, while every ice cream gets a new one.
 * Moving parts are children of "Model", and the clips find them by path, so the names given to the
 * children and those in the tracks have to match. Wheels and frame are tied together by the hub
 * constants, which both `body` and the placing of the wheels read.
 */
#include "content/art/vehicles/ice_cream_cart.h"

#include "content/art/people.h"
#include "content/art/vehicles/fittings.h"
#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace palette;
using Property = Clip::Property;

constexpr float wheel_radius = 0.32f;
constexpr Vec3 rear_hub{0, wheel_radius, -0.85f}, front_hub{0.52f, wheel_radius, 0.6f};
constexpr Color flavours[] = {pink, cream, rgb(0x7a4a2e), mint};

// The origin is the tip of the cone, so callers place it by its point.
void add_cone(MeshKit& kit, Color flavour) {
  kit.lathe(Vec3{0}, {{0, 0}, {0.085f, 0.26f}}, rgb(0xe0a85c), 7);
  kit.ball({0, 0.3f, 0}, Vec3{0.11f}, Paint{flavour, 0.2f, 0.4f}, 8);
  kit.ball({0, 0.42f, 0}, Vec3{0.028f}, glossy(red), 5);
}

MeshPtr spoked_wheel() {
  MeshKit kit;
  // Turns the lathe's axis to run along the axle, across the cart.
  const auto across = kit.at(Vec3{0}, {0, 0, 90});
  const float r = wheel_radius;
  // The profile ends where it began, which gives the rim an inner face as well.
  kit.lathe(Vec3{0}, {{r - 0.06f, -0.03f}, {r, -0.03f}, {r, 0.03f}, {r - 0.06f, 0.03f}, {r - 0.06f, -0.03f}}, charcoal,
            14);
  // Four rods through the hub make eight spokes. They reach 0.27 and the rim begins at 0.26, so
  // their ends are buried in it.
  for (const float heading : {0.f, 45.f, 90.f, 135.f})
    kit.rod(direction_of(heading) * -(r - 0.05f), direction_of(heading) * (r - 0.05f), 0.01f, white, 4);
  kit.rod(y_axis * -0.05f, y_axis * 0.05f, 0.05f, pink);
  return kit.finish();
}

MeshPtr body() {
  MeshKit kit;
  kit.box({0, 0.72f, 0.6f}, {0.9f, 0.66f, 1.05f}, glossy(white), 0.07f);
  kit.box({0, 0.56f, 0.6f}, {0.92f, 0.14f, 1.07f}, glossy(pink), 0.03f);
  kit.box({0, 1.06f, 0.6f}, {0.96f, 0.07f, 1.1f}, glossy(teal), 0.03f);
  kit.mirrored([&] {
    kit.lathe({0.22f, 1.09f, 0.35f}, {{0.16f, 0}, {0.12f, 0.06f}, {0.03f, 0.08f}, {0.03f, 0.12f}, {0, 0.13f}},
              fittings::chrome);
    kit.rod({0.3f, 1.05f, 0.1f}, {0.3f, 1.16f, -0.12f}, 0.02f, fittings::chrome);
    // The tubes start 0.06 to the side, just clear of the wheel's hub, which ends at 0.05, and so
    // pass on either side of the wheel.
    kit.rod(rear_hub + x_axis * 0.06f, {0.03f, 0.72f, -0.58f}, 0.018f, glossy(teal));
    kit.rod(rear_hub + x_axis * 0.06f, {0.03f, 0.32f, -0.35f}, 0.018f, glossy(teal));
    // Squeezed to a fifth of its thickness, the cone becomes a relief on the side of the box.
    const auto badge = kit.at({0.45f, 0.66f, 0.88f}, Vec3{0}, {0.2f, 0.8f, 0.8f});
    add_cone(kit, pink);
  });
  kit.rod({-0.38f, 1.16f, -0.12f}, {0.38f, 1.16f, -0.12f}, 0.025f, charcoal);
  kit.rod({0, 0.32f, -0.35f}, {0, 0.8f, -0.6f}, 0.028f, glossy(teal));
  kit.rod({0, 0.32f, -0.35f}, {0, 0.45f, 0.1f}, 0.032f, glossy(teal));
  kit.box({0, 0.8f, -0.62f}, {0.24f, 0.07f, 0.3f}, wood, 0.03f);
  kit.box({0, 0.68f, -0.95f}, {0.1f, 0.03f, 0.4f}, glossy(teal), 0.01f);
  kit.box({0, 0.66f, -1.16f}, {0.1f, 0.07f, 0.03f}, fittings::tail_lamp);
  kit.ball({0, 0.85f, 1.13f}, {0.08f, 0.08f, 0.04f}, fittings::head_lamp);
  // This frame lasts until the end of the function, so further parts of the body belong above it.
  const auto sign = kit.at({-0.24f, 1.05f, 0.92f}, Vec3{0}, Vec3{1.4f});
  add_cone(kit, pink);
  return kit.finish();
}

MeshPtr parasol() {
  // An even number, so the two colours still alternate where the last panel meets the first.
  constexpr int panels = 10;
  constexpr float radius = 0.72f, rim = 1.02f, top = 1.3f;
  MeshKit kit;
  kit.rod(Vec3{0}, y_axis * (top + 0.08f), 0.018f, white);
  for (int panel = 0; panel < panels; ++panel) {
    const Paint paint{panel % 2 ? pink : white, 0, 0.5f};
    const Vec3 a = direction_of(36 * float(panel)) * radius + y_axis * rim,
               b = direction_of(36 * float(panel + 1)) * radius + y_axis * rim;
    kit.face({y_axis * top, a, b}, paint);
    // The same panel facing down, as the canopy is also seen from below.
    kit.face({y_axis * top, b, a}, paint);
    kit.face({a, a - y_axis * 0.09f, b - y_axis * 0.09f, b}, paint);
  }
  return kit.finish();
}

ClipPtr pedalling() {
  constexpr float seconds = 1;
  const auto turn = [](std::string path) {
    // A full turn ends looking as it began, so the loop does not jump.
    return Clip::Track{std::move(path), Property::euler, {{0, Vec3{0}}, {seconds, x_axis * 360.f}}};
  };
  // The third key repeats the first for the same reason. The legs get the two angles in opposite
  // order, so one is up while the other is down.
  const auto tread = [](std::string path, float first, float second) {
    return Clip::Track{std::move(path),
                       Property::euler,
                       {{0, x_axis * first}, {seconds / 2, x_axis * second}, {seconds, x_axis * first}},
                       true};
  };
  return share({.name = "Pedal",
                .seconds = seconds,
                .loops = true,
                .tracks = {turn("Rear hub"), turn("Left hub"), turn("Right hub"),
                           tread("Person/Body/Left leg", -62, -22), tread("Person/Body/Right leg", -22, -62)}});
}

void add_rider(Object& model) {
  Object& rider = make_person(model, {.top = teal, .bottom = white, .hair = PersonLook::Hair::cap});
  // The person comes with an animation of its own. It is stopped, as the "Pedal" clip on the model
  // moves the legs.
  rider.get<Animation>().stop();
  rider.set_local_position({0, 0.12f, -0.72f});
  rider.set_local_euler({9, 0, 0});
  // Set once: no track in "Pedal" touches the arms, so they stay stretched towards the handlebar.
  for (const char* arm : {"Body/Left arm", "Body/Right arm"}) rider.child(arm).set_local_euler({-68, 0, 0});
}

}  // namespace

void add_ice_cream_cart_model(Object& cart) {
  static const MeshPtr body_mesh = body(), wheel_mesh = spoked_wheel(), parasol_mesh = parasol();
  Object& model = cart.add_child("Model");
  model.add<MeshRenderer>(body_mesh);
  model.add_child("Rear hub", rear_hub).add<MeshRenderer>(wheel_mesh);
  // The track turns the hub and the mesh hangs on its child, so the wheel turns with it.
  model.add_child("Left hub", front_hub * Vec3{-1, 1, 1}).add_child("Plane033").add<MeshRenderer>(wheel_mesh);
  model.add_child("Right hub", front_hub).add_child("Plane034").add<MeshRenderer>(wheel_mesh);
  model.add_child("Parasol", {0.3f, 1.08f, 0.85f}).add<MeshRenderer>(parasol_mesh);
  add_rider(model);
  model.add<Animation>(std::vector{pedalling()}).play();
  // Sits on the cart, not the model, so its path starts with "Model/". Unlike the pedalling it is
  // not started here.
  cart.add<Animation>(std::vector{
      share({.name = "Ice cream Cycle",
             .tracks = {{"Model/Parasol", Property::euler, {{0, Vec3{0}}, {0.5f, {0, 0, 5}}, {1, Vec3{0}}}, true}}})});
}

Object& make_ice_cream(Object& parent, int flavour) {
  MeshKit kit;
  // Numbers beyond the list wrap around: 5 gives the second flavour. The cast makes negative ones
  // large and positive, so -1 gives the last one and the index stays in range.
  add_cone(kit, flavours[size_t(flavour) % std::size(flavours)]);
  return parent.add_child("Ice cream").add<MeshRenderer>(kit.finish()).object();
}

}  // namespace content
