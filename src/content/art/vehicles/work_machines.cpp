/*
 * Builds the arms, forks, beds and soil of the work machines as trees of child objects, with the
 * meshes hung below the joints. A function that takes a machine looks up its "Body" child, so the
 * model has to be made first. The add functions build their meshes on the first call and share
 * them between machines, so a machine's own state lives in its objects. Where an anchor turns or
 * scales a joint's axes, a child below the joint undoes it, and the visible parts are set out
 * there in the machine's own axes. The returned references point into that tree and last only as
 * long as its objects.
 */
#include "content/art/vehicles/work_machines.h"

#include "content/art/vehicles/fittings.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace fittings;

constexpr Paint works_yellow = glossy(rgb(0xf5b41c));
constexpr Paint arm_yellow = glossy(rgb(0xeaa812));
constexpr Paint frame_grey = rgb(0x4a4f5c);
constexpr Paint soil_paint = palette::soil;
constexpr Paint soil_top = rgb(0x8a6546);

Object& add_part(Object& parent, std::string name, const MeshPtr& mesh, Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}) {
  Object& part = parent.add_child(std::move(name), position, euler);
  part.add<MeshRenderer>(mesh);
  return part;
}

/// A joint whose working axis is not the one that its rules turn: the anchor lays that axis along `axis_up`.
Object& add_turned_joint(Object& parent, std::string name, Vec3 position, Vec3 anchor_euler, Vec3 inner_euler,
                         Object*& inner) {
  // Uses `name` before the next line moves it away; in the other order this would read a
  // moved-from string.
  Object& anchor = parent.add_child(name + " anchor", position, anchor_euler);
  Object& joint = anchor.add_child(std::move(name));
  // `inner_euler` has to undo `anchor_euler`: with -90 and 90 about X, the inner object lines up
  // with `parent` while the joint is at 0. Parts belong on this object, because the joint's own
  // axes lie turned.
  inner = &joint.add_child("Upright", Vec3{0}, inner_euler);
  return joint;
}

/// A tapering box beam from `from` to `to`, in the plane x = 0.
void beam(MeshKit& kit, Vec3 from, Vec3 to, float thick, float deep, Paint paint) {
  // Only y and z count towards the pitch, so both ends need the same x, as with the crane's 0.25.
  const Vec3 along = to - from;
  const float length = glm::length(along);
  // A positive turn about X dips +Z, hence the minus. A beam to {0, 0.75, 1.9} gets atan2(-0.75,
  // 1.9), about -21.5 degrees, and so points upwards.
  const float pitch = glm::degrees(std::atan2(-along.y, along.z));
  const auto frame = kit.at(from, {pitch, 0, 0});
  // The box runs past each end by 0.3 of `deep`, about 0.1 m for a depth of 0.34, so that two
  // beams meeting at an angle overlap at the knee instead of leaving a notch.
  kit.box({0, 0, length / 2}, {thick, deep, length + deep * 0.6f}, paint, 0.05f);
}

// The sleeve covers the first 55% and the rod the last 55%, so they overlap by a tenth. Both are
// baked into the mesh of one part: the ram swings with that part and keeps its length when a joint
// moves.
void ram(MeshKit& kit, Vec3 from, Vec3 to) {
  kit.rod(from, glm::mix(from, to, 0.55f), 0.07f, frame_grey);
  kit.rod(glm::mix(from, to, 0.45f), to, 0.04f, chrome);
}

/// A scoop with its mouth up, its back towards -Z, and its teeth at +Z.
void scoop(MeshKit& kit, Vec3 centre, float width, float size, Paint paint) {
  const auto frame = kit.at(centre);
  const float s = size;
  // The points are z, then y, and the outline is swept along X. The first five run down the back
  // and under the floor to the lip; the other three return along the inside, which leaves a thin
  // shell with room for soil.
  kit.extrude({{-0.45f * s, 0.45f * s},
               {-0.5f * s, -0.1f * s},
               {-0.25f * s, -0.42f * s},
               {0.35f * s, -0.45f * s},
               {0.55f * s, -0.3f * s},
               {0.2f * s, -0.28f * s},
               {-0.3f * s, -0.2f * s},
               {-0.3f * s, 0.45f * s}},
              width, paint, 0.02f);
  kit.mirrored([&] { kit.box({width / 2, -0.05f * s, 0}, {0.05f, 0.8f * s, 0.9f * s}, paint); });
  for (int tooth = 0; tooth < 5; ++tooth) {
    // Centres the row and keeps it between the side plates: a width of 0.7 gives -0.28, -0.14, 0,
    // 0.14 and 0.28.
    const float x = (float(tooth) - 2) * width / 5;
    kit.box({x, -0.36f * s, 0.6f * s}, {0.07f, 0.06f, 0.16f}, chrome);
  }
}

