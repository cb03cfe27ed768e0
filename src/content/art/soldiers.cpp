/*
 * Dresses the figure that make_person() builds as a soldier, hangs helmet, belts, lamp and rifle
 * on its "Body", and hands its Animation a set of clips. The gear moves with the trunk because it
 * is parented there, while the clips turn the trunk and limbs by path, such as "Body/Right arm",
 * so those paths must match the names of the figure's children. Meshes and clips are built on
 * first use and then shared by all soldiers; the look, the objects and the lamp belong to one
 * soldier.
 */
#include "content/art/soldiers.h"

#include "content/art/mesh_kit.h"
#include "engine/animation/animation.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

constexpr Color gunmetal = rgb(0x34373d), stock_wood = rgb(0x7a4e2d);
/// Red coats and white helmets and belts, so that a soldier stands out from the containers by day, in the rain and
/// under the yard's lamps at night; the belts' tape shines back in the dark.
constexpr Color coat_red = rgb(0xe03a2f), coat_crimson = rgb(0xc8283a), helmet_white = rgb(0xf1efe6);
constexpr Paint belt_tape{helmet_white, 0.2f, 0.8f};
// Shared by helmet, belts and rifle, so that a soldier's gear drops out of view at one distance.
constexpr float draw_distance = 110;
constexpr float head_top = 1.5f;  ///< Where the helmet sits on the trunk.
/// The arms at the port: the rifle slanted across the chest.
constexpr Vec3 port_right_arm{-38, 0, -8}, port_left_arm{-58, 0, 30};

MeshPtr rifle_mesh() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    kit.box({0, 0, 0.1f}, {0.07f, 0.1f, 0.42f}, gunmetal, 0.01f);               // Receiver.
    kit.rod({0, 0.02f, 0.3f}, {0, 0.02f, 0.78f}, 0.018f, glossy(gunmetal), 6);  // Barrel.
    kit.box({0, -0.005f, 0.42f}, {0.06f, 0.06f, 0.3f}, stock_wood, 0.01f);      // Fore-end.
    kit.box({0, -0.1f, 0.12f}, {0.05f, 0.16f, 0.08f}, gunmetal);                // Magazine.
    kit.box({0, -0.04f, -0.25f}, {0.06f, 0.12f, 0.32f}, stock_wood, 0.015f);    // Stock.
    kit.box({0, 0.08f, 0.12f}, {0.03f, 0.04f, 0.12f}, gunmetal);                // Sight.
    return kit.finish();
  }();
  return mesh;
}

MeshPtr helmet_mesh() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    kit.lathe(Vec3{0}, {{0.255f, 0}, {0.262f, 0.05f}, {0.235f, 0.17f}, {0.14f, 0.25f}, {0, 0.27f}},
              glossy(helmet_white), 10, MeshKit::Surface::smooth);
    kit.lathe({0, -0.005f, 0}, {{0.28f, 0}, {0.255f, 0.02f}}, coat_crimson, 10);
    // A lamp on the brow, which gives a soldier away in the dark.
    kit.box({0, 0.1f, 0.245f}, {0.1f, 0.065f, 0.05f}, gunmetal, 0.01f);
    // The lens reaches 0.277 m forward and its casing 0.27 m, so the glow stands 7 mm proud
    // instead of flickering in the same plane.
    kit.box({0, 0.1f, 0.272f}, {0.075f, 0.045f, 0.01f}, glowing(rgb(0xffe7a0)));
    return kit.finish();
  }();
  return mesh;
}

/// Two belts crossed over the chest and the back.
MeshPtr belts_mesh() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    for (const float side : {-1.f, 1.f}) {
      for (const float face : {-1.f, 1.f}) {
        // The frame holds while `belt` is in scope, so it needs a name even though nothing reads
        // it. The two rolls of 32 degrees either way make the cross on each face.
        const auto belt = kit.at({0, 1.05f, face * 0.158f}, {0, 0, side * 32});
        kit.box(Vec3{0}, {0.085f, 0.5f, 0.016f}, belt_tape);
      }
    }
    kit.box({0, 0.84f, 0}, {0.45f, 0.07f, 0.33f}, belt_tape);  // Waist belt.
    return kit.finish();
  }();
  return mesh;
}

// Goes from `from` to `to` at half time and back. The last key repeats the first, so that a
// looping clip has no jump where it starts again.
Clip::Track swing(std::string path, float seconds, Vec3 from, Vec3 to) {
  return {std::move(path), Clip::Property::euler, {{0, from}, {seconds / 2, to}, {seconds, from}}, true};
}
Clip::Track hold(std::string path, Vec3 euler) { return {std::move(path), Clip::Property::euler, {{0, euler}}}; }

// The legs swing in opposition, and the trunk bobs twice a loop: lowest, 0.024 m down, at 0 and t
// / 2 when the legs are widest apart, and highest, 0.016 m up, at the quarters between. At 1.4 m a
// second one loop covers 1.33 m, so the time and the leg angle have to change with the speed or
// the feet slide.
Clip march(std::string name) {
  constexpr float t = 0.95f, legs = 26, bounce = 0.04f;
  return {.name = std::move(name),
          .seconds = t,
          .loops = true,
          .tracks = {hold("Body/Right arm", port_right_arm),
                     hold("Body/Left arm", port_left_arm),
                     swing("Body/Right leg", t, x_axis * -legs, x_axis * legs),
                     swing("Body/Left leg", t, x_axis * legs, x_axis * -legs),
                     swing("Body", t, {3, 4, 0}, {3, -4, 0}),
                     {"Body",
                      Clip::Property::position,
                      {{0, -y_axis * bounce * 0.6f},
                       {t / 4, y_axis * bounce * 0.4f},
                       {t / 2, -y_axis * bounce * 0.6f},
                       {t * 3 / 4, y_axis * bounce * 0.4f},
                       {t, -y_axis * bounce * 0.6f}},
                      true}}};
}

