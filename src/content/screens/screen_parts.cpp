/*
 * Builds ready-styled keys, arrows, titles and notices under an object that the caller gives; the
 * caller's action goes straight to the button, and nothing is kept here between calls.
 */
#include "content/screens/screen_parts.h"

#include "engine/base/text.h"
#include "engine/ui/font.h"

namespace content::screens {

using namespace ui;

Button& add_menu_key(Object& screen, Action action) {
  Object& corner = add_anchor(screen, {-1, 1});
  const Vec2 size{smallest_button + 0.15f};
  Button& button = add_button(corner, "BackBtn", {size.x / 2 + margin, -size.y / 2 - margin}, size,
                              key_look(palette::purple, 0.45f, icons::back), std::move(action));
  button.keys |= key_back;
  return button;
}

constexpr float arrow_size = smallest_button + 0.25f;

Button& add_arrow(Object& parent, std::string name, Vec2 position, float side, Action action) {
  Look look = key_look(palette::blue, arrow_size / 2, side < 0 ? icons::left : icons::right);
  look.rim = colors::white;
  look.rim_width = 0.09f;
  Button& button = add_button(parent, std::move(name), position, Vec2{arrow_size}, look, std::move(action));
  button.keys |= side < 0 ? key_left : key_right;
  return button;
}

Button& add_edge_arrow(Object& screen, std::string name, float side, Action action) {
  Object& edge = add_anchor(screen, {side, 0});
  // The anchor lies on the edge itself, so the offset runs against `side`: for -1 it is
  // +(arrow_size / 2 + margin), which leaves the arrow's near edge `margin` inside. This holds
  // only for -1 and 1.
  return add_arrow(edge, std::move(name), {-side * (arrow_size / 2 + margin), 0}, side, std::move(action));
}

void add_title(Object& screen, std::string title) {
  Object& top = add_anchor(screen, {0, 1});
  add_text(top, std::move(title), {0, -0.85f}, {.size = 0.8f, .fit_width = 8, .outline = ink}, "Title");
}

Object& add_notice(Object& parent, std::string name, Vec2 position, char32_t icon, Color color, std::string text) {
  constexpr Vec2 size{7.4f, 1.25f};
  Object& notice = add_sprite(parent, std::move(name), position, size, paper_look(0.6f)).object();
  add_sprite(notice, "Emblem", {-size.x / 2 + 0.7f, 0}, Vec2{0.95f}, key_look(color, 0.47f, icon));
  // The emblem is centred at -3.7 + 0.7 = -3 and ends at -2.525, so the text is moved right and
  // limited to 7.4 - 1.8 = 5.6 units.
  add_text(notice, std::move(text), {0.45f, 0}, {.size = 0.42f, .color = ink, .fit_width = size.x - 1.8f});
  notice.set_active(false);
  return notice;
}

}  // namespace content::screens