// Makes a new mesh at each call, so the callers keep the result in a static. They pass a little
// less than the bucket's size, 0.6 by 0.55 for a scoop of 0.7 by 0.62, to keep the soil inside it.
MeshPtr soil_load(float width, float size) {
  MeshKit kit;
  kit.ball({0, 0, 0}, {width * 0.45f, size * 0.28f, size * 0.42f}, soil_top, 7, MeshKit::Surface::faceted);
  kit.ball({0.1f, 0.05f, 0.1f}, {width * 0.2f, size * 0.22f, size * 0.2f}, soil_paint, 5, MeshKit::Surface::faceted);
  return kit.finish();
}

}  // namespace

BackhoeParts add_backhoe(Object& machine) {
  static const MeshPtr boom_mesh = [] {
    MeshKit kit;
    beam(kit, {0, 0, 0}, {0, 0.75f, 1.9f}, 0.26f, 0.34f, arm_yellow);
    beam(kit, {0, 0.75f, 1.9f}, {0, -0.65f, 2.75f}, 0.22f, 0.26f, arm_yellow);
    ram(kit, {0, -0.2f, 0.2f}, {0, 0.55f, 1.6f});
    kit.mirrored([&] { kit.rod({0.15f, 0, 0}, {0.2f, 0, 0}, 0.14f, frame_grey, 8); });
    return kit.finish();
  }();
  static const MeshPtr post_mesh = [] {
    MeshKit kit;
    kit.box({0, 0, 0.1f}, {0.5f, 0.6f, 0.45f}, frame_grey, 0.05f);
    kit.rod({0, -0.3f, 0}, {0, 0.3f, 0}, 0.12f, chrome, 8);
    return kit.finish();
  }();
  static const MeshPtr bucket_mesh = [] {
    MeshKit kit;
    scoop(kit, {0, 0, 0.1f}, 0.7f, 0.62f, frame_grey);
    return kit.finish();
  }();
  static const MeshPtr load_mesh = soil_load(0.6f, 0.55f);

  Object& body = machine.child("Body");
  // The works face the rear; the slewing joint turns about its own Z, which its anchor stands upright.
  Object& root = body.add_child("Backhoe", {0, 1.25f, -2.35f}, {0, 180, 0});
  Object* upright = nullptr;
  Object& slew = add_turned_joint(root, "Slew", Vec3{0}, {-90, 0, 0}, {90, 0, 0}, upright);
  add_part(*upright, "Post", post_mesh);
  Object& boom = add_part(*upright, "Boom", boom_mesh, {0, 0, 0.25f}, {-30, 0, 0});
  // The hinge is the end of the boom's second beam, so the two positions must change together.
  // With the boom at -30 it rests about 2.06 up and 5.3 behind in the Body's space. The bucket's
  // -30 adds to the boom's, and at -60 in all its mouth leans back towards the machine.
  Object& bucket = add_part(boom, "Bucket", bucket_mesh, {0, -0.65f, 2.75f}, {-30, 0, 0});
  Object& soil = add_part(bucket, "Soil", load_mesh, {0, 0.05f, 0.05f});
  // The soil is a child of the bucket, so once switched on it follows every swing and curl without
  // further work.
  soil.set_active(false);
  Object& tip = bucket.add_child("Tip", {0, -0.1f, 0.15f});
  return {slew, boom, bucket, soil, tip};
}

