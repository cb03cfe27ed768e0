/*
 * Animates text, sprites and tags, with routines for steps that wait and tweens for scaling. A
 * routine gives way at each wait and carries on later, so typing and flashing never hold up a
 * frame. The tag effect is a chain: an update launches the growth, whose completion message
 * launches the shrinking.
 */
#include "game/scenery/text_effects.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"

namespace game {

BookReadingScript::BookReadingScript()
    : lineTxt{
          "Steer Quad Bike to Fruit Farm & Connect it to Small Cart.",
          "Load Apple Crates & Deliver to Main Fruit Market in the City.",
          "Drive Quad Bike to Fruit Farm & Load Cherry Buckets.",
          "Steer To City Main Fruit Market & Load Apple Bucket.",
          "Drive and Deliver Fruits To City Fruit Market & Super Market.",
          "Load Cherry on Quad Bike from Farm & Deliver it to 2 Fruit Shops.",
          "Collect Empty Buckets from 3 points & Deliver them to Fruit Farm.",
          "Load Fruit Buckets on Cart from 2 Farmhouses and Deliver to Fruit Market, Super Store and Fruit Shop.",
          "Load Fruits from Super Store and Deliver to Three Customers & a Café in City.",
          "Take Fruits from Main Fruit Market and Deliver it in Residential Area, Commercial Area & 2 Fruit Shops in "
          "City.",
      } {}

void BookReadingScript::on_start() {
  storywrite->text.clear();
  start_routine(type());
}

Routine BookReadingScript::type() {
  co_await wait_seconds(1);
  debug_log("vbh");
  const auto line = size_t(current_level() - 1);
  // Level 1 reads entry 0. Level 11 is past the ten entries and types nothing; level 0 wraps to a
  // huge index and is caught by the same test.
  if (line >= lineTxt.size()) co_return;
  // Split into whole characters, not bytes, so that the "é" of "Café" is appended in one piece.
  const std::u32string characters = to_characters(lineTxt[line]);
  for (const char32_t character : characters) {
    storywrite->text += to_utf8({&character, 1});
    co_await wait_seconds(0.05f);
  }
}

Routine Blinktext::flash() {
  // The flag is read only once per four-second cycle, so a cycle that has begun runs through and
  // the text ends white. If the flag is false at the start, the routine ends without flashing.
  while (state().blink) {
    object().get<TextMesh>().color = colors::red;
    co_await wait_seconds(2);
    object().get<TextMesh>().color = colors::white;
    co_await wait_seconds(2);
  }
}

void BlinkEffect::on_update() {
  // flash() raises `check` and drops it two seconds later, which lets the next update begin
  // another.
  if (!check) start_routine(flash());
}

void BlinkEffect::activation_changed() {
  Behaviour::activation_changed();
  // Cleared on any switch, so that a guard left up by an earlier flash cannot hold back the next
  // one.
  check = false;
}

Routine BlinkEffect::flash() {
  check = true;
  mate->get<Sprite>().color = colors::green;
  co_await wait_seconds(1);
  mate->get<Sprite>().color = colors::white;
  co_await wait_seconds(1);
  check = false;
}

void ScaleBtnEffect1::on_start() {
  tween::scale_to(object(), Tween{.time = 1.5f, .ease = Ease::easeInElastic, .loop = Loop::ping_pong}.to(Vec3{1.05f}));
}

void timescale::on_start() {
  tween::scale_to(object(), Tween{.ease = Ease::easeOutElastic, .loop = Loop::ping_pong}.to(Vec3{2.9f}));
}

void tagScrript::on_update() {
  if (!state().firsttimetag || !state().showtag || current_level() != 3) return;
  // The completion message reaches hidetags() through the listener that the constructor registers
  // under the same name.
  tween::scale_to(*find("tag1"), Tween{.on_complete = {object(), "hidetags"}}.to(Vec3{1}));
  // Without this, every further update would launch the growth again.
  state().firsttimetag = false;
}

// The delay is what keeps the tag readable: five seconds at full size before it shrinks to
// nothing.
void tagScrript::hidetags() { tween::scale_to(*find("tag1"), Tween{.delay = 5}.to(Vec3{0})); }

}  // namespace game
