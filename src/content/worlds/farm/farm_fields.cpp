/*
 * Lays out the farmed land: farmsteads and mills, orchards, walled fields and a few lone holdings.
 * The three public functions are stages that work on the same SceneryBuilder, which carries the
 * random numbers, the meshes by chunk and the record of claimed ground. Each builder claims its
 * ground after filling it, and those that ask is_free keep off what came before. Crops are drawn
 * as ridges and balls cut into short pieces, so that they follow the land and go to the chunk
 * where they stand. Heights come from on_land, with small lifts for surfaces laid over the ground.
 */
#include "content/art/amusements.h"
#include "content/art/country_props.h"
#include "content/art/farmyard.h"
#include "content/art/landmarks.h"
#include "content/art/plants.h"
#include "content/art/street_furniture.h"
#include "content/worlds/farm/farm_sites.h"

namespace content::farm {
namespace {

using namespace palette;

// Used for barns, wheelbarrows and scarecrows alike, so a change here recolours all three.
constexpr Color barn_colors[] = {red.shaded(0.8f), blend(red, brick, 0.5f), blend(teal, slate, 0.5f)};

/// A yard of packed earth with a barn, a house and their clutter.
void build_farmstead(SceneryBuilder& builder, const Pose& barn_front, const Pose& house_front, Rect yard) {
  Random& random = builder.random;
  builder.pave(yard, 0.02f + verge_level, blend(sand, soil, 0.35f));
  builder.erect(barn(random.pick(barn_colors), random), barn_front);
  builder.erect(farmhouse(random), house_front);
  builder.place(silo(random.one_in(2) ? red : teal), barn_front.moved({-12, 0, -6}));
  builder.place(granary(), barn_front.moved({12, 0, -4}, 90));
  // Four bales 1.5 apart, alternately 4 and 5.5 out from the barn's front, which gives a loose
  // zigzag.
  for (int i = 0; i < 4; ++i)
    builder.place(hay_bale(), barn_front.moved({-8 + 1.5f * float(i), 0, 4 + float(i % 2) * 1.5f}, 90));
  builder.place(trough(), house_front.moved({7, 0, 3}, 90));
  builder.place(tree(TreeKind::round), house_front.moved({-9, 0, 2}));
  builder.claim(yard);
}

/// A ridge between two points on the ground, `side` out to either hand and `top` up.
void ridge(MeshKit& kit, Vec3 a, Vec3 b, Vec3 side, Vec3 top, Color shade) {
  // Just the two slopes are made, without ends or underside. The second is darker, so the ridge
  // reads as solid even in flat light.
  kit.face({a - side, a + top, b + top, b - side}, shade);
  kit.face({a + top, a + side, b + side, b + top}, shade.shaded(0.86f));
}

/// Calls `lay(from, to)` for pieces of each row of a field, the rows `spacing` apart along X.
template <typename Lay>
void along_rows(SceneryBuilder& builder, Rect ground, float spacing, Lay lay) {
  // Short pieces let a row bend with the land, whose height is taken at both ends of each. A row
  // of 48 becomes four pieces of 10 and one of 8.
  constexpr float piece = 10;
  // Starting half a spacing in keeps the first row off the edge by as much as it keeps from the
  // middle of the gap to the next.
  for (float x = ground.x + spacing / 2; x < ground.max().x; x += spacing) {
    // The 0.1 prevents a sliver of a piece when rounding leaves z just short of the end.
    for (float z = ground.y; z < ground.max().y - 0.1f; z += piece) {
      const float end = std::min(z + piece, ground.max().y);
      lay(builder.on_land({x, z}), builder.on_land({x, end}));
    }
  }
}

/// Ridges of a crop that follow the ground, `spacing` apart along X.
void sow(SceneryBuilder& builder, Rect ground, float spacing, float height, Color color) {
  along_rows(builder, ground, spacing, [&](Vec3 a, Vec3 b) {
    const Color shade = color.shaded(builder.random.between(0.94f, 1.04f));
    // The ridge takes up 0.64 of the spacing: with rows 2 apart it is 1.28 wide and leaves 0.72 of
    // bare earth. The whole piece goes to the chunk of its first end.
    ridge(builder.chunk_at(a).trim, a, b, x_axis * (spacing * 0.32f), y_axis * height, shade);
  });
}

/// Round things in rows: cabbages, pumpkins, the heads of sunflowers.
void dot(SceneryBuilder& builder, Rect ground, Vec2 spacing, Vec3 radii, float lift, Color color, bool on_stalks) {
  for (float x = ground.x + spacing.x / 2; x < ground.max().x; x += spacing.x) {
    for (float z = ground.y + spacing.y / 2; z < ground.max().y; z += spacing.y) {
      const Vec3 foot = builder.on_land({x, z});
      // Stalks go to the chunk's trim and the balls to its close part, while the simple ridges
      // below go to its distant part.
      Model& chunk = builder.chunk_at(foot);
      if (on_stalks) chunk.trim.rod(foot, foot + y_axis * lift, 0.04f, dark_leaf, 3);
      chunk.close.ball(foot + y_axis * lift, radii, color.shaded(builder.random.between(0.92f, 1.05f)), 5,
                       MeshKit::Surface::faceted);
    }
  }
  // From afar a row of them is one ridge of their colour.
  const Vec3 base = y_axis * (on_stalks ? lift - radii.y : 0.f);
  along_rows(builder, ground, spacing.x, [&](Vec3 a, Vec3 b) {
    // The base is taken off the top again because ridge() adds the top to points that are already
    // raised. A sunflower with lift 2 and radius 0.32 gets a band from 1.68 to about 2.26, clear
    // of the ground; a cabbage's starts at the ground.
    ridge(builder.chunk_at(a).distant, a + base, b + base, x_axis * radii.x, y_axis * (lift + radii.y * 0.8f) - base,
          color);
  });
}

/// The field's own ground, cut to its edges so that they run straight, in bands `band` wide along X that take
/// turns between two colours: the rows of a sown field, the stripes of a mown one.
void lay_field_ground(SceneryBuilder& builder, Rect ground, float band, Color color, Color other) {
  constexpr float piece = 5;
  // The band is adjusted to fit a whole number of times: 45 wide with bands of 1.6 gives 28
  // columns of about 1.607. A field narrower than half a band still gets one.
  const int columns = std::max(1, int(std::round(ground.width / band)));
  const int rows = std::max(1, int(std::ceil(ground.height / piece)));
  const float width = ground.width / float(columns), depth = ground.height / float(rows);
  const auto at = [&](int column, int row) {
    // Corners are worked out from their column and row, so neighbouring faces get the same points
    // and no cracks open. The lift of 0.1 keeps the field above the land below it.
    return builder.on_land({ground.x + width * float(column), ground.y + depth * float(row)}) + y_axis * 0.1f;
  };
  for (int column = 0; column < columns; ++column) {
    const Color shade = column % 2 ? other : color;
    for (int row = 0; row < rows; ++row) {
      builder.ground_at(at(column, row))
          .face({at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row)}, shade);
    }
  }
}

/// A drystone wall round a field, open at the middle of the side nearest its gate.
void wall_round(SceneryBuilder& builder, Rect ground) {
  // The first corner is repeated at the end so that the fourth side closes the round.
  const Vec2 corners[] = {
      ground.min(), {ground.x, ground.max().y}, ground.max(), {ground.max().x, ground.y}, ground.min()};
  for (int i = 0; i < 4; ++i) {
    const Vec2 from = corners[i], to = corners[i + 1], middle = (from + to) / 2.f;
    // Two runs stop 3 short of the middle on either hand: a side of 40 gets two walls of 17 with 6
    // open between them. Sides must be longer than 6.
    const Vec2 gap = glm::normalize(to - from) * 3.f;
    for (const auto& [a, b] : {std::pair{from, middle - gap}, {middle + gap, to}})
      builder.run(a, b, [](float length) { return stone_wall(length); });
  }
}

/// A round pond where the beasts drink, with a sandy rim and reeds on its banks.
void dig_pond(SceneryBuilder& builder, Vec2 centre, float radius) {
  constexpr int sides = 14;
  // Side 14 comes round to side 0, which closes the ring. Each point takes its own height from the
  // land.
  const auto rim = [&](int side, float reach) {
    const float angle = glm::two_pi<float>() * float(side) / sides;
    const Vec2 spot = centre + Vec2{std::cos(angle), std::sin(angle)} * reach;
    return builder.on_land(spot);
  };
  const Vec3 middle = builder.on_land(centre);
  MeshKit& ground = builder.ground_at(middle);
  for (int side = 0; side < sides; ++side) {
    const Vec3 inner[] = {rim(side, radius), rim(side + 1, radius)};
    const Vec3 outer[] = {rim(side, radius + 1.2f), rim(side + 1, radius + 1.2f)};
    const Vec3 lift = y_axis * 0.14f;
    ground.face({inner[0] + lift, inner[1] + lift, outer[1] + lift, outer[0] + lift}, blend(sand, soil, 0.3f));
    // The water lies 0.182 above the land and the sand 0.14, so the pond's surface stays visible
    // at the rim.
    builder.water.face({middle + lift * 1.3f, inner[1] + lift * 1.3f, inner[0] + lift * 1.3f}, glossy(water));
    // Sides 0, 3, 6, 9 and 12 get reeds, turned by 120 degrees from one to the next so that they
    // don't look alike.
    if (side % 3 == 0) builder.place(reeds(), on_map(rim(side, radius + 0.4f)), float(side) * 40);
  }
  // A square with a margin of 1.5, which takes in the sandy rim of 1.2. A radius of 5.5 claims 14
  // by 14.
  builder.claim({centre.x - radius - 1.5f, centre.y - radius - 1.5f, 2 * radius + 3, 2 * radius + 3});
}

/// A barn or a cottage on its own by a lane, facing it.
struct Holding {
  Pose front;
  bool barn;
};
// These are candidates, tried in this order. One whose ground is taken is left out, and an earlier
// one can keep out a later one.
constexpr Holding holdings[] = {
    {site::at(-185, -55, west), true},  {site::at(8, 185, east), true},     {site::at(70, -211, north), true},
    {site::at(-60, -211, north), true}, {site::at(8, 62, east), false},     {site::at(-212, 10, east), false},
    {site::at(215, -160, west), false}, {site::at(-212, 170, east), false},
};

void build_holdings(SceneryBuilder& builder) {
  for (const Holding& holding : holdings) {
    // Barns need a larger plot than cottages; the extra 1.5 leaves room round the walls.
    const Rect ground = grown(footprint(holding.front, holding.barn ? Vec2{17, 23} : Vec2{12, 12}), 1.5f);
    const bool on_a_field = std::any_of(std::begin(fields), std::end(fields),
                                        [&](const Field& field) { return field.ground.overlaps(ground); });
    if (on_a_field || !builder.is_free(ground)) continue;
    const Pose& front = holding.front;
    if (holding.barn) {
      builder.erect(barn(builder.random.pick(barn_colors), builder.random), front);
      for (int i = 0; i < 3; ++i) builder.place(hay_bale(), front.moved({10, 0, -3 - 1.6f * float(i)}, 90));
      // The fourth bale rests on the row, at -3.8 midway between the first two at -3 and -4.6.
      builder.place(hay_bale(), front.moved({10, 1.35f, -3.8f}, 90));
      builder.place(trough(), front.moved({-10, 0, -6}, 90));
    } else {
      builder.erect(farmhouse(builder.random), front);
      builder.place(wheelbarrow(builder.random.pick(barn_colors)), front.moved({6.5f, 0, 1.5f}, 30));
      for (int i = 0; i < 2; ++i) builder.place(beehive(), front.moved({-7, 0, -2 - 1.3f * float(i)}, 90));
      builder.place(flower_bed(4, builder.random), front.moved({0, 0, 1.8f}));
    }
    // Claimed at once, so that the next holding in the table is tested against it.
    builder.claim(ground);
  }
}

}  // namespace

