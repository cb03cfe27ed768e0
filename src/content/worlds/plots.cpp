/*
 * Turns the edges of blocks into rows of shops and homes, and sets out yards, stops and street
 * furniture. A frontage supplies poses that face the street; build_plots walks along it, finds the
 * free stretches, divides them into plots, lets a callback build on each and then claims the
 * ground. Those claims are the state that the rows share, so whichever frontage is laid first wins
 * a corner. Street furniture does not consult the claims: it keeps clear of roads and stops by
 * distance.
 */
#include "content/worlds/plots.h"

#include "content/art/landmarks.h"
#include "content/art/street_furniture.h"
#include "content/worlds/road_meshes.h"

namespace content {
namespace {

using namespace palette;

// Neighbours in this list also differ in colour, even across the wrap from the last entry to the
// first, so shops built in turn never match the one before.
constexpr Trade trades[] = {{U"BAKERY", orange}, {U"BOOKS", teal},    {U"CAFÉ", red},    {U"FLOWERS", pink},
                            {U"TOYS", blue},     {U"GROCER", green},  {U"PIZZA", red},   {U"MUSIC", purple},
                            {U"SHOES", orange},  {U"CHEMIST", green}, {U"ICES", pink},   {U"BANK", navy},
                            {U"CYCLES", teal},   {U"DELI", orange},   {U"HATS", purple}, {U"FISH", blue},
                            {U"SWEETS", pink},   {U"HOTEL", navy},    {U"PETS", green},  {U"NOODLES", red},
                            {U"LAUNDRY", blue},  {U"TEA ROOM", teal}, {U"GAMES", purple}};

/// Cuts the free stretches of a frontage into plots of about `size`, and builds on each. `neighbours` are the
/// walls that face another of these plots.
void build_plots(SceneryBuilder& builder, const Frontage& frontage, Vec2 size,
                 const std::function<void(const Pose& front, float width, unsigned neighbours)>& build) {
  constexpr float step = 0.5f;
  for (float start = 0; start < frontage.length(); start += step) {
    float end = start;
    // Extends the stretch by half-metre slices, each tested at its middle over the full depth of a
    // plot.
    while (end + step <= frontage.length() &&
           builder.is_free(footprint(frontage.pose(end + step / 2), {step, size.y}))) {
      end += step;
    }
    // Whole plots share out the leftover length: 60 m at a size of 16.5 gives 3 plots of 20 m. A
    // stretch too short for one gives 0 plots, and the max() then keeps the division valid.
    const float plots = std::floor((end - start) / size.x), width = (end - start) / std::max(plots, 1.f);
    // Counts in plot middles. Of three plots, 0.5 has a neighbour on the right, 1.5 on both sides
    // and 2.5 on the left.
    for (float plot = 0.5f; plot < plots; ++plot) {
      Pose front = frontage.pose(start + width * plot);
      front.position = builder.on_land(on_map(front.position));
      build(front, width, (plot > 1 ? left_wall : 0u) | (plot < plots - 1 ? right_wall : 0u));
      // Claimed only once built, so that a frontage round the corner starts beyond this plot.
      builder.claim(footprint(front, {width, size.y}));
    }
    // The slice at `end` is taken, or the frontage is over, so the loop's own step may skip it.
    start = end;
  }
}

void paint_box(SceneryBuilder& builder, const Pose& middle, Vec2 size, Color color) {
  const auto corner = [&](float x, float z) {
    return middle.point({x * size.x / 2, asphalt_level + 0.025f, z * size.y / 2});
  };
  for (const float side : {-1.f, 1.f}) {
    paint_line(builder, corner(side, -1), corner(side, 1), 0.16f, color);
    paint_line(builder, corner(-1, side), corner(1, side), 0.16f, color);
  }
}

}  // namespace

// Travels along the edge, steps right into the land, then turns left to face the street. From (0,
// 0) to (10, 0), 4 along and 1 back is (4, -1).
Pose Frontage::pose(float along, float back) const {
  return Pose{{from.x, 0, from.y}, heading_of({to.x - from.x, 0, to.y - from.y})}.moved({back, 0, along}, -90);
}

std::u32string in_capitals(std::string_view name) {
  std::u32string capitals;
  for (const char letter : name) capitals += char32_t(std::toupper(letter));
  return capitals;
}

// North is +z. The edges run clockwise, which keeps the land on the right of each; callers unpack
// them by position, so the order matters.
std::array<Frontage, 4> frontages_of(Rect block) {
  const Vec2 north_west{block.x, block.max().y}, south_east{block.max().x, block.y};
  return {{{north_west, block.max()}, {south_east, block.min()}, {block.max(), south_east}, {block.min(), north_west}}};
}

void line_with_homes(SceneryBuilder& builder, const Frontage& frontage) {
  constexpr Vec2 plot{16.5f, 22};
  build_plots(builder, frontage, plot, [&](const Pose& front, float width, unsigned) {
    builder.place(home({width, plot.y}, builder.random), front);
  });
}

void line_with_homes(SceneryBuilder& builder, Rect block) {
  for (const Frontage& frontage : frontages_of(block)) line_with_homes(builder, frontage);
}

void ShopRows::line(const Frontage& frontage, unsigned walls) {
  constexpr Vec2 plot{10.8f, 11.5f};
  constexpr float forecourt = 1.8f;
  build_plots(builder_, frontage, plot, [&](const Pose& front, float width, unsigned neighbours) {
    // The setback for a side wall that faces a side street: only if that wall was asked for and
    // the plot lies within about 2 m of the frontage's end. Elsewhere it is 0, and the wall loses
    // its shop front below.
    const auto set_in = [&](Wall wall, Vec2 corner) {
      return (walls & wall) && glm::distance(on_map(front.position), corner) < width / 2 + 2 ? forecourt : 0;
    };
    const float left = set_in(left_wall, frontage.from), right = set_in(right_wall, frontage.to);
    const unsigned fronts = walls & ~(left > 0 ? 0u : left_wall) & ~(right > 0 ? 0u : right_wall);
    // A little unevenness keeps neighbours' walls and roofs out of each other's planes.
    const float back = forecourt + 0.2f * float(next_trade_ % 3);
    // The 0.1 m leaves a gap between neighbours. With a width of 12 and a corner on the left, the
    // shop is 12 - 1.8 - 0.1 = 10.1 wide and moves 0.9 to the right.
    const Vec2 size{width - left - right - 0.1f, plot.y - back - 0.15f * float(next_trade_ % 2)};
    // Advances the counter only now, as the setback and depth above must read the same value.
    const Trade& trade = trades[next_trade_++ % std::size(trades)];
    builder_.place(shop(size, trade, fronts, builder_.random, neighbours), front.moved({(left - right) / 2, 0, -back}));
    builder_.pave(footprint(front, {width, plot.y}), front.position.y + 0.07f, pavement.shaded(0.94f));
    if (right == 0 && builder_.random.one_in(2)) builder_.place(planter(), front.moved({width / 2, 0, -1}));
  });
}

void ShopRows::line(Rect block) {
  for (const Frontage& frontage : frontages_of(block)) line(frontage, front_wall | left_wall | right_wall);
}

void lay_yard(SceneryBuilder& builder, Rect yard) {
  // One height for the whole yard, 0.04 above the land at its centre, so the land under it should
  // be level.
  builder.pave(yard, builder.on_land(yard.centre()).y + asphalt_level - verge_level, asphalt.shaded(1.1f));
  builder.claim(yard);
}

void paint_bays(SceneryBuilder& builder, const Frontage& row, Vec2 bay) {
  const Vec3 level = y_axis * (builder.on_land(row.from).y + asphalt_level - verge_level + 0.02f);
  for (float along = 0; along <= row.length(); along += bay.x) {
    paint_line(builder, row.pose(along).position + level, row.pose(along, bay.y).position + level, 0.14f, white);
  }
}

void furnish_places(SceneryBuilder& builder, const WorldPlan& plan) {
  for (const Place& stop : plan.stops) {
    const RoadGraph::Nearest road = plan.roads.nearest(stop.position);
    // From the stop to the back of the pavement; the shelter stands 0.1 m short of that.
    const float to_back = plan.roads.roads()[size_t(road.road)].width / 2 + builder.pavement_width - road.distance;
    builder.place(bus_shelter(in_capitals(stop.name)), stop.moved({to_back - 0.1f, pavement_level, -2}, -90));
    paint_box(builder, stop, {2.7f, 15}, yellow);
    Model words;
    {
      // Lays the letters flat and stretches them along the road. The braces end this placement
      // before the model is used.
      const auto on_the_road = words.letters.at(y_axis * (asphalt_level + 0.025f), {-90, 0, 0}, {1, 2.2f, 1});
      words.write(U"BUS", Vec3{0}, 0.8f, 2.1f, yellow);
    }
    builder.place(words, stop.moved(-z_axis * 5.f, 180));
  }
  for (const Place& pump : plan.pumps) {
    for (const Model& part : {fuel_pump(), pump_canopy()})
      builder.place(part, pump.moved({3.3f, asphalt_level, 0}, -90));
    paint_box(builder, pump, {3.6f, 11}, white);
  }
}

void furnish_streets(SceneryBuilder& builder, const WorldPlan& plan) {
  constexpr float lamp_spacing = 32, clear_of_junctions = 16, clear_of_stops = 9;
  // Benches and bins are listed twice to weight the pick towards them.
  const Model* const extras[] = {&bench(), &litter_bin(), &bench(), &hydrant(), &litter_bin(), &post_box()};
  const auto put = [&](const Model& model, const Pose& pose) {
    const auto is_near = [&](const Place& stop) {
      return flat_distance(stop.position, pose.position) < clear_of_stops;
    };
    const RoadGraph::Nearest way = plan.roads.nearest(pose.position, true);
    const bool in_the_way = way.distance < plan.roads.roads()[size_t(way.road)].width / 2 + 2;
    if (!in_the_way && std::none_of(plan.stops.begin(), plan.stops.end(), is_near)) builder.place(model, pose);
  };
  for (const RoadGraph::Road& road : plan.roads.roads()) {
    if (road.kind != RoadGraph::Kind::street) continue;
    const Vec3 from = plan.roads.junctions()[size_t(road.from)], to = plan.roads.junctions()[size_t(road.to)];
    const float length = glm::distance(from, to), span = std::max(0.f, length - 2 * clear_of_junctions);
    // Lamps alternate between the sides, so they come about every 16 m to leave 32 m on each side.
    // A 100 m street has a span of 68 and 4 gaps: five lamps, 17 m apart, the first 16 m from the
    // junction.
    const int gaps = int(std::round(2 * span / lamp_spacing));
    for (int i = 0; i <= gaps; ++i) {
      // With no gaps, as on streets under 40 m, a single lamp goes in the middle, which also
      // avoids dividing by zero.
      const float share = gaps == 0 ? 0.5f : (clear_of_junctions + span * float(i) / float(gaps)) / length;
      // Odd lamps face back along the street, so the same sideways offset lands on the opposite
      // pavement.
      const Pose middle{glm::mix(from, to, share), heading_of(to - from) + (i % 2 ? 180.f : 0.f)};
      const float aside = road.width / 2 + builder.pavement_width - 0.35f;
      put(street_lamp(), middle.moved({aside, pavement_level, 0}, -90));
      if (builder.random.one_in(2)) put(*builder.random.pick(extras), middle.moved({-aside, pavement_level, 0}, 90));
    }
  }
}

}  // namespace content
