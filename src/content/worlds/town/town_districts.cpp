/*
 * Places the town's landmarks, shops, homes and street signs through a SceneryBuilder. Landmarks
 * stand at fixed spots and claim their land; shops and homes line the edges of blocks, and
 * planting then fills what is still free, so the landmarks have to come before the homes. The pose
 * of a door serves as a frame for what lies around it, with Z leading out of the door and X along
 * the wall. Random choices come from the builder's one sequence, so an added or moved draw changes
 * the ones after it.
 */
#include "content/art/amusements.h"
#include "content/art/landmarks.h"
#include "content/art/street_furniture.h"
#include "content/worlds/plots.h"
#include "content/worlds/town/town_sites.h"

namespace content::town {
namespace {

using namespace palette;

// From the middle of a street to the outer edge of its pavement, where plots begin.
constexpr float verge = street_width / 2 + pavement_width;
constexpr float square_level = 0;
constexpr Color festive[] = {red, teal, orange, blue, green, purple, pink};

/// The land between the pavements of the block whose south-west junction is given.
constexpr Rect block(float x, float z) { return grown({x, z, 100, 90}, -verge); }

void lay_square(SceneryBuilder& builder, Rect square, Color color) {
  builder.pave(square, square_level, color, 3);
  builder.claim(square);
}

/// A paved way from the pavement to a door, with lawn, flowers and lanterns on both sides.
void lay_approach(SceneryBuilder& builder, const Pose& door, Vec2 grounds) {
  // The gate is where the grounds meet the pavement; footprint() reaches back from it to the door.
  // Grounds of {56, 11.5} put it 11.5 m out, with a way 8 m wide between.
  const Pose gate = door.moved(z_axis * grounds.y);
  lay_square(builder, footprint(gate, {8, grounds.y}), pavement);
  for (const float side : {-1.f, 1.f}) {
    builder.place(lantern(), gate.moved({side * 4.6f, 0, -3}));
    builder.place(flower_bed(6, builder.random), gate.moved({side * 9, 0, -3}));
    // Grounds 56 m wide get trees at 15 and 22 m on each side, and bushes by the wall at 11 and 18
    // m. Turning them by x * 50 varies them without a random draw.
    for (float x = 15; x < grounds.x / 2; x += 7) {
      builder.place(tree(TreeKind::blossom), gate.moved({side * x, 0, -4}, x * 50), 0.9f);
      builder.place(bush(), door.moved({side * (x - 4), 0, 1.5f}, x * 50));
    }
  }
  // Claims the lawn as well, so that nothing is planted at random between door and pavement.
  builder.claim(footprint(gate, grounds));
}

void build_town_square(SceneryBuilder& builder) {
  // Reaches 3 m further west than the square itself, while the east edge stays.
  lay_square(builder, {town_square.x - 3, town_square.y, town_square.width + 3, town_square.height},
             blend(sand, pavement, 0.4f));
  // The disc lies higher than the slabs that pave() lifts by 0.006, so that it covers them.
  builder.ground_at(site::fountain.position)
      .lathe(flat(site::fountain.position) + y_axis * 0.025f, {{9, 0}, {0, 0}}, blend(brick, sand, 0.55f), 20);
  builder.place(fountain(), site::fountain);
  // Four spokes at 45, 135, 225 and 315 degrees. Moving backwards along a spoke leaves each piece
  // facing the fountain.
  for (float heading = 45; heading < 360; heading += 90) {
    const Pose spoke{flat(site::fountain.position), heading};
    builder.place(bench(), spoke.moved(-z_axis * 8.f));
    builder.place(lantern(), spoke.moved(-z_axis * 11.f));
    builder.place(tree(TreeKind::blossom), spoke.moved(-z_axis * 20.f));
    builder.place(flower_bed(4, builder.random), spoke.moved(-z_axis * 18.f));
  }
  for (const float x : {-41.f, -36.f, -31.f, -26.f})
    builder.place(parasol_table(builder.random.pick(festive)), {{x, square_level, 45}});
}

void build_market(SceneryBuilder& builder) {
  constexpr Color goods[] = {red, orange, yellow, purple};
  lay_square(builder, market_square, blend(peach, pavement, 0.55f));
  for (float x = 22; x < market_square.max().x - 4; x += 12.5f) {
    // The rows lie 8 and 17 m to each side of z = -45, which leaves an aisle in line with the gate
    // below.
    for (const float z : {-62.f, -53.f, -37.f, -28.f}) {
      // Drawn on a line of its own, because the goods are drawn within the call and the order of
      // arguments is not fixed.
      const Color canopy = builder.random.pick(festive);
      builder.place(market_stall(canopy, builder.random.pick(goods)), {{x, square_level, z}, east});
    }
  }
  for (const float z : {-65.f, -25.f}) {
    builder.place(tree(TreeKind::round), {{13, square_level, z}});
    builder.place(crates(), {{65, square_level, z}, east}, 0.7f);
  }
  Model gate;
  for (const float x : {-4.5f, 4.5f}) gate.solid_block(x_axis * x, {0.5f, 6.4f, 0.5f}, dark_leaf);
  // The posts' outer edges are 9.5 m apart, so the board just covers both.
  gate.signboard(U"MARKET", {0, 5.6f, 0.25f}, {9.8f, 1.6f}, dark_leaf, cream);
  builder.place(gate, {{17, square_level, -45}, west});
}

void build_stadium(SceneryBuilder& builder) {
  constexpr Vec2 centre{148, -132};
  constexpr Color seats = blend(blue, slate, 0.4f);
  builder.place(football_pitch({32, 54}), centre, east);
  builder.erect(grandstand(54, seats), centre + Vec2{0, 19}, south);
  builder.erect(grandstand(42, seats), centre + Vec2{-4, -19}, north);
  for (const Vec2 corner : {Vec2{-31, -19}, Vec2{31, -19}, Vec2{-31, 19}, Vec2{31, 19}}) {
    // The corner turned round points to the centre, so each floodlight faces the pitch.
    builder.place(floodlight(), centre + corner, heading_of({-corner.x, 0, -corner.y}));
  }
  for (const float x : {-32.f, 32.f}) {
    builder.run(centre + Vec2{x, -18}, centre + Vec2{x, 18}, [](float length) { return railing(length, white); });
  }
  // place() and run() claim nothing, so this takes the pitch, floodlights and railings in one
  // piece.
  builder.claim({centre.x - 33, centre.y - 22, 66, 44});
  lay_square(builder, {116, -104, 64, 5.5f}, pavement.shaded(0.94f));
}

void build_school(SceneryBuilder& builder) {
  constexpr Pose door = site::at(-50, 110, south);
  builder.erect(school_building(builder.random), door);
  lay_approach(builder, door, {56, 11.5f});
  builder.place(football_pitch({18, 34}), {-60, 137}, east);
  builder.pave({-38, 128, 20, 18}, asphalt_level, blend(brick, peach, 0.5f));
  builder.place(slide(), {-32, 134}, east);
  builder.place(slide(), {-23, 142}, south);
  // Takes x from -79 to -17 and z from 110 to 148, which keeps planting off the pitch, the
  // playground and the slides.
  builder.claim({-79, 110, 62, 38});
}

}  // namespace

void build_landmarks(SceneryBuilder& builder) {
  // A reference, not a copy: draws made here have to move the builder's own sequence on.
  Random& random = builder.random;
  builder.erect(town_hall_building(random), site::town_hall);
  build_town_square(builder);
  build_market(builder);
  build_stadium(builder);
  build_school(builder);

  builder.erect(cinema_building(random), site::cinema);
  // Moves 3 m out from the door and reaches 3 m back, so the red strip ends at the cinema's front.
  lay_square(builder, footprint(site::cinema.moved(z_axis * 3.f), {22, 3}), blend(red, pavement, 0.5f));
  builder.erect(church_building(random), site::church);
  lay_approach(builder, site::church, {46, 11.5f});
  builder.erect(hospital_building(random), site::hospital);
  lay_approach(builder, site::hospital, {64, 11.5f});

  constexpr Pose library_door = site::at(-50, -17, north), museum_door = site::at(118, 60, west);
  builder.erect(hall_with_columns(U"LIBRARY", brick, false, random), library_door);
  lay_approach(builder, library_door, {32, 8.5f});
  builder.erect(hall_with_columns(U"MUSEUM", sand, true, random), museum_door);
  lay_approach(builder, museum_door, {40, 9.5f});
  builder.erect(shop({16, 11}, {U"POST OFFICE", red}, front_wall, random), {-89.5f, -45}, west);
  // A strip 2 m deep before the post office, as wide as its 16 m front and centred on it at z =
  // -45.
  lay_square(builder, {-91.5f, -53, 2, 16}, pavement.shaded(0.94f));

  builder.erect(shop({11, 9.5f}, {U"BARBER", blue}, front_wall, random), site::barber);
  lay_square(builder, footprint(site::barber.moved(z_axis * 1.8f), {11, 1.8f}), pavement.shaded(0.94f));

  builder.erect(block_of_flats(site::tallest_flats_floors, orange, random), site::tallest_flats);
  builder.erect(block_of_flats(8, teal, random), {187, 26}, east);
  builder.erect(block_of_flats(7, blend(blue, powder, 0.4f), random), {152, 76}, north);
  lay_square(builder, {187, 14, 4.5f, 62}, pavement.shaded(0.94f));
  builder.erect(block_of_flats(5, blend(pink, peach, 0.5f), random), {56, 52}, south);
  builder.erect(block_of_flats(4, mint, random), {-48, -46}, north);
}

void build_shops(SceneryBuilder& builder) {
  ShopRows shops(builder);
  // Relies on the order in which frontages_of() gives the sides.
  const auto [market_north, market_south, market_east, market_west] = frontages_of(block(0, -90));
  // These rows get all four walls, since the market lies behind them.
  for (const Frontage& row : {market_north, market_south})
    shops.line(row, front_wall | back_wall | left_wall | right_wall);
  shops.line(market_east);
  shops.line({{market_square.max().x, market_square.y}, market_square.max()});
  shops.line({town_square.max(), {town_square.x - 3, town_square.max().y}}, front_wall | left_wall | right_wall);
  for (const Rect land : {block(0, 0), block(-100, 0), block(-100, -90)}) shops.line(land);
  // Shops take only the first side, north by the order above; build_homes goes along the same
  // block later.
  shops.line(frontages_of(block(100, -90)).front(), front_wall | left_wall | right_wall);

  // Spans the street from pavement edge to pavement edge, less 0.1 m at each end.
  const Model flags = bunting(2 * verge - 0.2f);
  for (const Vec2 point : {Vec2{0, -62}, Vec2{0, -26}, Vec2{0, 22}, Vec2{0, 72}}) builder.place(flags, point, north);
  for (const float x : {-72.f, -26.f, 26.f, 72.f}) builder.place(flags, {x, 0}, east);
}

void build_homes(SceneryBuilder& builder) {
  for (const Rect land :
       {block(-200, 90), block(-100, 90), block(0, 90), block(100, 90), block(100, -90), block(-200, -180)}) {
    line_with_homes(builder, land);
  }
  constexpr float x = 200 + verge, z = 180 + verge;
  // Each runs from its first end to its second with the ring road on the same hand, so swapping
  // two ends would turn a row round. The gaps, such as x from -18 to 18 in the first two, stay
  // without homes.
  constexpr Frontage outside_the_ring[] = {{{-18, z}, {-160, z}},
                                           {{160, z}, {18, z}},
                                           {{x, -140}, {x, 140}},
                                           {{-x, 140}, {-x, 50}},
                                           {{-x, -60}, {-x, -140}}};
  for (const Frontage& frontage : outside_the_ring) line_with_homes(builder, frontage);
  // Round trees are listed twice, which gives them two chances in five.
  constexpr TreeKind garden_trees[] = {TreeKind::round, TreeKind::round, TreeKind::poplar, TreeKind::autumn,
                                       TreeKind::blossom};
  // Comes after the homes have been lined up, and covers the whole inside of the ring; plant()
  // itself skips roads and claimed land.
  builder.plant({-200, -180, 400, 360}, 9, garden_trees);
}

std::vector<Pose> traffic_light_poses() {
  std::vector<Pose> poses;
  for (const Vec3 junction : {Vec3{0, 0, -90}, Vec3{0}, Vec3{0, 0, 90}, Vec3{100, 0, 0}}) {
    for (const float heading : {north, east, south, west}) {
      // In the frame of cars that drive along the heading, the light stands 13.5 m before the
      // junction and half a metre inside the pavement's outer edge, turned round to face them.
      // Four junctions give 16 lights.
      poses.push_back(Pose{junction, heading}.moved({verge - 0.5f, pavement_level, -13.5f}, 180));
    }
  }
  return poses;
}

void build_street_signs(SceneryBuilder& builder) {
  constexpr std::pair<float, std::u32string_view> avenues[] = {
      {-100, U"ELM STREET"}, {0, U"MARKET STREET"}, {100, U"MUSEUM ROAD"}};
  constexpr std::pair<float, std::u32string_view> streets[] = {
      {-90, U"ROSE LANE"}, {0, U"HIGH STREET"}, {90, U"CHURCH ROAD"}};
  for (const auto& [x, avenue] : avenues) {
    for (const auto& [z, street] : streets) {
      // Just beyond the pavement, on the side of the junction where both x and z are larger.
      const Pose corner{{x + verge + 0.2f, 0, z + verge + 0.2f}};
      builder.place(signpost(street, {2.6f, 0.5f}, dark_leaf, 3), corner);
      // The same spot turned a quarter and 0.6 m higher, so that the two boards, each 0.5 m tall,
      // clear each other.
      builder.place(signpost(avenue, {2.6f, 0.5f}, dark_leaf, 3.6f), corner.moved(Vec3{0}, 90));
    }
  }
  for (const Pose& pose : traffic_light_poses()) builder.place(traffic_light(), pose);
}

}  // namespace content::town