void build_farmsteads(SceneryBuilder& builder) {
  build_farmstead(builder, site::brook_barn, site::brook_house, {-150, 5, 48, 50});
  build_farmstead(builder, site::hill_barn, site::hill_house, {-175, 158, 60, 34});
  build_farmstead(builder, site::meadow_barn, site::meadow_house, {-90, -118, 50, 40});

  builder.erect(windmill_tower(), site::windmill);
  builder.pave({-52, 172, 24, 24}, 0.02f + verge_level, blend(sand, soil, 0.25f));
  // The claim is wider than the paving, from x = -60 to -20 instead of -52 to -28, and so keeps
  // the strip on both sides of the yard free.
  builder.claim({-60, 172, 40, 24});
  for (float x = -58; x < -24; x += 3) builder.place(flower_bed(5, builder.random), {x, 170}, east);

  // The water mill: its wheel dips into the river behind it.
  Model mill = barn(blend(sand, rock, 0.4f), builder.random);
  builder.erect(mill, site::water_mill);
}

void build_orchards(SceneryBuilder& builder) {
  for (const Orchard& orchard : orchards) {
    for (float x = orchard.ground.x + 3; x < orchard.ground.max().x - 1; x += 7) {
      for (float z = orchard.ground.y + 3; z < orchard.ground.max().y - 1; z += 7) {
        // Trees stand on a grid of 7, and a place that is already taken is simply left empty.
        if (!builder.is_free({x, z}, 1)) continue;
        builder.place(fruit_tree(orchard.fruit), {x, z}, builder.random.between(0, 360),
                      builder.random.between(0.9f, 1.1f));
      }
    }
    for (int i = 0; i < 3; ++i) {
      // The crates are at 9.7, 22.7 and 35.7 along the row, and 6.5 deep, halfway between the tree
      // rows at 3 and 10.
      const Vec2 spot = orchard.ground.min() + Vec2{6.5f * float(2 * i + 1) + 3.2f, 6.5f};
      builder.place(crates(), spot, 90, 0.6f);
    }
    // Hives between the rows, and a barrow left by the crates.
    const Vec2 corner = orchard.ground.min();
    // At 13.5 the hives stand between the trees at 10 and 17.
    for (int i = 0; i < 3; ++i) builder.place(beehive(), corner + Vec2{13.5f, 12.3f + 1.2f * float(i)}, 90);
    builder.place(wheelbarrow(builder.random.pick(barn_colors)), corner + Vec2{16, 6.5f}, 200);
    builder.run(orchard.ground.min(), {orchard.ground.max().x, orchard.ground.y},
                [](float length) { return rail_fence(length, wood); });
    // Must come after the trees: their is_free test would otherwise find the orchard's own claim.
    builder.claim(orchard.ground);
  }
}

