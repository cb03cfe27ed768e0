#include "content/screens/choosers.h"
#include "content/screens/panel_parts.h"
#include "engine/base/text.h"
#include "game/menus/level_row.h"

namespace content::screens {
namespace {

using game::levelselection1;

/// The component places the cards in the row's own units, which are laid out for a wide screen.
constexpr float row_scale = 1.0f / 150;
constexpr Vec2 card_size{3.15f, 3.9f};  ///< In plane units: each card undoes the row's scale.
constexpr int elements = 12;

}  // namespace

Object& add_row_panel(Object& holder, const Campaign& campaign) {
  auto& chooser = add_chooser<levelselection1>(holder, "LevelRow", campaign);
  Object& panel = chooser.object();

  constexpr float row_y = 0.75f;
  chooser.bg = add_sprite(panel, "PanelBg", {0, row_y - 0.33f}, {12.9f, 4.6f}, glass_look(0.6f)).object();
  Object& row = add_group(panel, "Row", {0, row_y});
  row.set_local_scale(row_scale);

  // Slot 0 stands left of level 1 and slot 11 right of level 10; the scene starts with levels 1 and 2 beside it.
  std::vector<CardParts> cards;
  for (int element = 0; element < elements; ++element) {
    const Vec2 at{element == 0 ? -550.f : element == 1 ? 0.f : 550.f, -49.8f};
    const std::string name = formatted("Card{}", element);
    if (element == 0) {
      cards.push_back(add_intro_card(row, name, campaign, at, card_size));
    } else {
      cards.push_back(add_level_card(row, name, campaign, element < elements - 1 ? element : 0, at, card_size,
                                     {chooser, &levelselection1::select, element}));
    }
    cards.back().card.set_local_scale(1 / row_scale);
    if (element > 2) cards.back().card.set_active(false);
    chooser.levels.put(element, cards.back().card);
  }
  for (int level = 2; level <= game::LevelLaunch::last_locked_level; ++level) {
    Object* lock = level < elements ? cards[size_t(level)].lock : nullptr;
    chooser.locked.put(level - 2, lock ? ObjectRef(*lock) : ObjectRef(add_spare(panel)));
  }
  // Every open card takes a press; the one in the middle is what Play starts.
  for (int element = 1; element < elements; ++element) {
    const CardParts& card = cards[size_t(element)];
    if (card.button) card.button->set_enabled(true);
    if (card.highlight) {
      row.add<EachFrame>([highlight = ObjectRef(*card.highlight), &chooser, element] {
        highlight->set_active(chooser.levelselect == element && chooser.launch.allows(element));
      });
    }
  }

  constexpr float bottom = -3.75f;
  chooser.back = add_arrow(panel, "BackArrow", {-3.7f, bottom}, false, {chooser, &levelselection1::back1}).object();
  chooser.next = add_arrow(panel, "NextArrow", {3.7f, bottom}, true, {chooser, &levelselection1::next1}).object();
  chooser.back->set_active(false);
  chooser.play1 = add_play_button(panel, {0, bottom}, 4.2f, {chooser, &levelselection1::Play}).object();
  add_title(panel, campaign, "Tap a job to start it");
  add_back_button(panel, {chooser, &levelselection1::backlevl});

  add_loading_panel(chooser, campaign, BarKind::image);
  return panel;
}

}  // namespace content::screens
