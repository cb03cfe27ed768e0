/*
 * Moves a strip of level pages by one page per press. nextB and backb change pNum first, hide the
 * controls, set the check flags and start a tween towards the new page; the tween's completion
 * message, "finals" or "final", comes back through the listeners registered in the constructor.
 * Those handlers stop the sprites, bring the controls back and clear the flags, so a new slide is
 * accepted only after the previous one has reported its end. LoadNextlevel then starts whatever
 * page pNum names.
 */
#include "game/menus/slide_selector.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr float slide_seconds = 2;

// Page numbers here run from 1 to 8, matching the object names; a sprite that is not found is
// reported by name before anything dereferences it.
SpriteAnimator& page_animator(int page) {
  const ObjectRef sprite = find(formatted("animation{}", page));
  if (!sprite) throw_missing(formatted("animation{}", page));
  return sprite->get<SpriteAnimator>();
}

Object& strip(std::string_view name) {
  const ObjectRef found = find(name);
  if (!found) throw_missing(std::string(name));
  return *found;
}

}  // namespace

SelectionScene::SelectionScene() {
  listen("finals", &SelectionScene::finals);
  listen("final", &SelectionScene::final);
  listen("finalss", &SelectionScene::finalss);
  listen("finalsss", &SelectionScene::finalsss);
}

void SelectionScene::on_start() {
  check1 = check2 = false;
  pNum = 1;
  tween::move_to(strip("Item"), {.x = 0, .time = 1, .ease = Ease::easeInOutBounce});
  tween::move_to(strip("Item1"), {.x = 0, .time = 2, .ease = Ease::easeInOutBounce});
  // Level 1 has no icon, so level 2 uses slot 0 and level 8 uses slot 6.
  for (int level = 2; level <= pages; ++level) {
    if (launch.allows(level)) locked[level - 2]->set_active(false);
  }
  show_controls();
  back->set_active(false);
}

void SelectionScene::on_update() {
  host().request_landscape();
  // Until LoadNextlevel has started a load, bar is empty and the filling is left alone.
  if (bar) filling->get<ClippedSprite>().clip_to_width(bar->done ? 1 : bar->progress);
}

// The strip's own parent may stand anywhere, so it slides in its parent's space. It slides to where the page rests,
// which is one page on from where it was: pressed while the strip still comes in, it would otherwise leave every page
// off centre for good.
void SelectionScene::slide(const char* completion) {
  // The target comes from pNum, so the caller must change pNum first: page 3 rests at -8 * 2 =
  // -16.
  tween::move_to(strip("Item"), {.x = -page_width * float(pNum - 1),
                                 .y = 0,
                                 .time = slide_seconds,
                                 .on_complete = Message{object(), completion}});
}

void SelectionScene::animate_pages(bool running, int from) {
  for (int page = from; page <= pages; ++page) running ? page_animator(page).play() : page_animator(page).stop();
}

/// Play shows only on a page whose level can be started.
void SelectionScene::show_controls() {
  // Both arrows are switched on whatever the page, so a caller at either end has to hide its arrow
  // after this call, as on_start and final do.
  next->set_active(true);
  back->set_active(true);
  show_if(play, launch.allows(pNum));
  backlev->set_active(true);
}

void SelectionScene::nextB() {
  if (check1 || pNum >= pages) return;
  check1 = true;
  play->set_active(false);
  backlev->set_active(false);
  ++pNum;
  slide("finals");
  next->set_active(false);
  back->set_active(false);
  animate_pages(true);
}

void SelectionScene::backb() {
  if (check2 || pNum <= 1) return;
  // Sets check1 too, so a forward press is refused until final clears both flags.
  check1 = check2 = true;
  play->set_active(false);
  backlev->set_active(false);
  --pNum;
  next->set_active(false);
  back->set_active(false);
  slide("final");
  animate_pages(true);
}

void SelectionScene::finals() {
  // The last page rests at -8 * 7 = -56. Returning here leaves check1 set and the next arrow
  // hidden, while check2 is still false, so the only way on is backwards.
  if (strip("Item").local_position().x == -page_width * (pages - 1)) {
    page_animator(pages).stop();
    back->set_active(true);
    show_if(play, launch.allows(pNum));
    backlev->set_active(true);
    return;
  }
  animate_pages(false, 2);
  show_controls();
  check1 = check2 = false;
}

void SelectionScene::final() {
  animate_pages(false, 2);
  show_controls();
  check1 = check2 = false;
  // Below 0 the strip rests on page 2 or later and the back arrow stays; at 0 it is on page 1,
  // where there is nothing to go back to.
  if (strip("Item").local_position().x < 0) return;
  back->set_active(false);
  page_animator(1).stop();
  debug_log("Stop");
}

void SelectionScene::finalss() {
  page_animator(1).stop();
  next->set_active(true);
  show_if(play, launch.allows(pNum));
  backlev->set_active(true);
}

void SelectionScene::finalsss() {
  next->set_active(state().i_CurrentLevel != pages);
  back->set_active(true);
  show_if(play, launch.allows(pNum));
  backlev->set_active(true);
}

void SelectionScene::LoadNextlevel() {
  // A load that is already running makes bar true, so a second press cannot start another.
  if (!launch.allows(pNum) || bar) return;
  state().i_CurrentLevel = pNum;
  loading->set_active(true);
  bar = launch.start(pNum, false);
  for (const ObjectRef& control : {play, backlev, next, back}) control->set_active(false);
}

void SelectionScene::backlevel() { scenes().load(menu_scene); }

}  // namespace game