LoaderParts add_loader_arms(Object& machine) {
  // The arms reach from the slewing post down to the ground, 2.8 m long; raised to their end they hold the bucket
  // some 2.3 m up, over a skip's rim.
  static const MeshPtr arms_mesh = [] {
    MeshKit kit;
    kit.mirrored([&] {
      // Frames nest, so the ram's x of -0.22 counts from this offset: it lies 0.5 from the middle,
      // inside the arm, and is mirrored with it.
      const auto side = kit.at({0.72f, 0, 0});
      beam(kit, {0, 0, 0}, {0, -1.15f, 2.55f}, 0.16f, 0.3f, glossy(palette::green));
      ram(kit, {-0.22f, -0.55f, 0.05f}, {-0.22f, -0.75f, 1.6f});
    });
    kit.rod({-0.72f, -0.75f, 1.7f}, {0.72f, -0.75f, 1.7f}, 0.08f, frame_grey);
    kit.rod({-0.75f, 0, 0}, {0.75f, 0, 0}, 0.12f, chrome, 8);
    return kit.finish();
  }();
  static const MeshPtr post_mesh = [] {
    MeshKit kit;
    kit.lathe({0, -0.75f, 0}, {{0.55f, 0}, {0.55f, 0.16f}, {0.42f, 0.2f}, {0, 0.2f}}, frame_grey, 12);
    kit.box({0, -0.3f, 0}, {0.7f, 0.75f, 0.7f}, glossy(palette::green), 0.08f);
    kit.mirrored([&] { kit.box({0.72f, -0.05f, 0}, {0.14f, 0.5f, 0.5f}, frame_grey, 0.04f); });
    return kit.finish();
  }();
  static const MeshPtr nose_mesh = [] {
    MeshKit kit;
    kit.box({0, 0.75f, 1.6f}, {0.9f, 0.35f, 1.3f}, frame_grey, 0.05f);
    return kit.finish();
  }();
  static const MeshPtr bucket_mesh = [] {
    MeshKit kit;
    scoop(kit, Vec3{0}, 1.8f, 0.85f, frame_grey);
    return kit.finish();
  }();
  static const MeshPtr load_mesh = soil_load(1.6f, 0.75f);

  Object& body = machine.child("Body");
  // The nose hangs on the body and not on the slewing works, so it stays still beneath the post.
  // The post's ring starts at 1.65 - 0.75 = 0.9, just under the nose's top at 0.925, which hides
  // the seam.
  add_part(body, "Nose", nose_mesh);
  // The works slew on a post ahead of the cab, clear of it all the way round.
  Object* upright = nullptr;
  Object& turning = add_turned_joint(body, "Works", {0, 1.65f, 1.95f}, {-90, 0, 0}, {90, 0, 0}, upright);
  add_part(*upright, "Post", post_mesh);
  // The arms swing about their anchor's Y, which lies across the machine.
  Object& arms_anchor = upright->add_child("Arms anchor", Vec3{0}, {0, 0, 90});
  // The anchor lays Y along -X, so a positive angle lifts the arms: 30 degrees takes the bucket's
  // hinge from 0.5 to about 1.95 above the Body's origin.
  Object& arms = arms_anchor.add_child("Arms");
  Object& arms_shape = add_part(arms, "Shape", arms_mesh, Vec3{0}, {0, 0, -90});
  // Hangs from the shape, whose axes are the machine's again, so the bucket tilts about its own X.
  // With the arms at 0 the scoop's floor is at 1.65 - 1.15 - 0.45 * 0.85, about 0.12 above the
  // Body's origin.
  Object& bucket = add_part(arms_shape, "Bucket", bucket_mesh, {0, -1.15f, 2.6f}, {0, 0, 0});
  Object& soil = add_part(bucket, "Soil", load_mesh, {0, 0.1f, 0});
  soil.set_active(false);
  return {turning, arms, bucket, soil};
}

Object& add_forks(Object& machine) {
  static const MeshPtr forks_mesh = [] {
    MeshKit kit;
    kit.box({0, 0.3f, 0.05f}, {0.95f, 0.6f, 0.08f}, frame_grey, 0.02f);
    for (int bar = 0; bar < 4; ++bar) kit.box({0, 0.1f + 0.15f * float(bar), 0.1f}, {0.9f, 0.04f, 0.04f}, trim);
    kit.mirrored([&] {
      kit.box({0.28f, 0.03f, 0.6f}, {0.1f, 0.05f, 1.1f}, glossy(palette::steel));
      kit.box({0.28f, 0.3f, 0.1f}, {0.1f, 0.6f, 0.06f}, glossy(palette::steel));
    });
    return kit.finish();
  }();
  // The forks slide 0.1 to 0.2 along Y: the anchor turns a tenth into a metre.
  Object& anchor = machine.child("Body").add_child("Forks anchor", {0, -0.9f, 1.25f});
  // With the anchor at -0.9, a slide of 0.1 puts the forks at -0.9 + 1 = 0.1 in the Body's space,
  // and 0.2 puts them at 1.1.
  anchor.set_local_scale(10);
  Object& forks = anchor.add_child("Forks", {0, 0.1f, 0});
  Object& shape = add_part(forks, "Shape", forks_mesh);
  // Cancels the anchor's scale, so the mesh shows at life size. Anything else hung on `forks`
  // needs the same factor, or it comes out ten times too large.
  shape.set_local_scale(0.1f);
  return forks;
}

