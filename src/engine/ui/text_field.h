#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"
#include "engine/ui/text_mesh.h"

namespace engine {

/// One line to type into. A tap opens the keyboard; Enter, or hiding the field, closes it.
class TextField final : public Control {
 public:
  /// `label` shows the text, and the caret while there is typing.
  TextField(Vec2 size, TextMesh& label) : Control(size), label_(label) {}

  const std::string& text() const { return text_; }
  /// Drops control characters and whatever is beyond `max_characters`.
  void set_text(std::string_view text);
  bool has_focus() const { return focused_; }

  void on_update() override;

  size_t max_characters = 14;
  Event on_enter;

 private:
  void released(bool completed) override;
  void liveness_changed() override { lose_focus(); }
  void lose_focus();

  Ref<TextMesh> label_;
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