// Keys the legs and the trunk's position at zero as well, the same six channels as march(), so
// that the clip itself says where they belong.
Clip standing(std::string name, Vec3 right_arm, Vec3 left_arm, float seconds, Vec3 sway) {
  return {.name = std::move(name),
          .seconds = seconds,
          .loops = true,
          .tracks = {hold("Body/Right arm", right_arm),
                     hold("Body/Left arm", left_arm),
                     hold("Body/Right leg", Vec3{0}),
                     hold("Body/Left leg", Vec3{0}),
                     swing("Body", seconds, Vec3{0}, sway),
                     {"Body", Clip::Property::position, {{0, Vec3{0}}}}}};
}

/// Thrown back by a hit, and steady again.
Clip flinch() {
  return {.name = "Hit",
          .seconds = 0.35f,
          .tracks = {hold("Body/Right arm", port_right_arm),
                     hold("Body/Left arm", port_left_arm),
                     {"Body", Clip::Property::euler, {{0, Vec3{0}}, {0.08f, {-14, 8, 0}}, {0.35f, Vec3{0}}}, true}}};
}

/// Falls on its back, arms out.
Clip fall() {
  // The trunk tips about the feet to 88 degrees, which would sink its back into the ground; the
  // rise of 0.12 m makes up for its thickness. The arms start from the port and are flung out by
  // 0.6 s, before the trunk lands at 0.9 s.
  return {.name = "Death",
          .seconds = 0.9f,
          .tracks = {{"Body", Clip::Property::euler, {{0, Vec3{0}}, {0.25f, {-20, 0, 0}}, {0.9f, {-88, 0, 0}}}, true},
                     {"Body", Clip::Property::position, {{0, Vec3{0}}, {0.9f, {0, 0.12f, -0.25f}}}, true},
                     {"Body/Right arm", Clip::Property::euler, {{0, port_right_arm}, {0.6f, {-20, 0, 60}}}, true},
                     {"Body/Left arm", Clip::Property::euler, {{0, port_left_arm}, {0.6f, {-20, 0, -60}}}, true},
                     {"Body/Right leg", Clip::Property::euler, {{0, Vec3{0}}, {0.9f, {-25, 0, 0}}}, true},
                     {"Body/Left leg", Clip::Property::euler, {{0, Vec3{0}}, {0.9f, {-10, 0, 0}}}, true}}};
}

// Both walks are the same march under two names. "GunPlay" takes its arms from the header's
// constants, so that the clip and other code that aims agree on the pose.
const std::vector<ClipPtr>& soldier_clips() {
  static const std::vector<ClipPtr> clips{
      share(standing("Idle", port_right_arm, port_left_arm, 4.4f, {0, 4, 0})),
      share(march("Walk")),
      share(march("Walk women")),
      share(standing("GunPlay", aiming_right_arm, aiming_left_arm, 3, {0, 2, 0})),
      share(flinch()),
      share(fall()),
  };
  return clips;
}

// Starts from the adult look for this number and then overrides the uniform, so the assignments
// must follow adult(). One in three wears crimson: numbers 2, 5 and 8, while 0, 1, 3 and 4 wear
// red.
PersonLook soldier_look(int number) {
  PersonLook look = PersonLook::adult(number);
  look.top = number % 3 == 2 ? coat_crimson : coat_red;
  look.bottom = palette::charcoal;
  look.hair = PersonLook::Hair::cropped;
  look.clothes = PersonLook::Clothes::jacket;
  return look;
}

}  // namespace

// The rifle hangs on the trunk, not on a hand, so the arm poses have to be chosen to meet it. The
// muzzle lies on the barrel's line, 2 cm past its end at 0.78 m.
Rifle add_rifle(Object& body) {
  Object& rifle = body.add_child("Rifle", {0.1f, 1.2f, 0.28f});
  rifle.add<MeshRenderer>(rifle_mesh()).draw_distance = draw_distance;
  Object& muzzle = rifle.add_child("Muzzle", {0, 0.02f, 0.8f});
  return {rifle, muzzle};
}

Object& make_soldier(Object& parent, int number) {
  Object& person = make_person(parent, soldier_look(number));
  Object& body = person.child("Body");
  body.add_child("Helmet", y_axis * head_top).add<MeshRenderer>(helmet_mesh()).draw_distance = draw_distance;
  body.add_child("Belts").add<MeshRenderer>(belts_mesh()).draw_distance = draw_distance;
  // At night the lamp on the brow lights the soldier and the ground about it.
  auto& lamp = body.add_child("Lamp", {0, head_top + 0.6f, 0.4f}).add<Light>(Light::Kind::lamp, palette::lamplight);
  // The lamp hangs 2.1 m up, so this range still lights a circle of about 2.4 m on the ground.
  lamp.range = 3.2f;
  lamp.halo = 0.35f;
  lamp.night_only = true;
  add_rifle(body);
  Animation& animation = person.get<Animation>();
  // Set before play(), which needs the clips in place to start one.
  animation.clips = soldier_clips();
  animation.play();
  return person;
}

}  // namespace content
