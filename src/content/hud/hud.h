#pragma once

#include "content/hud/player_controls.h"
#include "content/worlds/world.h"
#include "controllers/minimap/minimap.h"
#include "game/scenery/route_guide.h"

namespace content {

/// A panel with a bar that fills while the player waits somewhere. It begins switched off.
struct WaitingBar {
  ObjectRef panel, filling;
};

/// What lies over the road in every level, and the places where a campaign adds to it.
class Hud {
 public:
  Hud(const WorldPlan& plan, game::Player& player, Action pause_button, Action view_button);

  /// Shows the way that `arrow` points, and a hint line: of a prompt that is showing, or else of the guide's goal.
  void show_guidance(game::RouteGuide& guide, Object& arrow);
  /// A card below the clock, which takes the hint's place while it is active. Its text is the child "Text".
  Object& add_story_card(std::string name);
  /// Returns the object of the gauge's ClippedSprite.
  Object& add_fuel_gauge();
  /// `Bar` is Image or ClippedSprite.
  template <class Bar>
  WaitingBar add_waiting_bar(char32_t icon, std::string text, Color color) {
    Object& panel = add_waiting_panel(icon, std::move(text), color);
    return {panel, ui::add_bar<Bar>(panel, {0.45f, -0.3f}, {3.7f, 0.42f}, color).object()};
  }
  /// The large pulsing button at the right thumb, below `parent`, which belongs below `actions`.
  static Object& add_action_button(Object& parent, std::string name, char32_t icon, std::string word, std::string hint,
                                   Action action);
  /// A card below the clock, at scale 0, which takes the hint's place while it is shown. Its text is the child "Text".
  Object& add_notice(std::string name, char32_t icon, Color color, std::string text);
  /// One more small token of progress beside the minimap, switched off.
  Object& add_badge(char32_t icon, Color color);

  Object& canvas;
  Object& playing;  ///< Holds the controls and the hint; switching it off clears the screen for a dialog.
  Object& actions;  ///< At the lower right corner.
  Object& map;
  Object& fade;  ///< A full-screen Image, switched off.
  PlayerControls controls;
  Ref<controllers::Minimap> minimap;

 private:
  void add_minimap(const WorldPlan& plan, game::Player& player);
  void add_clock();
  void add_dashboard(game::Player& player);
  Object& add_waiting_panel(char32_t icon, std::string text, Color color);

  ObjectRef dashboard_, story_cards_;
  int badges_ = 0;
};

}  // namespace content
