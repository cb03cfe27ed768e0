/*
 * Puts together the buildings that give a town its face, mostly by taking a plain shell from
 * `building` and adding porticoes, towers, signs, doors and lamps. The front wall lies at z = 0
 * and the bulk behind it at negative Z, so flat details are stacked in front by a few centimetres
 * each to keep surfaces from flickering through one another. A detail that repeats is modelled
 * once for a wall facing +Z, then added at several places and headings. Several sizes here have to
 * agree with the constants in the header.
 */
#include "content/art/landmarks.h"

#include "content/art/street_furniture.h"

namespace content {
namespace {

using namespace palette;

constexpr Color copper = blend(teal, mint, 0.5f), stone = blend(sand, rock, 0.35f);

// The width follows from the columns, 2.6 m for each: four give 10.4 m and six give 15.6 m.
void add_portico(Model& model, std::u32string_view name, int columns, float height) {
  constexpr float spacing = 2.6f, depth = 3;
  const float width = spacing * float(columns);
  model.body.block(z_axis * depth / 2.f, {width + 1, 0.5f, depth + 0.6f}, pavement);
  model.trim.block(z_axis * depth / 2.f, {width + 2, 0.3f, depth + 1.6f}, pavement.shaded(0.92f));
  // One obstruction fills the whole depth of the portico, the gaps between the columns included.
  model.obstruct(z_axis * depth / 2.f, {width, height, depth});
  for (int i = 0; i < columns; ++i) {
    // Columns are spread evenly about the middle: four stand at x = -3.9, -1.3, 1.3 and 3.9. Keep
    // the count even, since an odd one puts a column at x = 0, right in front of the door.
    const Vec3 foot{spacing * (float(i) - float(columns - 1) / 2), 0, depth - 0.7f};
    model.body.lathe(foot, {{0.48f, 0}, {0.38f, height}}, white, 8, MeshKit::Surface::smooth);
    for (const float y : {0.5f, height - 0.3f}) model.close.block(foot + y_axis * y, {1.1f, 0.3f, 1.1f}, white);
  }
  model.body.box({0, height + 0.7f, depth / 2}, {width, 1.4f, depth}, white);
  model.write(name, {0, height + 0.7f, depth + 0.03f}, 0.85f, width - 1, navy);
  // An extrusion takes its profile in Z and Y and runs along X, so it needs a quarter turn for the
  // gable to face the front. At 5.8 m long about z = 0.4 it runs from -2.5, well inside the
  // building, to 3.3, just over the beam's face at 3.
  const auto pediment = model.body.at({0, height + 1.4f, 0.4f}, y_axis * 90.f);
  model.body.extrude({{-width / 2 - 0.5f, 0}, {width / 2 + 0.5f, 0}, {0, width * 0.2f}}, depth * 2 - 0.2f, cream);
  model.add(door({2.2f, 3.6f}, wood.shaded(0.7f)));
  model.lamps.push_back({{0, height, 5}, 13, 0, lamplight});
}

void add_disc(MeshKit& kit, Vec3 centre, float radius, Paint paint) {
  // A lathe turns about its upright axis, so the disc is tipped by 90 degrees to face +Z. The
  // frame is held in a local because it has to be in force while the lathe is drawn.
  const auto frame = kit.at(centre, {90, 0, 0});
  kit.lathe(Vec3{0}, {{radius, 0}, {0, 0}}, paint, 14);
}

/// For a wall at z = 0.
Model clock_face(float radius) {
  Model model;
  // Rim, dial and hand lie at 0.04, 0.08 and 0.12, each clear of the one behind. The hand runs
  // from -0.575 to 0.075 of the radius, so it passes a little over the centre.
  add_disc(model.body, z_axis * 0.04f, radius * 1.15f, navy);
  add_disc(model.body, z_axis * 0.08f, radius, glowing(white));
  model.body.plate({-radius * 0.25f, 0, 0.12f}, Vec2{0.65f, 0.14f} * radius, navy);
  return model;
}

void add_arched_window(MeshKit& kit, Vec3 foot, Vec2 size, Paint paint) {
  // The straight sides stop 0.7 of the width below the tip: a window of 2 by 4.9 has its shoulders
  // at 3.5. The height must therefore be more than 0.7 of the width.
  const Vec3 x = x_axis * size.x / 2.f, shoulder = y_axis * (size.y - size.x * 0.7f);
  kit.face({foot + x, foot + x + shoulder, foot + y_axis * size.y, foot - x + shoulder, foot - x}, paint);
}

/// Puts the same thing on the four walls of a square tower.
void add_all_round(Model& model, const Model& face, Vec3 centre, float half_width) {
  // The heading serves twice: it pushes the copy out from the tower's axis to the wall, and turns
  // it so that it faces away from the axis.
  for (const float heading : {0.f, 90.f, 180.f, 270.f})
    model.add(face, centre + direction_of(heading) * half_width, heading);
}

}  // namespace

Model town_hall_building(Random& random) {
  Model model = building({.width = 30,
                          .depth = 17,
                          .wall = blend(peach, cream, 0.4f),
                          .roof = Roof::hipped,
                          .roofing = copper,
                          .ground_floor = 5,
                          .upper_floor = 4.5f,
                          .window = {1.5f, 2.6f}},
                         random);
  add_portico(model, U"TOWN HALL", 4, 7);
  // The header's spire also fixes where the tower stands. Its top is built by hand, though: the
  // copper cap starts at 22.2 and ends at 27.8, just over the 27.5 of `town_hall_spire`, so a
  // change to either calls for one to the other.
  const Vec3 tower = flat(town_hall_spire);
  model.body.block(tower, {6, 22, 6}, cream);
  for (const float y : {16.2f, 22.f}) model.body.box(tower + y_axis * y, {6.8f, 0.5f, 6.8f}, white);
  model.body.lathe(tower + y_axis * 22.2f, {{3.2f, 0}, {2.8f, 1.8f}, {1.4f, 3.4f}, {0.3f, 4}, {0, 5.6f}}, copper);
  // With its rim the clock is 2.07 in radius, so about y = 19 it reaches from 16.9 to 21.1 and
  // fits between the two white bands.
  add_all_round(model, clock_face(1.8f), tower + y_axis * town_hall_clock.y, 3);
  return model;
}

// A domed hall gets a flat roof for the drum to stand on; otherwise the roof is hipped and nothing
// is put on top.
Model hall_with_columns(std::u32string_view name, Color wall, bool domed, Random& random) {
  Model model = building({.width = 26,
                          .depth = 15,
                          .wall = wall,
                          .roof = domed ? Roof::flat : Roof::hipped,
                          .ground_floor = 5,
                          .upper_floor = 4,
                          .window = {1.4f, 2.4f}},
                         random);
  add_portico(model, name, 6, 6);
  if (domed) {
    // The drum starts at 9, the sum of the two storey heights above, and at z = -7.5, the middle
    // of the 15 m depth. The dome sits on the drum's top at 12. None of these is derived, so they
    // must be moved by hand if the shell changes.
    model.body.lathe({0, 9, -7.5f}, {{5.8f, 0}, {5.8f, 3}, {0, 3}}, white, 12);
    model.body.lathe({0, 12, -7.5f}, {{5.4f, 0}, {4.8f, 2.4f}, {3, 4.4f}, {0.6f, 5.2f}, {0, 7}}, glossy(copper), 12);
  }
  return model;
}

Model church_building(Random& random) {
  constexpr Color panes[] = {blue, purple, orange, teal};
  Model model, side, belfry;
  // The nave runs from z = -5 back to -27 and the tower from 0 to -6, so they overlap by a metre
  // and leave no gap between them.
  model.solid_block({0, 0, -16}, {13, 8, 22}, stone);
  model.solid_block(flat(church_spire), {6, 17, 6}, stone.shaded(1.05f));
  model.body.darken_near_ground(0, 8, 0.15f);
  model.add(roof(Roof::front_gable, {13, 22}, slate, stone), {0, 8, -5});
  for (const float y : {9.f, 17.f}) model.body.box(flat(church_spire) + y_axis * y, {6.6f, 0.4f, 6.6f}, cream);
  // Four sides make the lathe a pyramid, to suit the square tower. Its tip comes to 17 + 12.3 =
  // 29.3, close to the height in `church_spire`.
  model.body.lathe(flat(church_spire) + y_axis * 17.f, {{4.5f, 0}, {2.6f, 2}, {0, 12.3f}}, slate, 4);
  for (const float x : {-8.f, -4.f, 0.f, 4.f, 8.f}) {
    add_arched_window(side.body, {x, 2, 0.04f}, {2, 4.9f}, cream);
    // The colours are picked while the single `side` model is built, so both long walls show the
    // same five panes.
    add_arched_window(side.body, {x, 2.2f, 0.08f}, {1.5f, 4.3f}, glowing(blend(random.pick(panes), glass, 0.3f)));
    side.close.block({x + 2, 0, 0.3f}, {0.7f, 5.5f, 0.7f}, stone.shaded(0.93f));
  }
  // Half the nave's width, 6.5, brings each copy to its wall, and the turn of 90 degrees either
  // way makes it face outwards.
  for (const float x : {-1.f, 1.f}) model.add(side, {x * 6.5f, 0, -16}, x * 90);
  add_arched_window(belfry.body, {0, 0, 0.05f}, {2, 4}, {glass, 0, 1});
  add_all_round(model, belfry, flat(church_spire) + y_axis * 11.5f, 3);
  add_arched_window(model.body, z_axis * 0.04f, {3.4f, 5.2f}, cream);
  add_arched_window(model.body, z_axis * 0.08f, {2.6f, 4.5f}, wood.shaded(0.7f));
  add_disc(model.body, {0, 7, 0.05f}, 1.1f, glowing(blend(purple, glass, 0.3f)));
  model.lamps.push_back({{0, 12, 3}, 11, 0, lamplight});
  return model;
}

Model school_building(Random& random) {
  Model model;
  // The long wing is set back 3 m and so ends at z = -14. The centre block runs from 0 to -8,
  // which sinks its rear 5 m into the wing and leaves its front standing out.
  model.add(building({.width = 46,
                      .depth = 11,
                      .wall = brick,
                      .roof = Roof::hipped,
                      .ground_floor = 3.8f,
                      .upper_floor = 3.6f,
                      .window = {2.4f, 1.9f},
                      .window_spacing = 3.6f},
                     random),
            -z_axis * 3.f);
  // The front is left without windows because the door, the sign and the clock take up that wall;
  // the clock, at 10 m, is up in the gable.
  model.add(building({.width = 11,
                      .depth = 8,
                      .wall = blend(cream, yellow, 0.4f),
                      .roof = Roof::front_gable,
                      .ground_floor = 5.4f,
                      .upper_floor = 3.2f,
                      .bare_walls = front_wall},
                     random));
  model.add(door({2.6f, 2.8f}, blue));
  model.signboard(U"SCHOOL", {0, 4.2f, 0.1f}, {8, 1.6f}, blue, white);
  model.add(clock_face(0.9f), y_axis * 10.f);
  model.lamps.push_back({{0, 4, 2}, 10, 0, lamplight});
  return model;
}

Model hospital_building(Random& random) {
  BuildingStyle style{.width = 50,
                      .depth = 14,
                      .floors = 3,
                      .wall = blend(white, powder, 0.4f),
                      .roof = Roof::flat,
                      .ground_floor = 4,
                      .window = {2.6f, 1.5f},
                      .window_spacing = 3.5f};
  Model model;
  model.add(building(style, random), -z_axis * 4.f);
  // The same style is used again for the tower, so whatever isn't set here, such as the window
  // size and spacing, carries over from the wing. The wing must be built before this line.
  style.width = 18, style.depth = 20, style.floors = 6, style.wall = white, style.bare_walls = front_wall;
  model.add(building(style, random));
  model.body.plate({0, 1.6f, 0.05f}, {12, 3.2f}, {glass, 1, 1});
  model.add(door({2.6f, 2.7f}, teal));
  model.body.box({0, 3.8f, 1.5f}, {14, 0.4f, 3}, teal);
  model.signboard(U"HOSPITAL", {0, 4.6f, 2.85f}, {10, 1.5f}, teal.shaded(0.75f), white);
  // A block is placed by its foot, so this one stands on the roof at `hospital_height`, which must
  // keep in step with the tower's floors. The letter goes half of 4.6 higher, and 0.05 in front of
  // the face at z = -0.3.
  model.body.block({0, hospital_height, -0.6f}, {4.6f, 4.6f, 0.6f}, blue);
  model.write(U"H", {0, hospital_height + 2.3f, -0.25f}, 3.2f, 4, glowing(white));
  model.lamps.push_back({{0, 3.4f, 2}, 12, 0, white});
  return model;
}

Model cinema_building(Random& random) {
  Model model = building({.width = 22,
                          .depth = 20,
                          .wall = blend(purple, cream, 0.55f),
                          .roof = Roof::flat,
                          .ground_floor = 8.6f,
                          .window = {1, 1.6f},
                          .bare_walls = front_wall},
                         random);
  // `cinema_marquee` is the middle of the canopy's front, while a box is placed by its centre.
  // Halving Z gives 1.15, and with a depth of 2.3 the canopy reaches from the wall exactly to the
  // sign on its front.
  model.body.box(cinema_marquee * Vec3{1, 1, 0.5f}, {17, 1.4f, cinema_marquee.z}, red);
  model.signboard(U"NOW SHOWING: THE BIG BUS", cinema_marquee, {15.5f, 0.9f}, navy, white);
  model.signboard(U"CINEMA", {0, 7, 0.1f}, {13, 2.6f}, navy, yellow);
  for (const float x : {-2.2f, 0.f, 2.2f}) model.add(door({1.7f, 2.7f}, red), x_axis * x);
  for (const auto& [x, color] : {std::pair{-8.5f, teal}, {-5.7f, orange}, {5.7f, pink}, {8.5f, blue}}) {
    model.body.plate({x, 2, 0.05f}, {2.1f, 2.9f}, navy);
    model.body.plate({x, 2, 0.09f}, {1.8f, 2.6f}, glowing(color));
    add_disc(model.trim, {x, 2.3f, 0.12f}, 0.55f, glowing(cream));
  }
  model.lamps.push_back({{0, 3.5f, 3}, 13, 0, blend(lamplight, pink, 0.4f)});
  return model;
}

Model football_pitch(Vec2 size) {
  constexpr int stripes = 8;
  Model model, half;
  for (int i = 0; i < stripes; ++i) {
    // Stripes are laid out by their middles: on a pitch 80 m long each is 10 m deep, the first
    // centred at z = -35 and the last at 35.
    model.body.tile({0, 0.03f, size.y * ((float(i) + 0.5f) / stripes - 0.5f)}, {size.x, size.y / stripes},
                    blend(grass, leaf, i % 2 ? 0.45f : 0.8f));
  }
  // Draws three sides of a rectangle on the +Z half: a line across at `from`, and two along the
  // sides from there to `to`.
  const auto outline = [&](float width, float from, float to) {
    half.body.tile({0, 0.06f, from}, {width, 0.25f}, white);
    half.body.mirrored([&] { half.body.tile({width / 2, 0.06f, (from + to) / 2}, {0.25f, to - from}, white); });
  };
  const float end = size.y / 2;
  // The halfway line with the touchlines, then the penalty area, then the goal line, whose sides
  // have no length. With `end` at 40 the penalty area starts at 28.
  outline(size.x, 0, end);
  outline(size.x * 0.5f, end * 0.7f, end);
  outline(size.x, end, end);
  // The posts stand 5 m apart between their middles, and the bar is 5.16 long so that it ends
  // flush with their outer faces.
  half.close.mirrored([&] { half.close.block({2.5f, 0, end}, {0.16f, 2.2f, 0.16f}, white); });
  half.close.block({0, 2.2f, end}, {5.16f, 0.16f, 0.16f}, white);
  for (const float heading : {0.f, 180.f}) model.add(half, Vec3{0}, heading);
  // Two radii at one height make a flat ring, 0.25 wide like the other lines.
  model.body.lathe(y_axis * 0.06f, {{size.x * 0.15f + 0.25f, 0}, {size.x * 0.15f, 0}}, white, 16);
  return model;
}

Model grandstand(float length, Color color) {
  Model model;
  for (float row = 0; row < 6; ++row) {
    // Each row is 1.4 m deep and 0.9 m higher than the last, from the front edge at z = 0. Six
    // rows end at -8.4, exactly where the back wall begins.
    model.body.block({0, 0, -0.7f - 1.4f * row}, {length, 1 + 0.9f * row, 1.4f}, pavement);
    // Seats come in 6 m bays, 5 m of seat and 1 m of aisle: a length of 24 puts them at x = -9,
    // -3, 3 and 9. Only a multiple of 6 divides into whole bays.
    for (float x = 3 - length / 2; x < length / 2; x += 6) {
      model.body.block({x, 1 + 0.9f * row, -0.9f - 1.4f * row}, {5, 0.45f, 0.6f}, int(row) % 3 == 1 ? white : color);
    }
  }
  model.body.block({0, 0, -8.7f}, {length, 9, 0.6f}, cream);
  model.body.extrude({{-9.5f, 9}, {-1, 10.4f}, {-1, 10.7f}, {-9.5f, 9.6f}}, length + 1, color);
  model.obstruct({0, 0, -4.5f}, {length, 9, 9});
  // The rear is modelled as though it faced +Z, then turned by 180 degrees onto the back wall at z
  // = -9, so that its sign reads from outside the ground.
  Model back;
  for (float x = 3 - length / 2; x < length / 2; x += 6) {
    back.close.block({x - 3, 0, 0.2f}, {0.6f, 9, 0.5f}, color);
    add_arched_window(back.body, {x, 0, 0.05f}, {2.6f, 4}, {glass, 0.5f, 0.8f});
  }
  back.signboard(U"STADIUM", {0, 6.6f, 0.5f}, {16, 2.6f}, navy, white);
  model.add(back, -z_axis * 9.f, 180);
  return model;
}

Model floodlight() {
  Model model;
  model.body.lathe(Vec3{0}, {{0.45f, 0}, {0.2f, 19}}, steel, 4);
  model.body.box(y_axis * 19.f, {4, 2.4f, 0.5f}, slate);
  model.body.plate({0, 19, 0.3f}, {3.5f, 1.9f}, glowing(white));
  model.obstruct(Vec3{0}, {0.6f, 19, 0.6f});
  // One lamp is at the head itself; the other hangs in the air 16 m ahead and 12 m up, over the
  // ground that the mast faces.
  model.lamps = {{{0, 19, 0.5f}, 0, 5, white}, {{0, 12, 16}, 24, 0, white}};
  return model;
}

Model pump_canopy() {
  constexpr float height = 5.2f;
  Model model, fascia;
  for (const float x : {-3.2f, 3.2f}) model.solid_block({x, 0, -0.4f}, {0.45f, height, 0.45f}, white);
  model.body.box({0, height + 0.5f, -0.8f}, {9, 1, 4}, red, 0.12f);
  // Narrower but 0.1 taller than the red box, it shows 0.05 below as a pale ceiling and as much
  // above.
  model.body.box({0, height + 0.5f, -0.8f}, {8, 1.1f, 3}, {white, 0, 0.5f});
  fascia.write(U"FUEL", {0, height + 0.5f, 0.03f}, 0.62f, 8, glowing(white));
  // The lettering sits on three edges of the canopy, which is 9 by 4 about z = -0.8: the front is
  // at -0.8 + 2 = 1.2 and the sides at 4.5 either way. The back stays plain.
  model.add(fascia, z_axis * 1.2f);
  for (const float side : {-1.f, 1.f}) model.add(fascia, {side * 4.5f, 0, -0.8f}, side * 90);
  model.lamps.push_back({{0, 4, 2}, 12, 0, white});
  return model;
}

}  // namespace content
