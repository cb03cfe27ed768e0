/*
 * Holds the levels of the fruit campaign as constant tables and offers them to the game as one
 * Campaign. The first level, hitching the cart, has a shape of its own; the others are rows that
 * each list their stops in order. The campaign carries a card for each level together with
 * build_level, which finds the data of the chosen level and hands it to the matching build
 * overload. Nothing here keeps state between levels.
 */
#include "content/campaigns/fruit/fruit_run_levels.h"

#include "content/campaigns/fruit/fruit_run.h"
#include "content/worlds/farm/farm_plan.h"

namespace content {
namespace {

using namespace farm;
using farm_carts::Container, farm_carts::Fruit;
using enum FruitStopPlan::Kind;

/// In the right-hand lane of a lane or a street.
constexpr Pose lane(Vec2 road_point, float heading) { return beside("", road_point, heading, 2.2f); }
/// Across the whole of a lane, facing along it.
constexpr Pose across(Vec2 road_point, float heading) { return {{road_point.x, 0, road_point.y}, heading}; }

// The shops and homes of the village that the jobs name; the orchards, farms and market are the Farm's own.
constexpr Place super_market = gate("Super Market", {165, 100}, east);
// The name is put into signposts, as in "Deliver to Super Store" or "Load the fruit at Super
// Store", so it must read well after both. The heading counts too: a stall is set 4.2 to the right
// of the way its place faces, so turning a place round moves the stall to the other side.
constexpr Place super_store = gate("Super Store", {130, 15}, north);
constexpr Place fruit_shop = gate("Fruit Shop", {20, 75}, south);
constexpr Place corner_fruit_shop = gate("Corner Fruit Shop", {75, 70}, north);
constexpr Place cafe = gate("Café", {160, 40}, west);
constexpr Place residential_area = gate("Residential Area", {130, 150}, north);
constexpr Place commercial_area = gate("Commercial Area", {50, 100}, east);
// A seller's look is picked from the whole part of the place's x + z, by its lowest three bits, so
// moving a place can change who stands there.
constexpr Place mrs_hill = gate("Mrs Hill's", {75, 55}, north);
constexpr Place the_parsons = gate("The Parsons'", {175, 40}, west);
constexpr Place old_tom = gate("Old Tom's", {50, 40}, east);

// Kept out of the table below because it has a cart to fetch, but no stops and no load.
const CartHitch hitch{.level = 1,
                      .title = "Hitch Up",
                      .text = "Steer Quad Bike to Fruit Farm & Connect it to Small Cart.",
                      .start = lane({-200, -20}, north),
                      .cart = brook_farm};

// Fields must follow the order of FruitRun, and those left out take its defaults, so a stop
// without a container handles crates. The loads have to balance, since the carrier breaks off once
// the cart is empty: level 8 sets out with 3 buckets, takes on 3 and hands over 2 + 2 + 2. An
// unloading stop must name the goods that are aboard, because the crate seen in the air is drawn
// from the stop's plan, not from the cart.
const FruitRun runs[] = {
    {.level = 2,
     .title = "Apples to Market",
     .text = "Load Apple Crates & Deliver to Main Fruit Market in the City.",
     .start = lane({-190, 100}, east),
     .stops = {{market, unload, Fruit::apples, 3}},
     .crates_aboard = 3},
    {.level = 3,
     .title = "Cherry Picking",
     .text = "Drive Quad Bike to Fruit Farm & Load Cherry Buckets.",
     .start = lane({-100, -70}, north),
     .stops = {{cherry_orchard, load, Fruit::cherries, 3, Container::bucket}}},
    {.level = 4,
     .title = "Market Morning",
     .text = "Steer To City Main Fruit Market & Load Apple Bucket.",
     .start = lane({20, -150}, north),
     .stops = {{market, load, Fruit::apples, 2, Container::bucket}},
     .gates = {across({20, -85}, north)}},
    {.level = 5,
     .title = "Two Deliveries",
     .text = "Drive and Deliver Fruits To City Fruit Market & Super Market.",
     .start = lane({-100, 160}, south),
     .stops = {{market, unload, Fruit::pears, 2}, {super_market, unload, Fruit::pears, 2}},
     .crates_aboard = 4},
    {.level = 6,
     .title = "Cherries for the Shops",
     .text = "Load Cherry on Quad Bike from Farm & Deliver it to 2 Fruit Shops.",
     .start = lane({-200, 120}, north),
     .stops = {{fruit_shop, unload, Fruit::cherries, 2, Container::bucket},
               {corner_fruit_shop, unload, Fruit::cherries, 2, Container::bucket}},
     .crates_aboard = 4},
    {.level = 7,
     .title = "Bucket Round",
     .text = "Collect Empty Buckets from 3 points & Deliver them to Fruit Farm.",
     .start = lane({130, -100}, north),
     .stops = {{riverside_stall, load, Fruit::apples, 1, Container::empty_bucket},
               {market, load, Fruit::apples, 2, Container::empty_bucket},
               {corner_fruit_shop, load, Fruit::apples, 2, Container::empty_bucket},
               {brook_farm, unload, Fruit::apples, 5, Container::empty_bucket}},
     .weather = Weather::rainy_day},
    {.level = 8,
     .title = "Farmhouse Fruit",
     .text = "Load Fruit Buckets on Cart from 2 Farmhouses and Deliver to Fruit Market, Super Store and Fruit Shop.",
     .start = lane({-100, 150}, south),
     .stops = {{brook_farm, load, Fruit::pears, 3, Container::bucket},
               {super_store, unload, Fruit::pears, 2, Container::bucket},
               {market, unload, Fruit::pears, 2, Container::bucket},
               {corner_fruit_shop, unload, Fruit::pears, 2, Container::bucket}},
     .gates = {across({-100, -60}, south)},
     .crates_aboard = 3},
    {.level = 9,
     .title = "Doorstep Deliveries",
     .text = "Load Fruits from Super Store and Deliver to Three Customers & a Café in City.",
     .start = lane({130, -40}, north),
     .stops = {{old_tom, unload, Fruit::oranges, 1},
               {mrs_hill, unload, Fruit::oranges, 1},
               {the_parsons, unload, Fruit::oranges, 1},
               {cafe, unload, Fruit::oranges, 2}},
     .crates_aboard = 5,
     .weather = Weather::clear_night},
    {.level = 10,
     .title = "The Big Round",
     .text = "Take Fruits from Main Fruit Market and Deliver it in Residential Area, Commercial Area & 2 Fruit Shops "
             "in City.",
     .start = lane({-100, 40}, north),
     .stops = {{market, load, Fruit::oranges, 4},
               {residential_area, unload, Fruit::oranges, 1},
               {commercial_area, unload, Fruit::oranges, 1},
               {fruit_shop, unload, Fruit::oranges, 1},
               {corner_fruit_shop, unload, Fruit::oranges, 1}}},
};

// The level must be 1 to 10: the row that is looked up is dereferenced straight away.
void build_level(Stage& stage, int level) {
  // Level 1 has to be caught first, as runs has no row for it.
  if (level == hitch.level) return build(stage, hitch);
  build(stage, *game::row_for_level(runs, level));
}

}  // namespace

// The table of runs holds vectors, so it is filled at program start; a call from another file's
// static initialiser could find it still empty.
Campaign fruit_run() {
  std::vector<LevelCard> cards{{hitch.level, hitch.title, hitch.cart}};
  // A card shows the run's last stop, the corner fruit shop for level 8, so each row needs at
  // least one stop.
  for (const FruitRun& run : runs) cards.push_back({run.level, run.title, run.stops.back().place});
  return {"fruit", "Fruit Run", rickshaw_mode, farm_environment, cards, build_level};
}

}  // namespace content
