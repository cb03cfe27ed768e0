/*
 * Puts together a row of cards for the chooser component to move, with four bonus tiles below it
 * where the campaign has them. Row cards and tiles go into one list, whose index is the level
 * minus one, and that list fills chooser.levels; highlights and padlocks fill slots of their own.
 * A watcher on the row hides the cards that lie far off to either side. Play and Back each stop
 * the arrows' stepping first.
 */
#include "content/screens/choosers.h"
#include "content/screens/panel_parts.h"
#include "engine/base/text.h"
#include "game/menus/level_carousel.h"

namespace content::screens {
namespace {

using game::levelselection;

/// The row's own units, in which the component places the cards, are this many plane units.
constexpr float row_scale = 1.6f;
constexpr Vec2 card_size{1.62f, 2.0f};
// In row units. Since the row is shifted by -centre_x * row_scale, a card at 0.35 lands on the
// panel's centre and one at 2.35 lands 2 * 1.6 = 3.2 plane units to the right.
constexpr float centre_x = 0.35f, right_x = 2.35f, park_x = 6;
constexpr int row_cards = 10, bonus_first = 13, bonus_last = 16;

/// Parked cards are out of sight on any screen, and out of reach. A parked card's button is held back, and given back
/// as the card comes into the row again.
void hide_parked(Object& row, const std::vector<CardParts>& cards) {
  struct Watched {
    ObjectRef card, face;
    Button* button;
    // Set when this watcher disabled the button itself, so a button that was already disabled,
    // such as a locked level's, is not enabled on its return.
    bool held_back = false;
  };
  std::vector<Watched> watched;
  for (const CardParts& card : cards) watched.push_back({card.card, card.face, card.button});
  row.add<EachFrame>([watched]() mutable {
    for (Watched& each : watched) {
      const float x = each.card->local_position().x;
      const bool parked = x >= park_x - 0.01f || x <= -15.99f;
      each.face->set_active(!parked);
      // A campaign with fewer than ten levels has end cards in the row, and those have no button.
      if (!each.button) continue;
      if (parked && each.button->enabled()) {
        each.button->set_enabled(false);
        each.held_back = true;
      } else if (!parked && each.held_back) {
        each.button->set_enabled(true);
        each.held_back = false;
      }
    }
  });
}

void add_bonus_routes(Object& panel, const Campaign& campaign, levelselection& chooser, std::vector<ObjectRef>& cards) {
  Object& group = add_group(panel, "BonusRoutes", {-1.6f, -3.85f});
  add_text(group, "Bonus routes", {-3.05f, 1.3f},
           {.size = 0.36f, .color = colors::white, .align = Align::left, .outline = ink});
  constexpr Vec2 tile{2.05f, 1.6f};
  for (int level = bonus_first; level <= bonus_last; ++level) {
    const CardParts parts =
        add_level_card(group, formatted("Card{}", level), campaign, level, {2.25f * float(level - 14.5f), 0}, tile,
                       {chooser, &levelselection::select, level});
    // add_level_card hands back a disabled button and a visible padlock for these levels; both are
    // undone here without asking chooser.launch.
    if (parts.button) parts.button->set_enabled(true);
    if (parts.lock) parts.lock->set_active(false);
    if (parts.highlight) {
      group.add<EachFrame>([highlight = ObjectRef(*parts.highlight), &chooser, level] {
        highlight->set_active(chooser.levelselect == level);
      });
    }
    cards.push_back(parts.card);
  }
}

}  // namespace

Object& add_carousel_panel(Object& holder, const Campaign& campaign) {
  auto& chooser = add_chooser<levelselection>(holder, "LevelCarousel", campaign);
  Object& panel = chooser.object();
  const bool has_bonus = campaign.card_of(bonus_first) != nullptr;
  const float row_y = has_bonus ? 0.75f : 0.3f;

  Object& bg = add_sprite(panel, "PanelBg", {0, row_y}, {12.9f, 4.9f}, glass_look(0.6f)).object();
  chooser.bg = bg;
  Object& row = add_group(panel, "Row", {-centre_x * row_scale, row_y});
  row.set_local_scale(row_scale);

  std::vector<CardParts> parts;
  std::vector<ObjectRef> cards;
  for (int n = 1; n <= row_cards + 2; ++n) {
    // Levels 1 and 2 start in view and 3 to 10 start parked; cards 11 and 12 sit at the centre but
    // are switched off below.
    const float x = n == 1 ? centre_x : n == 2 ? right_x : n <= row_cards ? park_x : centre_x;
    const Action press = n <= row_cards ? Action{chooser, &levelselection::select, n} : Action{};
    parts.push_back(
        add_level_card(row, formatted("Card{}", n), campaign, n <= row_cards ? n : 0, {x, 0}, card_size, press));
    cards.push_back(parts.back().card);
  }
  parts[0].card.set_local_scale(1.25f);
  for (const int extra : {row_cards, row_cards + 1}) parts[size_t(extra)].card.set_active(false);
  hide_parked(row, std::vector<CardParts>(parts.begin(), parts.begin() + row_cards));
  if (parts[0].button) parts[0].button->set_enabled(chooser.launch.allows(1));
  if (parts[0].lock) parts[0].lock->set_active(!chooser.launch.allows(1));

  // Level n takes highlight slot n - 1 and, from level 2 on, padlock slot n - 2. A spare object
  // stands in where a card has no such part, so no slot stays empty.
  for (int n = 1; n <= row_cards; ++n) {
    const CardParts& card = parts[size_t(n - 1)];
    chooser.leveimg.put(n - 1, card.highlight ? ObjectRef(*card.highlight) : ObjectRef(add_spare(panel)));
    if (n >= 2) chooser.locked.put(n - 2, card.lock ? ObjectRef(*card.lock) : ObjectRef(add_spare(panel)));
  }
  chooser.leveimg[0]->set_active(true);

  if (has_bonus) {
    add_bonus_routes(panel, campaign, chooser, cards);
  } else {
    for (int n = bonus_first; n <= bonus_last; ++n) cards.push_back(add_spare(panel));
  }
  for (int n = 0; n < int(cards.size()); ++n) chooser.levels.put(n, cards[size_t(n)]);

  constexpr float arrow_x = 5.45f;
  chooser.back = add_arrow(panel, "BackArrow", {-arrow_x, row_y}, false, {chooser, &levelselection::back1}).object();
  chooser.next = add_arrow(panel, "NextArrow", {arrow_x, row_y}, true, {chooser, &levelselection::next1}).object();
  chooser.back->set_active(false);

  // With bonus tiles Play moves right: the last tile ends at -1.6 + 3.375 + 1.025 = 2.8 and the
  // 2.9 wide button starts at 3.0.
  const Vec2 play_at = has_bonus ? Vec2{4.45f, -3.85f} : Vec2{0, -3.75f};
  // A panel that is on its way out takes no more steps of the row.
  const auto first_stop_the_arrows = [&chooser](void (levelselection::*stop)(), void (levelselection::*then)()) {
    return [stop = Action(chooser, stop), then = Action(chooser, then)] {
      stop();
      then();
    };
  };
  chooser.play1 = add_play_button(panel, play_at, has_bonus ? 2.9f : 4.2f,
                                  first_stop_the_arrows(&levelselection::nextfalse, &levelselection::Play))
                      .object();
  add_title(panel, campaign, "Choose a job");
  add_back_button(panel, first_stop_the_arrows(&levelselection::backfalse, &levelselection::backlevl));

  // Children are looked up by name here, so this has to follow the calls that add them.
  chooser.environmentlevels = {row, has_bonus ? ObjectRef(panel.child("BonusRoutes")) : ObjectRef(add_spare(panel)),
                               ObjectRef(panel.child("Anchor"))};
  add_loading_panel(chooser, campaign, BarKind::clipped);
  return panel;
}

}  // namespace content::screens
