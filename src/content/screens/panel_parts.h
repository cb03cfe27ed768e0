#pragma once

#include "content/campaigns/campaigns.h"
#include "content/hud/widgets.h"
#include "game/menus/level_launch.h"

/// The pieces that the level choosers share: cards, arrows, the title, the back button and the loading panel.
namespace content::screens {
using namespace ui;

namespace glyphs {
inline constexpr char32_t pin = 0xe55f;
inline constexpr char32_t spinner = 0xe863;
inline constexpr char32_t boat = 0xe532;
inline constexpr char32_t store = 0xea12;
inline constexpr char32_t works = 0xea3c;
inline constexpr char32_t bike = 0xe52f;
inline constexpr char32_t bonus = 0xf184;
inline constexpr char32_t earlier = 0xe5cb;
inline constexpr char32_t later = 0xe5cc;
}  // namespace glyphs

char32_t icon_of(const Campaign& campaign);
Color color_of(const Campaign& campaign);
game::LevelLaunch launch_of(const Campaign& campaign);

/// The parts of a level card that a chooser switches.
struct CardParts {
  Object& card;       ///< Holds the button; the chooser moves and scales it.
  Object& face;       ///< What shows: hiding it leaves the card where it is.
  Button* button;     ///< Null on an end card, which leads nowhere.
  Object* lock;       ///< Shown while the level is locked; null on an end card.
  Object* highlight;  ///< A frame round the card, hidden at first.
};

/// A card with a picture of the level's part of the world, a pin, its number and name, and a lock. A level that the
/// campaign lacks gives an end card. The button is disabled and the lock shown; the chooser opens what it may.
CardParts add_level_card(Object& parent, std::string name, const Campaign& campaign, int level, Vec2 position,
                         Vec2 size, Action press);

/// A title plate at the top: the campaign and, below it, what to do, which the caller may change.
TextMesh& add_title(Object& panel, const Campaign& campaign, std::string line);
Button& add_back_button(Object& panel, Action action);
/// A round key with a chevron; `forward` points right.
Button& add_arrow(Object& parent, std::string name, Vec2 position, bool forward, Action action);
/// The pulsing Play key.
Button& add_play_button(Object& parent, Vec2 position, float width, Action action);

struct LoadingParts {
  Object& panel;
  Object& filling;  ///< The bar: a ClippedSprite, or an Image.
  Object& marker;   ///< The campaign's vehicle at the left end of the bar.
};
enum class BarKind { clipped, image };
/// Covers the screen, inactive, with dots and a spinner that move while it shows.
LoadingParts add_loading_panel(Object& panel, const Campaign& campaign, BarKind kind);

/// Gives the chooser its loading panel and bar.
template <typename Chooser>
LoadingParts add_loading_panel(Chooser& chooser, const Campaign& campaign, BarKind kind) {
  const LoadingParts loading = add_loading_panel(chooser.object(), campaign, kind);
  chooser.loading = loading.panel;
  chooser.filling = loading.filling;
  return loading;
}

/// A chooser's panel under `holder`, inactive, with the chooser on it, which starts the campaign's levels.
template <typename Chooser>
Chooser& add_chooser(Object& holder, std::string name, const Campaign& campaign) {
  Object& panel = holder.add_child(std::move(name));
  panel.set_active(false);
  auto& chooser = panel.add<Chooser>();
  chooser.launch = launch_of(campaign);
  return chooser;
}

/// An end card for a panel's first place: the campaign's emblem and its number of jobs.
CardParts add_intro_card(Object& parent, std::string name, const Campaign& campaign, Vec2 position, Vec2 size);

/// An empty object for a slot that this panel has no use for.
Object& add_spare(Object& panel);

}  // namespace content::screens
