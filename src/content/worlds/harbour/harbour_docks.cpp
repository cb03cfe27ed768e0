/*
 * Builds the working docks: a container yard, a crane quay and a row of warehouses. build_docks
 * runs the three in turn on one SceneryBuilder, and each makes models with the helpers here and
 * places them through it. The yard and the warehouses draw from the builder's one random
 * generator, so adding, dropping or reordering a draw changes what is drawn after it.
 */
#include "content/art/buildings.h"
#include "content/art/farmyard.h"
#include "content/art/street_furniture.h"
#include "content/worlds/harbour/harbour_sites.h"
#include "content/worlds/plots.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr Vec3 box_size = container_size;

}  // namespace

// The origin is the middle of the base, so one box stands on another when raised by box_size.y.
Model shipping_container(Color paint) {
  Model box;
  box.solid_block(Vec3{0}, box_size, paint);
  // Ribs stand from -5.6 to 5.6, fifteen a side. The limit of 5.7 leaves room for rounding in the
  // running sum, which could otherwise drop the last.
  for (float z = -5.6f; z < 5.7f; z += 0.8f) {
    for (const float side : {-1.f, 1.f}) {
      const auto rib = box.trim.at({side * (box_size.x / 2 + 0.01f), box_size.y / 2, z}, {0, side * 90, 0});
      box.trim.plate(Vec3{0}, {0.14f, box_size.y - 0.3f}, paint.shaded(0.82f));
    }
  }
  box.trim.plate({0, box_size.y / 2, box_size.z / 2 + 0.01f}, {box_size.x - 0.3f, box_size.y - 0.3f},
                 paint.shaded(0.9f));
  // At 0.02 out, the dark seam lies in front of the end panel at 0.01; at equal depths the two
  // would flicker.
  box.trim.plate({0, box_size.y / 2, box_size.z / 2 + 0.02f}, {0.06f, box_size.y - 0.3f}, charcoal);
  return box;
}

namespace {

void stack_containers(SceneryBuilder& builder, Vec2 corner, int rows, int columns) {
  Random& random = builder.random;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Truncation gives 1 to 4 boxes: a draw of 2.7 makes 3, and only draws from 3 up make 4, so
      // the tallest stacks are rare.
      const int height = 1 + int(random.between(0, 3.2f));
      // The corner is the block's low corner but a box is placed by its middle, hence the half box
      // added.
      const Vec2 spot = corner + Vec2{box_size.x / 2 + float(column) * (box_size.x + 0.3f),
                                      box_size.z / 2 + float(row) * (box_size.z + 1.4f)};
      for (int level = 0; level < height; ++level)
        builder.place(shipping_container(random.pick(container_colors)),
                      Pose{{spot.x, box_size.y * float(level), spot.y}});
    }
  }
}

/// A ship-to-shore crane: four legs astride the quay, a machinery house, and a boom over the berth.
Model gantry_crane(Color paint) {
  Model crane;
  constexpr float span = 7, base = 10, height = site::gantry_boom_height;
  for (const float x : {-base / 2, base / 2}) {
    for (const float z : {-span / 2, span / 2}) {
      crane.body.box({x, height / 2, z}, {0.9f, height, 0.9f}, paint);
      crane.body.box({x, 0.4f, z}, {1.4f, 0.8f, 2.2f}, charcoal);
      // Only the legs are given obstructions, not their wider feet, the bracing or the boom.
      crane.obstruct({x, 0, z}, {1, height, 1});
    }
    crane.body.rod({x, 2, -span / 2}, {x, height - 2, span / 2}, 0.2f, paint, 4);
    crane.body.rod({x, 2, span / 2}, {x, height - 2, -span / 2}, 0.2f, paint, 4);
  }
  for (const float z : {-span / 2, span / 2}) crane.body.box({0, 7, z}, {base, 0.8f, 0.8f}, paint);
  // The boom reaches out over the water to the north and back over the quay.
  crane.body.box({0, height + 0.6f, 10}, {2.6f, 1.2f, 44}, paint);
  // The boom, 44 long about z = 10, spans -12 to 32. The stays at 28 and -10, the lamp at 31 and
  // the spreader that add_cranes hangs at 24 all rely on that reach.
  crane.body.box({0, height + 5, -2}, {1.2f, 10, 1.2f}, paint);
  crane.body.rod({0, height + 9.5f, -2}, {0, height + 1, 28}, 0.18f, charcoal, 4);
  crane.body.rod({0, height + 9.5f, -2}, {0, height + 1, -10}, 0.18f, charcoal, 4);
  crane.body.box({0, height + 2.6f, -6}, {5, 3.2f, 6}, white);
  crane.trim.plate({0, height + 2.8f, -2.99f}, {3.4f, 1}, glass);
  crane.write(U"PORT", {0, height + 2.6f, -2.98f + 0.02f}, 0.5f, 3, navy);
  crane.lamps.push_back({{0, height + 0.2f, 31}, 0, 1.6f, red});
  return crane;
}

