/*
 * Points arrows and slides them, both by looking up the current level in a table and finding the
 * objects by name. A level without a row leaves everything as it is.
 */
#include "game/scenery/named_arrows.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

constexpr int any = ArrowHandler::Aim::any_step;

// The first matching row wins, so a level's any_step row must come after its numbered ones. At
// level 9, step 2 picks Collider14, while step 7 falls through to Collider16.
constexpr ArrowHandler::Aim all_aims[] = {
    {1, any, "1", "Collider1", "inside the level1"},
    {2, any, "1", "Collider2"},
    {3, any, "1", "Level3"},
    {4, any, "1", "Level4"},
    {5, any, "1", "Level5", "First Position"},
    {6, any, "1", "Level6"},
    {7, any, "1", "Level7", "First Position"},
    {8, 1, "1", "Level8", "First Position"},
    {8, 2, "1", "Collider81", "000"},
    {8, any, "1", "Collider82"},
    {9, 1, "Arrow", "Collider13", "First Position"},
    {9, 2, "Arrow", "Collider14", "000"},
    {9, 3, "Arrow", "Collider15"},
    {9, any, "Arrow", "Collider16", "0001"},
    {10, any, "Arrow", "Collider17"},
};

constexpr move::Slide slides[] = {{1, "arrow1", -180}, {2, "arrow2", 99}, {3, "arrow3", -415}};

}  // namespace

std::span<const ArrowHandler::Aim> ArrowHandler::aims() { return all_aims; }

void ArrowHandler::on_update() {
  // The arrow member only gates the guidance; the object that turns is the one named in the row.
  if (state().i_GameMode != story_mode || !arrow->active()) return;
  debug_log("999");
  if (!state().b_IsTimeEnable) return;
  debug_log("888");
  const Aim* aim = row_where(all_aims, [](const Aim& row) {
    return row.level == current_level() && (row.step == any || row.step == state().i);
  });
  // Level 11, for example, has no row.
  if (!aim) return;
  if (!aim->log_line.empty()) debug_log("{}", aim->log_line);
  find(aim->arrow)->look_at(find(aim->target)->position());
}

const move::Slide* move::slide_at(int level) { return row_for_level(slides, level); }

void move::on_update() {
  if (const Slide* slide = slide_at(current_level()))
    tween::move_to(*find(slide->arrow), {.z = slide->to_z, .loop = Loop::ping_pong});
}

}  // namespace game
