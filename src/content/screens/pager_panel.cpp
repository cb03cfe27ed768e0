/*
 * Stacks twelve large cards in one place and shows the first, with an arrow on either side for
 * paging through them. The chooser component gets the cards, the arrows, the glow and Play, and
 * its methods answer the buttons. A start hook runs the chooser's stop when the panel starts, and
 * Play ends the paging before it launches the job.
 */
#include "content/screens/choosers.h"
#include "content/screens/panel_parts.h"
#include "content/worlds/scene_parts.h"
#include "engine/base/text.h"
#include "game/menus/level_pager.h"

namespace content::screens {
namespace {

using game::levelselection2;

constexpr Vec2 card_size{4.6f, 5.4f};
constexpr int pages = 12;

}  // namespace

Object& add_pager_panel(Object& holder, const Campaign& campaign) {
  auto& chooser = add_chooser<levelselection2>(holder, "LevelPager", campaign);
  Object& panel = chooser.object();

  constexpr float card_y = 0.2f, arrow_x = 4.1f;
  chooser.bg = add_sprite(panel, "PanelBg", {0, card_y}, {10.4f, 6.3f}, glass_look(0.6f)).object();
  for (int n = 1; n <= pages; ++n) {
    const CardParts card = add_level_card(panel, formatted("Card{}", n), campaign, n, {0, card_y}, card_size,
                                          {chooser, &levelselection2::select, n});
    // A locked page can be pressed too, and the press goes to select; the padlock and the rim, set
    // just below, show whether the launch allows the level.
    if (card.button) card.button->set_enabled(true);
    if (card.lock) card.lock->set_active(!chooser.launch.allows(n));
    if (card.highlight) card.highlight->set_active(chooser.launch.allows(n));
    // All the cards share one position, so just one may be active at a time.
    card.card.set_active(n == 1);
    chooser.levels.put(n - 1, card.card);
  }
  // Slot 12, one past the last page, holds an empty object, so the list has thirteen entries.
  chooser.levels.put(pages, add_spare(panel));

  // A halo round the next arrow, while there is a further job to see.
  Object& glow = add_sprite(panel, "Glow", {arrow_x, card_y}, Vec2{2.05f},
                            {.corner = 1.03f, .rim = palette::yellow, .rim_width = 0.14f})
                     .object();
  glow.set_active(false);
  chooser.Glow = {glow};
  chooser.back = add_arrow(panel, "BackArrow", {-arrow_x, card_y}, false, {chooser, &levelselection2::back1}).object();
  chooser.next = add_arrow(panel, "NextArrow", {arrow_x, card_y}, true, {chooser, &levelselection2::next1}).object();
  // Both arrows show from the start: back from the first card leads to the menu. A Play that has been pressed
  // takes no more steps of the pages.
  panel.add<OnStart>(Action(chooser, &levelselection2::stop));
  chooser.play1 = add_play_button(panel, {0, -3.75f}, 4.2f,
                                  [stop = Action(chooser, &levelselection2::nextfalse),
                                   play = Action(chooser, &levelselection2::Play)] {
                                    stop();
                                    play();
                                  })
                      .object();
  add_title(panel, campaign, "Choose a job");
  add_back_button(panel, {chooser, &levelselection2::backlevl});

  const LoadingParts loading = add_loading_panel(chooser, campaign, BarKind::clipped);
  chooser.obj = loading.marker;
  return panel;
}

}  // namespace content::screens