/// A tall shed along a frontage, with roller doors on the quay side.
void build_warehouses(SceneryBuilder& builder) {
  Random& random = builder.random;
  constexpr std::pair<std::u32string_view, Color> names[] = {
      {U"WAREHOUSE 1", brick}, {U"COLD STORE", powder}, {U"WAREHOUSE 3", cream}, {U"NET LOFT", mint}};
  // Sheds 20 wide at a step of 21 leave gaps of 1, with centres at -31.5, -10.5, 10.5 and 31.5,
  // even about x = 0.
  float x = -41.5f;
  for (const auto& [name, wall] : names) {
    builder.erect(workshop({20, 24}, {name, blend(navy, wall, 0.2f)}, wall, random), {x + 10, -15.5f}, north);
    x += 21;
  }
  // Pallets and crates on the quay before them.
  for (float at = -40; at < 45; at += 13) builder.place(crates(), Pose{{at, 0, 6}, random.between(-10, 10)});
}

void build_container_yard(SceneryBuilder& builder) {
  lay_yard(builder, container_yard);
  // Painted bays, then stacks in rows, leaving the lane from the gate clear.
  stack_containers(builder, {container_yard.x + 3, container_yard.y + 4}, 3, 5);
  stack_containers(builder, {container_yard.x + 56, container_yard.y + 4}, 3, 8);
  builder.run({container_yard.x + 0.5f, container_yard.y + 0.5f},
              {container_yard.max().x - 0.5f, container_yard.y + 0.5f},
              [](float length) { return rail_fence(length, blend(steel, navy, 0.2f)); });
  builder.place(signpost(U"CONTAINER TERMINAL", {5.6f, 0.9f}, navy, 3.2f), {container_yard.x + 14, -17}, north);
}

void build_crane_quay(SceneryBuilder& builder) {
  builder.pave(crane_quay, 0.03f, blend(asphalt, pavement, 0.4f));
  // The lines lie at 0.05, just above the paving at 0.03, so that they are not lost in it.
  for (const float z : {crane_quay.y + 0.8f, crane_quay.max().y - 1.4f})
    paint_line(builder, {crane_quay.x, 0.05f, z}, {crane_quay.max().x, 0.05f, z}, 0.25f, yellow);
  int i = 0;
  // The first gantry is blue and later ones red, by their order in the list.
  for (const Pose& pose : site::gantries) builder.place(gantry_crane(i++ ? red : blue), pose);
  // A few boxes waiting on the quay.
  builder.place(shipping_container(orange), Pose{{142, 0, 4}, east});
  builder.place(shipping_container(teal), Pose{{142, 0, 4}, east}.moved(y_axis * box_size.y));
  builder.place(shipping_container(blue), Pose{{58, 0, 4}, east});
}

}  // namespace

void build_docks(SceneryBuilder& builder) {
  build_container_yard(builder);
  build_crane_quay(builder);
  build_warehouses(builder);
}

}  // namespace content::harbour
