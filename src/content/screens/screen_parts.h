#pragma once

#include <string>

#include "content/hud/widgets.h"

/// What the front end's screens have in common.
namespace content::screens {
using namespace engine;

/// The key to the menu, in the top left corner; Escape presses it too.
Button& add_menu_key(Object& screen, Action action);
/// A round arrow that points to one side: -1 left, 1 right.
Button& add_arrow(Object& parent, std::string name, Vec2 position, float side, Action action);
/// The same, halfway up that side of the safe area.
Button& add_edge_arrow(Object& screen, std::string name, float side, Action action);
/// A title along the top.
void add_title(Object& screen, std::string title);
/// A short message on a card, which the component shows and hides. It starts hidden.
Object& add_notice(Object& parent, std::string name, Vec2 position, char32_t icon, Color color, std::string text);

/// Switches another object on and off with its own. It does nothing else.
class Companion final : public Component {
 public:
  explicit Companion(Object& other) : other_(other) {}

 private:
  void liveness_changed() override {
    if (other_) other_->set_active(is_live());
  }

  ObjectRef other_;
};

}  // namespace content::screens