ExcavatorParts add_excavator_arm(Object& machine) {
  static const MeshPtr house_mesh = [] {
    MeshKit kit;
    kit.box({0, 0.45f, -0.2f}, {2.3f, 0.9f, 2.9f}, works_yellow, 0.1f);
    kit.extrude({{-1.75f, 0.2f}, {-1.75f, 1.2f}, {-1.2f, 1.3f}, {-1.2f, 0.2f}}, 2.2f, frame_grey, 0.1f);
    // The cab on the left, its glass and its driver.
    kit.box({-0.55f, 1.55f, 0.55f}, {1.0f, 1.3f, 1.2f}, works_yellow, 0.08f);
    kit.box({0.55f, 1.0f, -0.4f}, {0.9f, 0.25f, 1.6f}, works_yellow, 0.06f);
    kit.rod({0.75f, 0.9f, -1.1f}, {0.75f, 1.7f, -1.1f}, 0.08f, trim);
    kit.lathe({0.35f, 1.12f, 0.3f}, {{0.18f, 0}, {0.18f, 0.2f}, {0, 0.2f}}, frame_grey, 8);
    return kit.finish();
  }();
  static const MeshPtr glass_mesh = [] {
    MeshKit kit;
    // Slightly larger than the cab, 1.02 against 1.0 across and 0.02 further out in front, so that
    // the two surfaces do not coincide and flicker.
    kit.box({-0.55f, 1.7f, 0.6f}, {1.02f, 0.85f, 1.14f}, window);
    return kit.finish();
  }();
  static const MeshPtr boom_mesh = [] {
    MeshKit kit;
    beam(kit, {0, 0, 0}, {0, 1.4f, 2.1f}, 0.34f, 0.45f, arm_yellow);
    beam(kit, {0, 1.4f, 2.1f}, {0, 0.9f, 3.9f}, 0.32f, 0.4f, arm_yellow);
    ram(kit, {0, -0.4f, 0.3f}, {0, 0.95f, 1.9f});
    return kit.finish();
  }();
  static const MeshPtr stick_mesh = [] {
    MeshKit kit;
    beam(kit, {0, 0.2f, -0.25f}, {0, -2.1f, 0.25f}, 0.26f, 0.34f, arm_yellow);
    ram(kit, {0, 0.4f, -0.35f}, {0, -1.6f, 0.15f});
    return kit.finish();
  }();
  static const MeshPtr grab_mesh = [] {
    MeshKit kit;
    kit.box({0, 0, 0}, {0.5f, 0.3f, 0.4f}, frame_grey, 0.04f);
    kit.mirrored([&] {
      for (const float x : {0.15f, 0.35f}) {
        kit.rod({x, -0.1f, 0.15f}, {x, -0.75f, 0.55f}, 0.06f, frame_grey, 4);
        kit.rod({x, -0.75f, 0.55f}, {x, -1.1f, 0.25f}, 0.05f, chrome, 4);
      }
    });
    kit.rod({-0.4f, -0.1f, -0.15f}, {-0.4f, -1.0f, -0.45f}, 0.06f, frame_grey, 4);
    kit.rod({0.4f, -0.1f, -0.15f}, {0.4f, -1.0f, -0.45f}, 0.06f, frame_grey, 4);
    kit.rod({-0.4f, -1.0f, -0.45f}, {0.4f, -1.0f, -0.45f}, 0.05f, chrome, 4);
    return kit.finish();
  }();

  Object& body = machine.child("Body");
  Object* upright = nullptr;
  Object& house = add_turned_joint(body, "House", {0, 1.1f, 0}, {-90, 0, 0}, {90, 0, 0}, upright);
  add_part(*upright, "Shell", house_mesh);
  // The glass is a part of its own because translucency is set on a renderer's material; as part
  // of the shell's mesh it could not differ from the yellow panels.
  add_part(*upright, "Glass", glass_mesh).get<MeshRenderer>().material().translucent = true;
  // The offset in x takes the boom past the cab: its near side is at 0.4 - 0.17 = 0.23, while the
  // cab ends at -0.05.
  Object& boom = add_part(*upright, "Boom", boom_mesh, {0.4f, 0.6f, 0.9f}, {-19.2f, 0, 0});
  // Hinged at the end of the boom's second beam, about 3.8 up and 4.3 ahead in the Body's space at
  // rest. Angles add down the chain, so the stick starts at -19.2 - 40 = -59.2 degrees to the
  // house.
  Object& stick = add_part(boom, "Stick", stick_mesh, {0, 0.9f, 3.9f}, {-40, 0, 0});
  Object& grab = add_part(stick, "Grab", grab_mesh, {0, -2.1f, 0.25f});
  Object& jaws = grab.add_child("Jaws", {0, -0.7f, 0.1f});
  return {house, boom, stick, grab, jaws};
}

