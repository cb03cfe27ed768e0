/*
 * Builds the meshes of the fruit cart, its crates and buckets, the stall, and the gates and
 * barriers. Each mesh function fills a MeshKit of its own and returns the finished mesh. Crates
 * and full buckets get their fruit from add_heap, which lays single pieces on a grid through
 * add_fruit. goods makes each pair of container and fruit once and finds it by the numbers of the
 * two enums, so `fruits` and `containers` in the header must keep step with them.
 */
#include "content/art/farm_carts.h"

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"

namespace content::farm_carts {
namespace {

constexpr auto faceted = MeshKit::Surface::faceted;
constexpr Paint painted_wood = rgb(0x3f7fbf), bare_wood = rgb(0xc89a62), dark_wood = rgb(0x8a6038);
constexpr Paint iron = rgb(0x3a3d45);

Paint fruit_paint(Fruit fruit) {
  switch (fruit) {
    case Fruit::apples:
      return {rgb(0xd8322e), 0.5f};
    case Fruit::pears:
      return {rgb(0xb9cf46), 0.4f};
    case Fruit::oranges:
      return {rgb(0xff9421), 0.35f};
    case Fruit::cherries:
      return {rgb(0xa3122f), 0.7f};
  }
  // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
  // new fruit has no paint.
  return palette::red;
}

/// One piece of fruit, resting on `foot`.
void add_fruit(MeshKit& kit, Vec3 foot, Fruit fruit, float turn) {
  const Paint paint = fruit_paint(fruit);
  // While `here` lives, whatever is added to the kit is moved to `foot` and turned, so the shapes
  // below are written as if the fruit stood on the origin.
  const auto here = kit.at(foot, {0, turn, 0});
  switch (fruit) {
    case Fruit::pears:
      // The points are pairs of radius and height, from the foot to the tip. The pear is widest,
      // 0.06 m, at 0.06 m up and closes at 0.15 m; its stalk starts at 0.14 m, inside the tip.
      kit.lathe(Vec3{0}, {{0, 0}, {0.055f, 0.02f}, {0.06f, 0.06f}, {0.035f, 0.11f}, {0.02f, 0.14f}, {0, 0.15f}}, paint,
                7, MeshKit::Surface::smooth);
      kit.rod({0, 0.14f, 0}, {0.01f, 0.18f, 0}, 0.008f, dark_wood, 3, faceted);
      break;
    case Fruit::cherries:
      kit.ball({0, 0.03f, 0}, Vec3{0.03f}, paint, 6);
      kit.ball({0.05f, 0.03f, 0.01f}, Vec3{0.03f}, paint, 6);
      kit.rod({0, 0.05f, 0}, {0.025f, 0.11f, 0}, 0.005f, palette::dark_leaf, 3, faceted);
      break;
    default: {
      const float radius = fruit == Fruit::apples ? 0.06f : 0.065f;
      kit.ball({0, radius, 0}, {radius, radius * 0.92f, radius}, paint, 7);
      if (fruit == Fruit::apples) {
        // The ball is flattened to 0.92 of its radius, so its top is at 1.92 radii. A stalk that
        // starts at 1.8 is rooted in the apple.
        kit.rod({0, radius * 1.8f, 0}, {0.008f, radius * 2.3f, 0}, 0.007f, dark_wood, 3, faceted);
        kit.face({{0.01f, radius * 2.1f, 0}, {0.05f, radius * 2.25f, 0.02f}, {0.03f, radius * 2.05f, 0.03f}},
                 palette::leaf);
      }
    }
  }
}

/// A heap of fruit over an area, highest in the middle.
void add_heap(MeshKit& kit, Vec3 centre, Vec2 size, Fruit fruit) {
  // Cherries are smaller and are set closer together. The grid starts half a step in from the
  // edges, which keeps the outer pieces within the area.
  const float spacing = fruit == Fruit::cherries ? 0.09f : 0.12f;
  int n = 0;
  for (float x = -size.x / 2 + spacing / 2; x < size.x / 2; x += spacing) {
    for (float z = -size.y / 2 + spacing / 2; z < size.y / 2; z += spacing) {
      // Falls from 1 in the centre to 0.2 at the edges, where the larger ratio is 0.5. The lift
      // therefore runs from 25 mm down to 5 mm, and the clamp keeps it from going below zero.
      const float middle = 1 - std::max(std::abs(x) / size.x, std::abs(z) / size.y) * 1.6f;
      // `n % 3` adds 0, 1 or 2 cm and each piece is turned 67 degrees further than the last, so
      // the rows look uneven yet come out the same in every build.
      add_fruit(kit, centre + Vec3{x, 0.025f * std::max(middle, 0.f) + 0.01f * float(n % 3), z}, fruit,
                float(n * 67 % 360));
      ++n;
    }
  }
}

/// A striped awning that slopes down and out towards +Z from `top`.
void add_awning_stripes(MeshKit& kit, Vec3 top, float width, float reach, Color color) {
  // An odd number, so that the first and the last stripe both have the awning's colour and white
  // lies between.
  constexpr int stripes = 7;
  const float drop = reach * 0.35f;
  for (int i = 0; i < stripes; ++i) {
    const float from = -width / 2 + width * float(i) / stripes, to = from + width / stripes;
    const Paint paint = i % 2 ? Paint{palette::white} : Paint{color};
    const Vec3 a = top + Vec3{from, 0, 0}, b = top + Vec3{to, 0, 0};
    const Vec3 c = b + Vec3{0, -drop, reach}, d = a + Vec3{0, -drop, reach};
    // Each face is added twice, with its corners in opposite orders, so that the cloth shows from
    // above and from below.
    kit.face({a, b, c, d}, paint);
    kit.face({d, c, b, a}, paint);
    // The scalloped valance.
    kit.face({d, c, (c + d) / 2.f - y_axis * 0.22f}, paint);
    kit.face({(c + d) / 2.f - y_axis * 0.22f, c, d}, paint);
  }
}

}  // namespace

MeshPtr cart_body() {
  MeshKit kit;
  // `x` and `z` are half the bed's width and length. The bed is centred 0.05 m ahead of the axle,
  // which is why 0.05 recurs in the Z positions.
  const float floor = bed_height - 0.06f, x = bed_size.x / 2, z = bed_size.z / 2;
  // Bed and sides.
  kit.box({0, floor, 0.05f}, {bed_size.x, 0.08f, bed_size.z}, dark_wood, 0.02f);
  kit.mirrored([&] {
    kit.box({x - 0.03f, floor + bed_size.y / 2, 0.05f}, {0.06f, bed_size.y, bed_size.z}, painted_wood, 0.015f);
    kit.box({x + 0.005f, floor + bed_size.y - 0.05f, 0.05f}, {0.05f, 0.06f, bed_size.z + 0.04f}, palette::white, 0.01f);
    // The mudguard over the wheel, and the leaf spring below.
    kit.extrude({{-0.36f, floor}, {-0.3f, floor + 0.16f}, {0.3f, floor + 0.16f}, {0.36f, floor}}, 0.18f, painted_wood,
                0.02f);
    kit.box({x + 0.05f, floor - 0.12f, 0}, {0.06f, 0.05f, 0.7f}, iron);
    kit.box({x - 0.18f, axle_height, 0}, {0.14f, 0.08f, 0.08f}, iron);
  });
  // Set in by half their thickness of 0.06 m, so that the outer faces are flush with the ends of
  // the bed.
  for (const float end : {-1.f, 1.f}) {
    kit.box({0, floor + bed_size.y / 2, 0.05f + end * (z - 0.03f)}, {bed_size.x, bed_size.y, 0.06f}, painted_wood,
            0.015f);
  }
  for (const float slat : {0.3f, 0.5f}) {
    kit.box({0, floor + slat, 0.05f - z - 0.035f}, {bed_size.x - 0.1f, 0.05f, 0.02f}, palette::white);
  }
  kit.rod({-x + 0.12f, axle_height, 0}, {x - 0.12f, axle_height, 0}, 0.04f, iron, 5);
  // The drawbar, from under the bed to the hitch eye.
  kit.mirrored([&] {
    kit.rod({0.35f, floor - 0.02f, z - 0.1f}, {0.04f, hitch_eye.y, hitch_eye.z - 0.12f}, 0.035f, iron, 5, faceted);
  });
  // Takes over from the two slanting bars. They end 0.12 m short of the eye and this one begins
  // 0.14 m short, so the joint overlaps.
  kit.rod({0, hitch_eye.y, hitch_eye.z - 0.14f}, {0, hitch_eye.y, hitch_eye.z}, 0.04f, iron, 5);
  const auto eye = kit.at(hitch_eye, {0, 0, 0});
  kit.lathe({0, -0.03f, 0}, {{0.07f, 0}, {0.07f, 0.06f}, {0.035f, 0.06f}, {0.035f, 0}}, iron, 8);
  // A prop wheel for when it stands alone, and reflectors.
  kit.rod({0, hitch_eye.y - 0.03f, hitch_eye.z - 0.35f}, {0, 0.06f, hitch_eye.z - 0.35f}, 0.025f, iron, 4);
  for (const float side : {-1.f, 1.f}) {
    kit.box({side * (x - 0.12f), floor + 0.2f, 0.05f - z - 0.04f}, {0.1f, 0.1f, 0.02f},
            Paint{palette::red, 0.6f, 0.6f});
  }
  kit.darken_near_ground(0, 0.8f);
  return kit.finish();
}

MeshPtr cart_wheel() {
  MeshKit kit;
  // A lathe turns its outline about Y; rolling the frame by 90 degrees about Z lays the wheel's
  // axis along X for all that follows.
  const auto sideways = kit.at(Vec3{0}, {0, 0, 90});
  kit.lathe({0, -0.07f, 0}, {{0.2f, 0}, {wheel_radius, 0.01f}, {wheel_radius, 0.13f}, {0.2f, 0.14f}}, iron, 14);
  // This disc lists its points from the centre outwards and the next one from the rim inwards, so
  // that the two face opposite ways.
  kit.lathe({0, -0.06f, 0}, {{0, 0.01f}, {0.2f, 0.01f}}, palette::yellow, 10);
  kit.lathe({0, 0.06f, 0}, {{0.2f, 0.01f}, {0, 0.01f}}, palette::yellow, 10);
  kit.lathe({0, 0.06f, 0}, {{0.05f, 0.01f}, {0.04f, 0.04f}, {0, 0.04f}}, palette::steel, 6);
  return kit.finish();
}

MeshPtr crate(Fruit fruit) {
  MeshKit kit;
  const Vec3 size = crate_size;
  const float x = size.x / 2, z = size.z / 2;
  kit.box({0, 0.02f, 0}, {size.x, 0.04f, size.z}, dark_wood);
  // Slats 0.08 m high set 0.12 m apart leave gaps of 0.04 m to see the fruit through.
  for (const float y : {0.08f, 0.2f, 0.32f}) {
    for (const float side : {-1.f, 1.f}) {
      // Unbevelled: a slat is two centimetres thick, and the cart is watched from metres away.
      kit.box({0, y, side * (z - 0.01f)}, {size.x, 0.08f, 0.02f}, bare_wood);
      // Shorter by two slat thicknesses, to fit between the slats of the long sides without
      // overlapping them.
      kit.box({side * (x - 0.01f), y, 0}, {0.02f, 0.08f, size.z - 0.04f}, bare_wood);
    }
  }
  kit.mirrored([&] {
    kit.box({x - 0.02f, size.y / 2, z - 0.02f}, {0.04f, size.y, 0.04f}, dark_wood);
    kit.box({x - 0.02f, size.y / 2, -z + 0.02f}, {0.04f, size.y, 0.04f}, dark_wood);
  });
  // The heap starts 0.1 m below the rim and keeps 3 cm clear of each side. Its 0.49 by 0.34 m hold
  // four by three pieces, or five by four pairs of cherries.
  add_heap(kit, {0, size.y - 0.1f, 0}, {size.x - 0.06f, size.z - 0.06f}, fruit);
  return kit.finish();
}

MeshPtr bucket(Fruit fruit, bool full) {
  MeshKit kit;
  const Paint tin{palette::steel, 0.7f};
  // The outline goes up the outside, over the rim and down the inside to a floor at 0.03 m, so an
  // empty bucket looks hollow.
  kit.lathe(Vec3{0}, {{0, 0}, {0.16f, 0}, {0.21f, 0.34f}, {0.2f, 0.34f}, {0.15f, 0.03f}, {0, 0.03f}}, tin, 12);
  kit.lathe({0, 0.2f, 0}, {{0.19f, 0}, {0.2f, 0.02f}}, palette::blue, 12);
  kit.rod({-0.21f, 0.34f, 0}, {0, 0.5f, 0}, 0.01f, iron, 3, faceted);
  kit.rod({0, 0.5f, 0}, {0.21f, 0.34f, 0}, 0.01f, iron, 3, faceted);
  // Without a heap `fruit` has no effect, so the empty buckets that goods makes for the four
  // fruits look alike.
  if (full) add_heap(kit, {0, 0.27f, 0}, {0.3f, 0.3f}, fruit);
  return kit.finish();
}

MeshPtr fruit_stall(Color canopy) {
  MeshKit kit;
  const float top = stall_table_height;
  // Boxes are placed by their centre: half the thickness below `top` puts the upper face exactly
  // at stall_table_height.
  kit.box({0, top - 0.03f, 0}, {2.6f, 0.06f, 1}, bare_wood, 0.01f);
  kit.box({0, top - 0.25f, 0.49f}, {2.6f, 0.4f, 0.03f}, Paint{canopy.shaded(0.85f)});
  kit.mirrored([&] {
    for (const float z : {-0.42f, 0.42f}) kit.block({1.2f, 0, z}, {0.08f, top - 0.06f, 0.08f}, dark_wood);
    kit.block({1.25f, 0, -0.55f}, {0.08f, 2.5f, 0.08f}, dark_wood);
  });
  // Starts at the heads of the rear posts and reaches 1.4 m forward. It drops 0.35 of that, 0.49
  // m, so its front edge hangs at about 2 m, before the valance.
  add_awning_stripes(kit, {0, 2.5f, -0.55f}, 2.8f, 1.4f, canopy);
  kit.darken_near_ground(0, 0.6f);
  return kit.finish();
}

const MeshPtr& goods(Fruit fruit, Container container) {
  // All twelve meshes are made at the first call, and the list never changes afterwards, so the
  // returned references stay valid.
  static const std::vector<MeshPtr> meshes = [] {
    std::vector<MeshPtr> made;
    for (int kind = 0; kind < containers; ++kind) {
      for (int each = 0; each < fruits; ++each) {
        made.push_back(Container(kind) == Container::crate ? crate(Fruit(each))
                                                           : bucket(Fruit(each), Container(kind) == Container::bucket));
      }
    }
    return made;
  }();
  // Has to match the order of the loops above, with the fruits running fastest: a bucket of
  // oranges is 1 * 4 + 2 = 6. Both arguments must be named values of their enums.
  return meshes[size_t(int(container) * fruits + int(fruit))];
}

MeshPtr gate_leaf(float width) {
  MeshKit kit;
  // The bars lie at 0.25 m and then every 0.22 m up to 1.13 m. The brace below relies on the 0.88
  // m between the lowest and the highest; change one with the other.
  for (int bar = 0; bar < 5; ++bar) {
    const float y = 0.25f + 0.22f * float(bar);
    kit.box({width / 2, y, 0}, {width, 0.09f, 0.05f}, palette::white, 0.01f);
  }
  for (const float x : {0.05f, width / 2, width - 0.05f}) kit.box({x, 0.7f, 0}, {0.09f, 1.05f, 0.06f}, palette::white);
  // The brace, corner to corner.
  const float slope = std::atan2(0.88f, width - 0.2f) * 57.2958f;
  {
    // Tilts the frame about the middle of the gate, and the enclosing block ends the tilt before
    // the next part is added. A gate 3 m wide gets a slope of about 17 degrees and a brace 2.94 m
    // long.
    const auto brace = kit.at({width / 2, 0.7f, 0.03f}, {0, 0, slope});
    kit.box(Vec3{0}, {std::hypot(width - 0.2f, 0.88f), 0.08f, 0.04f}, palette::white);
  }
  kit.rod({width, 0.1f, 0}, {width, 0.02f, 0}, 0.06f, iron, 6);
  kit.darken_near_ground(0, 0.5f);
  return kit.finish();
}

MeshPtr gate_post() {
  MeshKit kit;
  kit.block(Vec3{0}, {0.2f, 1.5f, 0.2f}, dark_wood);
  kit.lathe({0, 1.5f, 0}, {{0.14f, 0}, {0, 0.1f}}, dark_wood, 4);
  kit.darken_near_ground(0, 0.6f);
  return kit.finish();
}

// `direction` is used as given, not normalised, so it must have unit length for the arm to measure
// `length`. The six stripes start red at the hinge and end white, which sets off the red ball at
// the tip.
MeshPtr barrier_arm(Vec3 direction, float length) {
  MeshKit kit;
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    const float from = length * float(i) / stripes, to = length * float(i + 1) / stripes;
    kit.rod(direction * from, direction * to, 0.06f, Paint{i % 2 ? palette::white : palette::red, 0.3f}, 4, faceted);
  }
  kit.ball(direction * length, Vec3{0.08f}, Paint{palette::red, 0.5f, 0.8f}, 6);
  return kit.finish();
}

MeshPtr barrier_post() {
  MeshKit kit;
  kit.block(Vec3{0}, {0.3f, 0.9f, 0.3f}, Paint{palette::yellow, 0.3f});
  // A block is placed by its foot but a box by its centre, so 0.95 rests this cap of 0.1 m on the
  // post's top at 0.9 m.
  kit.box({0, 0.95f, 0}, {0.36f, 0.1f, 0.36f}, iron, 0.02f);
  kit.darken_near_ground(0, 0.5f);
  return kit.finish();
}

}  // namespace content::farm_carts
