/*
 * Describes each ride of the ice-cream campaign as data: the corners of the way, the roadworks
 * along it, the texts and the weather. The campaign's callback looks up the row of the chosen
 * level and passes it to build, which rounds the corners into a path, bends it round the roadworks
 * and sets the cart at its beginning and the children at its end. The level cards take their
 * places from the same corners, so moving a way's end moves its card too.
 */
#include "content/campaigns/icecream/ice_cream_round.h"

#include "content/campaigns/icecream/delivery.h"

namespace content {
namespace {

// The park's ring path, clockwise from the east gate.
constexpr Vec2 east_gate{-122, 0}, south_east{-128, -40}, south_gate{-150, -58}, south_west{-172, -40};
// Points part way round the ring must lie on the straight line between two of these corners to
// stay on the path: level 7 starts at {-139, 49}, midway between north_gate and north_east.
constexpr Vec2 west_gate{-180, 0}, north_west{-172, 40}, north_gate{-150, 58}, north_east{-128, 40};

/// From a street's centre line to the middle of its pavement.
constexpr float side = 6.7f;

// Each way needs at least two corners, the last two apart, since they give the heading at its end:
// level 6 goes from x = 26 to 44 and so ends facing along +x, with the children 1.2 farther on at
// 45.2. Streets are crossed square, from pavement to pavement, 2 * 6.7 = 13.4. Roadworks bend the
// way up to 6.5 on either side, so two of them need over 13 between them or their opposite swerves
// weaken each other; level 2 has 14 between 52 and 66. Ducks stand 9 before the first, so it must
// lie beyond 9.
const Delivery deliveries[] = {
    {.level = 1,
     .title = "First Scoop",
     .text = "Hold GO to pedal. Follow the path to the children waiting in the park.",
     .corners = {{-111, 0}, east_gate, north_east, {-143, 52.3f}},
     .roadworks = {36}},
    {.level = 2,
     .title = "Round the Pond",
     .text = "The gardeners have left their things all over the path. Steer round them!",
     .hint = "Pedal round the pond",
     .corners = {{-141, 50.6f}, north_gate, north_west, west_gate, {-175, -25}},
     .roadworks = {26, 52, 66, 90}},
    {.level = 3,
     .title = "Look Both Ways",
     .text = "Children are waiting across Rose Lane. Cars will not stop for you: wait for a gap!",
     .hint = "Pedal across Rose Lane",
     .corners = {{-126, -27}, south_east, south_gate, {-150, -90 - side}, {-168, -90 - side}},
     .roadworks = {27, 53}},
    {.level = 4,
     .title = "Birthday Party",
     .text = "There is a party in Orchard Close. Leave the park by the north gate.",
     .hint = "Pedal to Orchard Close",
     .corners = {{-178, 10}, north_west, north_gate, {-150, 90 + side}, {-164, 90 + side}},
     .roadworks = {16, 45, 71}},
    {.level = 5,
     .title = "Story Time",
     .text = "Story time is nearly over. Hurry across the road to the Post Office corner.",
     .hint = "Pedal to the Post Office",
     .corners = {{-126, -27}, east_gate, {-100 - side, 0}, {-100 - side, -22}, {-100 + side, -22}, {-100 + side, -33}},
     .roadworks = {13}},
    {.level = 6,
     .title = "Market Day",
     .text = "Cross two busy streets from the Town Square to the children at the Market.",
     .hint = "Pedal to the Market",
     .corners = {{-side, 75}, {-side, 20}, {side, 20}, {side, side}, {26, side}, {26, -side}, {44, -side}}},
    {.level = 7,
     .title = "School's Out",
     .text = "The last bell has rung. Get from the park to the School gates, over two roads.",
     .hint = "Pedal to the School gates",
     .corners = {{-139, 49},
                 north_gate,
                 {-150, 90 - side},
                 {-100 - side, 90 - side},
                 {-100 - side, 68},
                 {-100 + side, 68},
                 {-100 + side, 90 - side},
                 {-76, 90 - side},
                 {-76, 90 + side},
                 {-66, 90 + side}},
     .roadworks = {25}},
    {.level = 8,
     .title = "To the Beach",
     .text = "Rain or shine, the beach wants ice cream. Mind the traffic on the ring road!",
     .hint = "Pedal to the beach",
     .corners = {{-side, -112},
                 {-side, -158},
                 {side, -158},
                 {side, -180 + side},
                 {26, -180 + side},
                 {26, -180 - side},
                 {38, -180 - side}},
     .weather = Weather::rainy_day},
    {.level = 9,
     .title = "Interval",
     .text = "The late film has an interval. Ride through the night to the Cinema.",
     .hint = "Pedal to the Cinema",
     .corners = {{-100 - side, 12},
                 {-100 - side, 24},
                 {-100 + side, 24},
                 {-100 + side, side},
                 {-side, side},
                 {-side, 20},
                 {side, 20},
                 {side, 42}},
     .weather = Weather::clear_night},
    {.level = 10,
     .title = "The Grand Round",
     .text = "One last round: through the whole park and over two streets to the Town Square.",
     .hint = "Pedal to the Town Square",
     .corners = {{-175, -25},
                 south_west,
                 south_gate,
                 south_east,
                 east_gate,
                 {-100 - side, 0},
                 {-100 - side, -22},
                 {-100 + side, -22},
                 {-100 + side, -side},
                 {-72, -side},
                 {-72, side},
                 {-40, side}},
     .roadworks = {30, 58, 84, 98}},
};

}  // namespace

// The level numbers must match the rows, because the callback dereferences the row it finds
// without a test.
Campaign ice_cream_round() {
  std::vector<LevelCard> cards;
  for (const Delivery& delivery : deliveries) cards.push_back({delivery.level, delivery.title, delivery.destination()});
  // The callback captures nothing: it reads the table, which lasts as long as the program, so it
  // can be called long after this function has returned.
  return {"icecream", "Ice-cream Round",
          cycle_mode, town_environment,
          cards,      [](Stage& stage, int level) { build(stage, *game::row_for_level(deliveries, level)); }};
}

}  // namespace content
