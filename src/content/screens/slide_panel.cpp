/*
 * Builds a level menu as a strip of cards set one page width apart. The chooser receives the
 * locks, arrows and keys made here, and its page number `pNum` decides each frame which card is
 * highlighted. Pages count from 1, while the lock slots count from 0 and begin with level 2.
 */
#include "content/screens/choosers.h"
#include "content/screens/panel_parts.h"
#include "engine/base/text.h"
#include "game/menus/slide_selector.h"

namespace content::screens {
namespace {

using game::SelectionScene;

constexpr Vec2 card_size{4.3f, 5.3f};

/// A badge on a page that bobs while the strip slides.
void add_page_badge(Object& page, const Campaign& campaign, int level) {
  const Color color = color_of(campaign);
  Sprite& badge = add_sprite(page, formatted("animation{}", level), {card_size.x / 2 - 0.35f, card_size.y / 2 - 0.3f},
                             Vec2{1.05f}, key_look(color, 0.52f, icon_of(campaign)));
  // The strength runs 0, 1, 2, 3, 2, 1, so the icon's share grows from 0.5 to 0.62 and back and
  // the loop closes smoothly. At 12 frames a second one bob takes half a second.
  for (int frame = 0; frame < 6; ++frame) {
    Look look = badge.look;
    look.icon_share = 0.5f + 0.04f * float(frame < 3 ? frame : 6 - frame);
    look.fill = blend(look.fill, colors::white, 0.06f * float(frame < 3 ? frame : 6 - frame));
    badge.frames[frame] = look;
  }
  auto& animator = badge.object().add<SpriteAnimator>();
  animator.frames_per_second = 12;
  // Left stopped, so the badge rests until something else starts it.
  animator.stop();
}

}  // namespace

Object& add_slide_panel(Object& holder, const Campaign& campaign) {
  auto& chooser = add_chooser<SelectionScene>(holder, "LevelSlides", campaign);
  Object& panel = chooser.object();

  constexpr float strip_y = 0.2f;
  // The strip comes in from the right, and the title from the left, when the panel opens.
  Object& item = add_group(panel, "Item", {2 * SelectionScene::page_width, strip_y});
  for (int level = 1; level <= SelectionScene::pages; ++level) {
    const CardParts card = add_level_card(item, formatted("Card{}", level), campaign, level,
                                          {SelectionScene::page_width * float(level - 1), 0}, card_size, {});
    if (card.highlight) {
      // The lambda outlives this pass of the loop, so it keeps its own reference to the highlight
      // and its own copy of the level.
      item.add<EachFrame>([highlight = ObjectRef(*card.highlight), &chooser, level] {
        highlight->set_active(chooser.pNum == level && chooser.launch.allows(level));
      });
    }
    if (card.lock && level >= 2) chooser.locked.put(level - 2, *card.lock);
    // A spare fills the slot of a card without a lock, so that level 5 stays at slot 3 whatever
    // the others have.
    if (!card.lock && level >= 2) chooser.locked.put(level - 2, add_spare(panel));
    add_page_badge(card.card, campaign, level);
  }
  Object& item1 = add_group(panel, "Item1", {-14, 0});
  add_title(item1, campaign, "Slide to a job");

  constexpr float arrow_x = 3.75f;
  chooser.back = add_arrow(panel, "BackArrow", {-arrow_x, strip_y}, false, {chooser, &SelectionScene::backb}).object();
  chooser.next = add_arrow(panel, "NextArrow", {arrow_x, strip_y}, true, {chooser, &SelectionScene::nextB}).object();
  chooser.play = add_play_button(panel, {0, -3.75f}, 4.2f, {chooser, &SelectionScene::LoadNextlevel}).object();
  chooser.backlev = add_back_button(panel, {chooser, &SelectionScene::backlevel}).object();

  add_loading_panel(chooser, campaign, BarKind::clipped);
  return panel;
}

}  // namespace content::screens
