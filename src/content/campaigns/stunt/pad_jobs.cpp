/*
 * Holds trails 1 to 5 as a table and makes each row a level through build_ride(). A row gives the
 * corners with their heights, then what stands on the legs between them, placed by leg number from
 * 0 and distance along it. Those distances set the order of events: level 5's leg 0 is 230 metres
 * long and brings a slow pad at 30, a fire at 60, the gap from 100 to 122 and another fire at 182.
 * All five rows name the same controller method as their cue.
 */
#include "content/campaigns/stunt/stunt_levels.h"
#include "content/campaigns/stunt/trail_ride.h"
#include "game/core/level_steps.h"

/// The first trails: boost and slow-motion pads, jumps, the airborne spin and the damage bar.
namespace content::stunt_trail {
namespace {

// Low and gentle: the decks climb a metre at most, and each ramp and gap lies on a long straight.
const Ride rides[] = {
    {.level = 1,
     .title = "First Ride",
     .text = "Ride the trail over the cow pasture to the flag. The yellow pad gives you a boost, the blue one slows "
             "the world down. Stay on the boards: the fields below are a long way down!",
     .bends = {{{60, -100}, 5}, {{185, -100}, 5.5f}, {{185, -45}, 6}, {{60, -45}, 5}},
     .boosts = {{0, 40}},
     .slows = {{2, 50}},
     .coin_rows = 8,
     .countdown = 60,
     .cue = &game::GameController::camer11},
    {.level = 2,
     .title = "Hop It",
     .text = "Hit the ramps to jump your bike over the sheep pasture, and weave past the red posts: every knock "
             "dents the bike, and four of them wreck it.",
     .bends = {{{-185, -105}, 5}, {{-25, -105}, 5}, {{-25, -50}, 6}, {{-150, -50}, 5.5f}},
     .ramps = {{0, 55}, {2, 45}},
     .posts = {{0, 105, 1}, {2, 85, -1}},
     .coin_rows = 8,
     .countdown = 90,
     .cue = &game::GameController::camer11},
    {.level = 3,
     .title = "Fly the Gap",
     .text = "The trail over the orchards has a gap in it. Ride onto the yellow pad at the edge: it throws you "
             "across weightless, spinning, to the boards on the far side. Then past the posts to the flag.",
     .bends = {{{-190, 60}, 6}, {{-30, 60}, 6}, {{-30, 140}, 7}, {{-120, 140}, 6}},
     .ramps = {{2, 40}},
     .posts = {{1, 45, -1}, {2, 70, 1}},
     .gaps = {{0, 80, 102}},
     .coin_rows = 9,
     .countdown = 70,
     .cue = &game::GameController::camer11},
    {.level = 4,
     .title = "Straw Fire",
     .text = "Sparks from the mill have set straw alight on the trail over the barley. Weave past the fires and the "
             "red posts to the flag: ride into the flames and your bike goes up with them.",
     .bends = {{{40, -10}, 5}, {{190, -10}, 5.5f}, {{190, 22}, 5.5f}, {{120, 22}, 5}},
     .boosts = {{0, 20}},
     .posts = {{0, 100, 1}, {2, 30, 1}},
     .straw = {{0, 70, -1}, {0, 130, 1}, {1, 18, -1}, {2, 50, -1}},
     .coin_rows = 9,
     .countdown = 65,
     .cue = &game::GameController::camer11},
    {.level = 5,
     .title = "Hill Farm Run",
     .text = "The long trail past Hill Farm has it all: a slow-motion pad, a gap to fly, fires, posts and a ramp. "
             "Keep your bike in one piece all the way to the flag.",
     .bends = {{{-190, 175}, 6}, {{40, 175}, 6}, {{40, 125}, 7}, {{-60, 125}, 6}},
     .ramps = {{2, 35}},
     .posts = {{1, 22, 1}, {2, 75, -1}},
     .straw = {{0, 60, 1}, {0, 182, -1}, {2, 88, 1}},
     .slows = {{0, 30}},
     .gaps = {{0, 100, 122}},
     .coin_rows = 10,
     .countdown = 90,
     .cue = &game::GameController::camer11},
};

// The hazard trails have a build() and a table of the same names; the unnamed namespace keeps the
// two apart when the program is linked. The row is dereferenced at once, so only levels 1 to 5 may
// be asked for.
void build(Stage& stage, int level) { build_ride(stage, *game::row_for_level(rides, level)); }

}  // namespace

// The list follows from the rows, so a trail is added or changed in the table alone. Leave room
// after a gap when doing so: level 3's ends at 102 on a leg of 160 metres, which leaves 58 to land
// on before the bend.
std::vector<FamilyLevel> pad_levels() { return levels_of(rides, build); }

}  // namespace content::stunt_trail
