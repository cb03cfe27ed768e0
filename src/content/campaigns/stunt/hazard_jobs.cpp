/*
 * Describes trails 6 to 10 as rows of data and offers them as levels; build_ride() does the
 * building. In a row, the bends are corners, each with a ground position and a height, and the
 * legs between them are counted from 0. A hazard gives its leg, its distance along it and, where
 * it has one, a side of 1 or -1; a gap or bridge gives a leg, a start and an end. Level 6's leg 0
 * is 90 metres long, with jacks at 25, 48 and 66. Moving a corner therefore means checking
 * everything on its legs.
 */
#include "content/campaigns/stunt/stunt_levels.h"
#include "content/campaigns/stunt/trail_ride.h"
#include "game/core/level_steps.h"

/// The hazard trails: jacks and rakes against the damage bar, spinning drums, reset posts, the falling bridge and the
/// gander that gives chase.
namespace content::stunt_trail {
namespace {

// Corner heights climb and drop the trail; the legs with a gap run along the main headings, where a boost pad pushes.
const Ride rides[] = {
    {.level = 6,
     .title = "Jack Alley",
     .text = "The trail over the wheat field is full of farm machinery. Jacks pump up out of the boards and hay rakes "
             "sweep across them: keep to the clear half and time your run. Four knocks wreck your bike.",
     .bends =
         {{{30, -108}, 5}, {{120, -108}, 6}, {{120, -84}, 7.5f}, {{32, -84}, 7.5f}, {{32, -60}, 6}, {{120, -60}, 5}},
     .jacks = {{0, 25, 1}, {0, 48, -1}, {0, 66, 1}, {2, 20, -1}, {2, 40, 1}, {4, 62, -1}},
     .rakes = {{2, 60, 1}, {4, 22, -1}, {4, 42, 1}},
     .coin_rows = 10,
     .countdown = 95},
    {.level = 7,
     .title = "Spin Cycle",
     .text = "Purple drums spin on the trail over the sunflowers: clip one and your bike spins like a top. Fly the gap "
             "from the yellow pad, mind the jacks, and ride on to the flag.",
     .bends = {{{-88, -8}, 6}, {{-88, 88}, 7}, {{-64, 88}, 7}, {{-64, -8}, 6}, {{-42, -8}, 6}, {{-42, 88}, 7}},
     .jacks = {{0, 50, -1}, {2, 12, 1}, {4, 80, -1}},
     .drums = {{0, 30, 1}, {0, 70, -1}, {2, 28, -1}, {4, 25, 1}, {4, 60, -1}},
     .gaps = {{2, 42, 64}},
     .coin_rows = 11,
     .countdown = 85},
    {.level = 8,
     .title = "Back to the Post",
     .text = "Teal reset posts stand on the high trail over the river: touch one and you go back to the start of the "
             "crossing. A net under the gap catches a short jump the same way. Burning carts block the boards too.",
     .bends = {{{-189, -108}, 5},
               {{-112, -108}, 6},
               {{-112, -88}, 7},
               {{-178, -88}, 7},
               {{-178, 44}, 8},
               {{-158, 44}, 7},
               {{-158, -8}, 6}},
     .jacks = {{0, 35, 1}},
     .rakes = {{0, 55, -1}},
     .resets = {{3, 20, 1}, {3, 32, -1}},
     .carts = {{2, 40, -1}, {3, 112, -1}, {5, 30, 1}},
     .slows = {{2, 20}},
     .gaps = {{3, 40, 62}},
     .reset_to = Spot{3, 8},
     .coin_rows = 11,
     .countdown = 95},
    {.level = 9,
     .title = "The Falling Bridge",
     .text = "The old plank bridge over the river will not hold you for long: once you are on it, the planks fall "
             "behind you. Mind the mine on the way to it, keep going, and weave past the rakes and the drums on the "
             "far bank.",
     .bends = {{{-32, -108}, 5},
               {{10, -108}, 6},
               {{10, -66}, 6},
               {{-30, -66}, 7},
               {{-30, -18}, 7},
               {{-88, -18}, 6},
               {{-88, 38}, 6},
               {{-45, 38}, 5}},
     .jacks = {{0, 20, -1}, {1, 22, 1}},
     .rakes = {{4, 20, 1}, {5, 22, -1}},
     .drums = {{4, 40, -1}, {5, 42, 1}},
     .mines = {{2, 32, 1}},
     .slows = {{2, 20}},
     .bridge = Stretch{3, 10, 38},
     .coin_rows = 12,
     .countdown = 95},
    {.level = 10,
     .title = "Gander Run",
     .text = "The farm's great gander wants you off its orchard: watch it cross the field ahead, for then it "
             "comes for you! Keep moving, past every hazard, to the flag.",
     .bends = {{{-90, 60}, 5},
               {{-15, 60}, 6},
               {{-15, 92}, 7},
               {{-60, 92}, 7},
               {{-60, 160}, 8},
               {{10, 160}, 7},
               {{10, 112}, 5}},
     .jacks = {{0, 25, 1}},
     .rakes = {{0, 45, -1}, {3, 54, 1}},
     .drums = {{0, 62, 1}, {2, 22, 1}},
     .resets = {{3, 24, 1}, {3, 38, -1}},
     .carts = {{1, 16, -1}},
     .gaps = {{4, 22, 42}},
     .bridge = Stretch{5, 12, 38},
     .reset_to = Spot{3, 12},
     .gander = GanderRun{{-48, 36}, {-66, 46}},
     .coin_rows = 10,
     .countdown = 90},
};

// Looks the row up by its level number, not by index, as the table starts at 6. The result is
// dereferenced at once, so the level must have a row. Level 8 shows how a row's numbers depend on
// each other: its return spot is 8 metres along leg 3, ahead of the reset posts at 20 and 32 and
// the gap from 40 to 62, so the whole crossing is ridden again.
void build(Stage& stage, int level) { build_ride(stage, *game::row_for_level(rides, level)); }

}  // namespace

// Pairs the table with build(), so a new trail needs a row and no other code here. Rows must name
// their fields in the order that Ride declares them, as C++ requires; a field left out takes its
// default, which lets a row list only the hazards that its trail has.
std::vector<FamilyLevel> hazard_levels() { return levels_of(rides, build); }

}  // namespace content::stunt_trail