Object& add_crane_jib(Object& machine) {
  // Above the jib's foot: high enough to carry a load over a wall or a hut.
  constexpr float hook_height = 3.4f;
  static const MeshPtr jib_mesh = [] {
    MeshKit kit;
    kit.box({0, 0.5f, 0}, {1.5f, 1.0f, 2.2f}, works_yellow, 0.1f);
    kit.box({-0.45f, 1.4f, 0.4f}, {0.8f, 0.9f, 1.0f}, works_yellow, 0.08f);
    kit.box({0, 0.7f, -1.3f}, {1.4f, 0.9f, 0.6f}, frame_grey, 0.08f);
    beam(kit, {0.25f, 1.1f, -0.4f}, {0.25f, 6.2f, 6.5f}, 0.45f, 0.5f, arm_yellow);
    beam(kit, {0.25f, 6.2f, 6.5f}, {0.25f, 6.0f, 7.4f}, 0.3f, 0.3f, arm_yellow);
    ram(kit, {0.25f, 0.6f, 0.6f}, {0.25f, 2.9f, 2.6f});
    kit.rod({0.25f, 5.9f, 7.3f}, {0.25f, hook_height + 0.4f, 7.3f}, 0.02f, trim, 4);
    kit.box({0.25f, hook_height + 0.3f, 7.3f}, {0.25f, 0.3f, 0.2f}, glossy(palette::red), 0.03f);
    kit.rod({0.25f, hook_height + 0.15f, 7.3f}, {0.25f, hook_height - 0.1f, 7.45f}, 0.04f, chrome, 4);
    return kit.finish();
  }();
  static const MeshPtr glass_mesh = [] {
    MeshKit kit;
    kit.box({-0.45f, 1.5f, 0.45f}, {0.82f, 0.6f, 0.95f}, window);
    return kit.finish();
  }();
  // The jib slews about its anchor's X, which the anchor stands upright.
  Object& anchor = machine.child("Body").add_child("Jib anchor", {0, 1.4f, -0.7f}, {0, 0, 90});
  Object& jib = anchor.add_child("Jib");
  // Turns the axes back for the meshes and the hook. The name is part of the path "Upright/Hook"
  // that the header promises, so it has to stay.
  Object& upright = jib.add_child("Upright", Vec3{0}, {0, 0, -90});
  add_part(upright, "Shape", jib_mesh);
  add_part(upright, "Glass", glass_mesh).get<MeshRenderer>().material().translucent = true;
  upright.add_child("Hook", {0.25f, hook_height - 0.1f, 7.4f});
  return jib;
}

