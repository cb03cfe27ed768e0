/*
 * Takes the platform keyboard's text into the field at each update while it has focus, then
 * rebuilds the label from it with a blinking caret.
 */
#include "engine/ui/text_field.h"

#include "engine/base/host.h"
#include "engine/base/text.h"
#include "engine/time/clock.h"

namespace engine {

void TextField::set_text(std::string_view text) {
  std::u32string characters = to_characters(text);
  std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7f; });
  // The limit counts code points and not bytes, so the cut never splits a UTF-8 sequence.
  text_ = to_utf8(characters.substr(0, max_characters));
}

void TextField::on_update() {
  if (!is_showing()) lose_focus();
  if (const auto& typing = input().typing(); typing && focused_) {
    set_text(typing->text);
    if (typing->finished) {
      lose_focus();
      on_enter.raise();
    } else if (text_ != typing->text) {
      host().show_keyboard(text_);  // The keyboard must forget what was dropped.
    }
  }
  const bool caret_lit = focused_ && std::fmod(game_clock().real_now(), 1.0) < 0.6;
  label_->text = caret_lit ? text_ + "|" : text_;
}

void TextField::released(bool completed) {
  if (!completed) return;
  focused_ = true;
  host().show_keyboard(text_);
}

void TextField::lose_focus() {
  // Only the field that had focus closes the keyboard, so hiding another field leaves it open.
  if (std::exchange(focused_, false)) host().hide_keyboard();
}

}  // namespace engine