void build_fields(SceneryBuilder& builder) {
  for (const Field& field : fields) {
    // Crops and bales keep 1.5 away from the wall, while the ground below them reaches right up to
    // it.
    const Rect inside = grown(field.ground, -1.5f);
    const Color earth = soil.shaded(0.9f);
    // One switch lays the ground and the next puts on what grows there, so a new crop needs a case
    // in both.
    switch (field.crop) {
      case Crop::wheat:
        lay_field_ground(builder, field.ground, 1.6f, blend(earth, yellow, 0.35f), blend(earth, yellow, 0.5f));
        break;
      case Crop::corn:
        lay_field_ground(builder, field.ground, 2, earth.shaded(0.9f), earth);
        break;
      case Crop::cabbage:
      case Crop::pumpkin:
      case Crop::sunflower:
        lay_field_ground(builder, field.ground, 2, earth, earth.shaded(1.08f));
        break;
      case Crop::hay:
        lay_field_ground(builder, field.ground, 4, blend(grass, yellow, 0.35f), blend(grass, yellow, 0.2f));
        break;
      case Crop::pasture:
        lay_field_ground(builder, field.ground, 6, blend(grass, leaf, 0.25f), blend(grass, leaf, 0.35f));
        break;
    }
    switch (field.crop) {
      case Crop::wheat:
        sow(builder, inside, 1.6f, 0.75f, blend(yellow, sand, 0.35f));
        break;
      case Crop::corn:
        sow(builder, inside, 2, 1.6f, blend(green, leaf, 0.6f));
        break;
      case Crop::cabbage:
        // The ridge is a low bed of earth for the cabbages. Both calls use a spacing of 2 and
        // start half of it in, which sets the plants on top of the beds; the spacings have to
        // change together. Pumpkins and sunflowers work in the same way.
        sow(builder, inside, 2, 0.12f, soil.shaded(0.85f));
        dot(builder, inside, {2, 2.2f}, {0.45f, 0.35f, 0.45f}, 0.25f, blend(green, mint, 0.4f), false);
        break;
      case Crop::pumpkin:
        sow(builder, inside, 2.5f, 0.1f, soil.shaded(0.85f));
        dot(builder, inside, {2.5f, 3}, {0.5f, 0.38f, 0.5f}, 0.3f, orange, false);
        break;
      case Crop::sunflower:
        sow(builder, inside, 2.2f, 0.9f, leaf);
        dot(builder, inside, {2.2f, 2.6f}, {0.32f, 0.32f, 0.12f}, 2, yellow, true);
        break;
      case Crop::hay:
        // Fourteen tries, not fourteen bales: a spot on claimed ground is given up without another
        // attempt.
        for (int i = 0; i < 14; ++i) {
          const Vec2 spot{builder.random.between(inside.x + 2, inside.max().x - 2),
                          builder.random.between(inside.y + 2, inside.max().y - 2)};
          if (builder.is_free(spot, 1)) builder.place(hay_bale(), spot, builder.random.between(0, 180));
        }
        break;
      case Crop::pasture:
        builder.place(trough(), field.ground.centre() + Vec2{6, 4}, 30);
        dig_pond(builder, field.ground.centre() + Vec2{-16, -6}, 5.5f);
        for (int i = 0; i < 3; ++i) {
          // Trees at 8, 26 and 44 along the field, 6 in from its far side, so a pasture has to be
          // wider than 44 to hold them.
          builder.place(tree(TreeKind::round), field.ground.min() + Vec2{8 + 18 * float(i), field.ground.height - 6});
        }
        break;
    }
    if (field.crop == Crop::wheat || field.crop == Crop::corn) {
      builder.place(scarecrow(builder.random.pick(barn_colors)), field.ground.centre(), 20);
    }
    wall_round(builder, field.ground);
    // Comes last for the sake of the hay bales, whose is_free test would fail on the field's own
    // claim.
    builder.claim(field.ground);
  }
  // Holdings follow once every field has been claimed, so they give way to the fields and not the
  // other way round.
  build_holdings(builder);
}

}  // namespace content::farm