TipperParts add_tipper(Object& machine) {
  static const MeshPtr bed_mesh = [] {
    MeshKit kit;
    kit.extrude({{-0.05f, 0.0f}, {-0.05f, 1.25f}, {4.4f, 1.35f}, {4.55f, 1.05f}, {4.3f, 0.0f}}, 2.4f, works_yellow,
                0.06f);
    kit.box({0, 1.2f, 4.45f}, {2.5f, 0.14f, 0.4f}, works_yellow, 0.03f);
    for (int rib = 0; rib < 4; ++rib) {
      kit.mirrored([&] { kit.box({1.22f, 0.65f, 0.5f + float(rib)}, {0.06f, 1.1f, 0.12f}, arm_yellow); });
    }
    return kit.finish();
  }();
  static const MeshPtr load_mesh = [] {
    MeshKit kit;
    kit.ball({0, 0, 2.1f}, {1.05f, 0.5f, 2.0f}, soil_top, 8, MeshKit::Surface::faceted);
    kit.ball({0.3f, 0.2f, 1.5f}, {0.5f, 0.35f, 0.7f}, soil_paint, 6, MeshKit::Surface::faceted);
    return kit.finish();
  }();
  static const MeshPtr ram_mesh = [] {
    MeshKit kit;
    kit.rod({0, 0, 0}, {0, 0, 1.4f}, 0.1f, frame_grey, 8);
    return kit.finish();
  }();

  // The bed turns about its hinge at the tail, across the truck: the anchor lays Z across it.
  Object& hinge = machine.child("Body").add_child("Tipper anchor", {0, 1.2f, -3.3f}, {0, 90, 0});
  // Ram and bed share one hinge line, since every offset below the anchor is zero, and their
  // angles add. The bed lies level at the rest angles -45 and -40. Its tilt is (ram + 45) + (bed +
  // 40), and a negative sum lifts the front: -75 and -60 give -30 - 20 = -50 degrees.
  Object& ram = hinge.add_child("Ram", Vec3{0}, {0, 0, -45});
  Object& ram_upright = ram.add_child("Upright", Vec3{0}, {0, 0, 45});
  Object& bed = ram_upright.add_child("Bed", Vec3{0}, {0, 0, -40});
  // The first child undoes the bed's rest angle and "Level" undoes the anchor's quarter turn, in
  // that order, so that +Z runs forward along the truck again.
  Object& bed_upright = bed.add_child("Upright", Vec3{0}, {0, 0, 40}).add_child("Level", Vec3{0}, {0, -90, 0});
  add_part(bed_upright, "Shape", bed_mesh);
  // Slopes down and forward from under the bed. It is the bed's child, so it tilts with it and
  // does not follow the ram joint alone.
  add_part(bed_upright, "Ram", ram_mesh, {0, -0.1f, 3.2f}, {60, 0, 0});
  Object& load = add_part(bed_upright, "Load", load_mesh, {0, 0.7f, 0});
  return {ram, bed, load};
}

Object& add_soil_heap(Object& parent, std::string name, Vec3 position, float radius) {
  static const MeshPtr heap_mesh = [] {
    MeshKit kit;
    // Draws the heap a thousand times too large, to match the tiny scale set on the object below.
    const auto thousandths = kit.at(Vec3{0}, Vec3{0}, Vec3{1000});
    kit.lathe(Vec3{0}, {{1, 0}, {0.85f, 0.3f}, {0.5f, 0.65f}, {0.15f, 0.8f}, {0, 0.82f}}, soil_paint, 10);
    kit.ball({0.3f, 0.5f, 0.2f}, {0.3f, 0.25f, 0.3f}, soil_top, 6, MeshKit::Surface::faceted);
    return kit.finish();
  }();
  Object& heap = add_part(parent, std::move(name), heap_mesh, position);
  // The profile's radius of 1 comes out as `radius` metres: for 1.5 the scale is 0.0015, and 1000
  // * 0.0015 = 1.5, with a height of 0.82 * 1.5 = 1.23. The size is in the scale alone, so all
  // heaps share one mesh.
  heap.set_local_scale({radius * 0.001f, radius * 0.001f, radius * 0.001f});
  return heap;
}

MeshPtr rock_mesh(int number) {
  MeshKit kit;
  // Gives four heights in turn, 0.75, 0.83, 0.91 and 0.99, so rock 4 looks like rock 0. Each call
  // builds a new mesh, which a caller with many rocks should keep.
  const float squash = 0.75f + 0.08f * float(number % 4);
  kit.ball(Vec3{0}, {0.3f, 0.26f * squash, 0.28f}, palette::rock, 5, MeshKit::Surface::faceted);
  kit.ball({0.08f, 0.08f, 0.05f}, {0.16f, 0.14f, 0.16f}, rgb(0xa9a9b0), 4, MeshKit::Surface::faceted);
  return kit.finish();
}

}  // namespace content
