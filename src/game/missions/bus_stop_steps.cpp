/*
 * Holds the passenger scenes as a table keyed by level and stop number, which Parkingnew searches
 * through step_at. Figures, drop markers, next stops and cameras are slot numbers, so a row has to
 * agree with the arrays filled in the scene. The stop numbers of a level run on without gaps
 * because endingpart adds one to the count after each step that names a next stop; rows that win
 * the level name none. From level 13 the numbering of figures, stops and cameras starts again at
 * 0.
 */
#include "game/core/level_steps.h"
#include "game/missions/bus_stops.h"

namespace game {
namespace {

using enum BusStopStep::Kind;
// Lets a row pass over the camera column and still give a story picture, as one row each does at
// levels 13 and 16. Columns left off the end of a row take their defaults from the struct.
constexpr int none = BusStopStep::none;

/// Level, stop, kind, seconds, figures, drop markers, next stop, camera, story picture.
constexpr BusStopStep steps[] = {
    {1, 1, walk_on, 2.5f, {0}, {0}, 0, 0},
    {1, 2, alight, 2, {1}, {0}, 1},
    {1, 3, finish, 1},
    {2, 1, walk_on, 2.5f, {2}, {1}, 2, 1},
    {2, 2, alight, 2, {3}, {1}, 3},
    {2, 3, finish, 1},
    {3, 1, walk_on, 2.5f, {4}, {2}, 4, 2},
    {3, 2, alight, 2, {5}, {2}, 5},
    {3, 3, finish, 1},
    {4, 1, walk_on, 2.5f, {6}, {0}, 6, 3},
    {4, 2, walk_on, 2.5f, {7}, {3}, 7, 4},
    {4, 3, alight, 2.5f, {1, 8}, {0, 3}, 8},
    {4, 4, finish, 1},
    {5, 1, walk_on, 2.5f, {9}, {1}, 9, 5},
    {5, 2, walk_on, 2.5f, {10}, {0}, 10, 6},
    {5, 3, alight, 2, {1, 3}, {0, 1}, 11},
    {5, 4, finish, 1},
    {6, 1, walk_on, 2.5f, {11}, {0}, 12, 7},
    {6, 2, walk_on, 2.5f, {12}, {2}, 13, 8},
    {6, 3, walk_on, 2.5f, {13}, {4}, 14, 9},
    {6, 4, alight, 2, {1, 5, 8}, {0, 2, 4}, 15},
    {6, 5, finish, 1},
    {7, 1, walk_on, 2.5f, {14}, {2}, 16, 10},
    {7, 2, alight, 2, {5}, {2}, 17},
    {7, 3, finish, 1},
    {8, 1, walk_on, 2.5f, {15}, {3}, 18, 11},
    {8, 2, alight, 2, {8}, {3}, 19},
    {8, 3, finish, 1},
    {9, 1, walk_on, 2.5f, {16}, {2}, 20, 12},
    {9, 2, walk_on, 2.5f, {17}, {6}, 21, 13},
    {9, 3, alight, 2, {5}, {2}, 22},
    {9, 4, alight, 2, {8}, {6}, 23},
    {9, 5, finish, 1},
    {10, 1, walk_on, 2.5f, {18}, {0}, 24, 14},
    {10, 2, walk_on, 2.5f, {19}, {1}, 25, 15},
    {10, 3, alight, 2, {1}, {0}, 26},
    {10, 4, alight, 2, {3}, {1}, 27},
    {10, 5, finish, 1},
    {11, 1, walk_on, 2.5f, {20}, {1}, 28, 16},
    {11, 2, walk_on, 2.5f, {21}, {5}, 29, 17},
    {11, 3, walk_on, 2.5f, {22}, {4}, 30, 18},
    {11, 4, alight, 2, {3}, {1}, 31},
    {11, 5, alight, 2, {5, 8}, {4, 5}, 32},
    {11, 6, finish, 1},
    {12, 1, walk_on, 2.5f, {23, 24}, {0, 7}, 33, 19},
    {12, 2, walk_on, 2.5f, {25}, {1}, 34, 20},
    {12, 3, walk_on, 2.5f, {26}, {8}, 35, 21},
    {12, 4, alight, 2, {1, 5}, {0, 7}, 36},
    {12, 5, alight, 2, {3, 8}, {1, 8}, 37},
    {12, 6, finish, 1},
    {13, 1, play_on, 3, {0}, {0}, 0, 0},
    {13, 2, play_on, 2, {1}, {1}, 1, 1},
    {13, 3, alight_in_the_dark, 2, {2}, {0, 1}, 2, none, 29},
    {13, 4, finish_in_the_dark, 1},
    {14, 1, play_on, 3, {3}, {0}, 3, 2},
    {14, 2, alight, 2, {4}, {0}, 4},
    {14, 3, play_on, 3, {5}, {1}, 5, 3},
    {14, 4, alight, 2, {6}, {1}, 6},
    {14, 5, play_on, 3, {7}, {0}, 7, 4},
    {14, 6, alight, 2, {8}, {0}, 8},
    {14, 7, play_on, 3, {9}, {1}, 9, 5},
    {14, 8, finish, 2, {10}, {1}},
    {15, 1, play_on, 3, {11}, {0}, 10, 6},
    {15, 2, play_on, 3, {12}, {1}, 11, 7},
    {15, 3, play_on, 3, {13}, {3}, 12, 8},
    {15, 4, play_on, 3, {14}, {4}, 13, 9},
    {15, 5, finish, 2, {15, 16}, {0, 1, 3, 4}},
    {16, 1, refuel, 4, {17}, {5}, 14, none, 30},
    {16, 2, play_on, 3, {18}, {7, 8}, 15, 10},
    {16, 3, finish, 2, {16}, {7}},
};

}  // namespace

// For example, level 4 with count 3 gives an alight row: figures 1 and 8 appear, markers 0 and 3
// go off, the fade starts after 2.5 seconds, and stop 8 comes on next.
const BusStopStep* Parkingnew::step_at(int level, int count) { return row_for_stage(steps, level, count); }

}  // namespace game
