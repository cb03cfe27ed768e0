/*
 * Decides what a mission collider does, as a table of rules and a search through it. The search
 * takes the first row that fits the collider's name and the level and that its flag does not rule
 * out; the caller carries the row out and sets that flag, which changes what the next search
 * finds. Row order therefore matters where several rows fit, as at levels 11 and 12.
 */
#include "game/core/level_steps.h"
#include "game/missions/truck_stops.h"

namespace game {
namespace {

using Rule = GameWin::Rule;
using Then = GameWin::Then;
using Freeze = GameWin::Freeze;
using Extra = GameWin::Extra;

// clang-format off
constexpr Rule rules[] = {
    {.level = 1, .name = "1complete", .any_name_level = 10, .flag = 0},
    {.level = 2, .name = "2complete", .any_name_level = 11, .flag = 1, .destroyed = {0}, .destroyed_at_any_name_level = {0}},
    {.level = 2, .name = "21complete", .any_name_level = 11, .flag = 0, .destroyed = {2}, .destroyed_at_any_name_level = {2},
     .second_stage = true, .wins = true, .bonus = 5},
    {.level = 3, .name = "3complete", .any_name_level = 12, .flag = 2, .destroyed = {1, 3}, .destroyed_at_any_name_level = {1, 3}},
    {.level = 3, .name = "31complete", .any_name_level = 12, .flag = 1, .wins = true, .bonus = 5, .then = Then::end_after,
     .delay = 0.5f},
    {.level = 4, .name = "4complete", .any_name_level = 13, .flag = 3, .destroyed = {0}, .destroyed_at_any_name_level = {2},
     .wins = true, .bonus = 5, .then = Then::end_after, .delay = 0.5f},
    {.level = 5, .name = "5complete", .any_name_level = 14, .flag = 0, .destroyed = {0}, .destroyed_at_any_name_level = {1}},
    {.level = 6, .name = "6complete", .flag = 1, .bonus = 3},
    {.level = 6, .name = "61complete", .flag = 2, .wins = true, .bonus = 5},
    {.level = 7, .name = "7complete", .flag = 2, .bonus = 3},
    {.level = 7, .name = "71complete", .flag = 1, .wins = true, .bonus = 5},
    {.level = 8, .name = "8complete", .flag = 3, .bonus = 3},
    {.level = 8, .name = "81complete", .flag = 1, .wins = true, .bonus = 5},
    {.level = 9, .name = "9complete", .flag = 2, .bonus = 3},
    {.level = 9, .name = "91complete", .flag = 1, .wins = true, .bonus = 5},
    {.level = 10, .name = "10complete", .flag = 2, .bonus = 3},
    {.level = 10, .name = "11complete", .flag = 1, .wins = true, .bonus = 5},
    {.level = 12, .name = "12complete", .flag = 3, .extra = Extra::forget_map_icons, .then = Then::fade_at_once},
    {.level = 12, .name = "13complete", .flag = 0, .wins = true, .bonus = 3, .then = Then::end_now},
    {.level = 6, .name = "Collider6", .flag = 2, .freeze = Freeze::truck, .hides = false, .extra = Extra::reset_counters,
     .then = Then::fade_at_once},
    {.level = 7, .name = "Finish Line", .flag = 1, .freeze = Freeze::none, .hides = false, .extra = Extra::finish,
     .then = Then::end_after, .delay = 6},
    {.level = 7, .name = "Collider72", .flag = 2, .freeze = Freeze::truck, .hides = false, .extra = Extra::held_at_gate,
     .then = Then::end_after, .delay = 0.5f},
    {.level = 7, .name = "Collider4", .flag = 0, .freeze = Freeze::truck, .hides = false, .then = Then::fade_at_once},
    {.level = 8, .name = "Collider1", .flag = 1, .freeze = Freeze::truck, .hides = false, .then = Then::fade_at_once},
    {.level = 8, .name = "Finish Line", .flag = 2, .freeze = Freeze::none, .hides = false, .extra = Extra::finish,
     .then = Then::end_after, .delay = 6},
    {.level = 8, .name = "Collider4", .flag = 3, .freeze = Freeze::truck, .hides = false, .extra = Extra::reset_counters,
     .then = Then::fade_at_once},
    {.level = 8, .name = "Collider8", .flag = 4, .freeze = Freeze::truck, .hides = false, .extra = Extra::reset_counters,
     .then = Then::fade_at_once},
};
// clang-format on

}  // namespace

// Changes nothing itself, and gives null when no row fits. At level 11 the name is ignored: the
// first touch finds the "2complete" row, whose flag 1 is then set, the second finds "21complete"
// with flag 0, and a third finds nothing while both stay set.
const Rule* GameWin::rule_for(std::string_view name, int level) {
  return row_where(rules, [&](const Rule& rule) {
    const bool any_name = rule.any_name_level == level;
    // A row fits at its any_name_level whatever the collider is called, or at its own level by
    // exact name. So "1complete" serves level 1 by name and level 10 for any name.
    if (!any_name && (rule.level != level || rule.name != name)) return false;
    // The first rules guard with their flag only where any name will do.
    const bool guarded = rule.flag >= 0 && (any_name || rule.any_name_level == 0);
    // Rows of one level that share a flag shut each other out: at level 8, "Collider1" sets flag
    // 1, after which "81complete" no longer fits. A row that has an any_name_level but is matched
    // by name ignores its flag, so "2complete" fits at level 2 on every touch.
    return !guarded || !flag(rule.flag);
  });
}

}  // namespace game
