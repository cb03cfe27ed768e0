#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace engine {

class Button final : public Control {
 public:
  using Control::Control;

  bool looks_pressed() const override { return is_held(); }

  Event on_press;
  Event on_release;  ///< Follows every press, however it ends.
  Event on_click;    ///< The finger was lifted on the button.

  /// For a button that is pointed at different objects: messages that `target` gets with the press and the release.
  ObjectRef target;
  std::string_view press_message, release_message;

 private:
  void pressed(const Touch&) override {
    on_press.raise();
    Message{target, press_message}.send();
  }
  void released(bool completed) override {
    on_release.raise();
    Message{target, release_message}.send();
    if (completed) on_click.raise();
  }
};

}  // namespace engine
