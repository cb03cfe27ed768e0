/*
 * Turns plain descriptions of colour, size and place into finished interface objects. The helpers
 * build on each other: a group gets a sprite, the sprite's object gets a Button, and the button
 * gets its sound, icon and word. Most return the component or object they made, so a caller can go
 * on adding children. Widgets that must follow the screen, a condition or another object's scale
 * carry an EachFrame callback, which runs in the late update and so sees what the frame's other
 * updates decided.
 */
#include "content/hud/widgets.h"

#include "content/sounds/sounds.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace content::ui {
namespace {

/// One source serves all buttons, and outlives the scene that a press may end.
void play_click() {
  // Looked up by name at each press, so the speaker kept from an earlier scene is found again and
  // a second one is not spawned.
  ObjectRef speaker = find("ButtonSound");
  if (!speaker) {
    speaker = spawn("ButtonSound");
    speaker->keep_across_loads();
    // Lets the click be heard while the listener is paused.
    speaker->add<AudioSource>(sounds::button()).ignores_listener_pause = true;
  }
  speaker->get<AudioSource>().play();
}

/// Yellow takes dark lettering, everything else white.
Color ink_on(Color color) { return color == palette::yellow ? ink : colors::white; }

}  // namespace

// The face is a slightly whitened form of the colour and passes into the plain colour below. The
// icon follows ink_on, so a yellow key gets a dark one.
Look key_look(Color color, float corner, char32_t icon) {
  return {.fill = blend(color, colors::white, 0.16f),
          .fill_below = color,
          .corner = corner,
          .lip = 0.11f,
          .shadow = 0.25f,
          .icon = icon,
          .icon_color = ink_on(color)};
}

Look glass_look(float corner, char32_t icon) {
  return {.fill = ink.with_alpha(0.5f),
          .corner = corner,
          .rim = colors::white.with_alpha(0.55f),
          .rim_width = 0.045f,
          .icon = icon,
          .icon_share = 0.56f};
}

Look paper_look(float corner) {
  return {.fill = colors::white, .fill_below = paper, .corner = corner, .lip = 0.08f, .shadow = 0.45f};
}

Look lock_look(float corner) {
  return {.fill = palette::charcoal,
          .corner = corner,
          .rim = colors::white,
          .rim_width = 0.1f,
          .shadow = 0.2f,
          .icon = icons::lock,
          .icon_color = colors::white};
}

TextStyle outlined(float size) { return {.size = size, .outline = ink}; }

Object& add_canvas(std::string name, Layer layer) { return spawn(std::move(name)).add<Canvas>(layer).object(); }

Object& add_anchor(Object& parent, Vec2 side) { return parent.add_child("Anchor").add<ScreenAnchor>(side).object(); }

Object& add_group(Object& parent, std::string name, Vec2 position) {
  return parent.add_child(std::move(name), {position, 0});
}

Sprite& add_sprite(Object& parent, std::string name, Vec2 position, Vec2 size, Look look) {
  return add_group(parent, std::move(name), position).add<Sprite>(size, std::move(look));
}

Sprite& add_icon(Object& parent, char32_t icon, Vec2 position, float size, Color color) {
  return add_sprite(parent, "Icon", position, Vec2{size}, {.icon = icon, .icon_color = color, .icon_share = 1});
}

// The rim grows with the coin, a tenth of its size, so small and large coins keep the same
// proportions.
Sprite& add_coin_icon(Object& parent, Vec2 position, float size) {
  return add_sprite(parent, "Coin", position, Vec2{size},
                    {.fill = palette::yellow,
                     .corner = size,
                     .rim = palette::orange,
                     .rim_width = size * 0.1f,
                     .icon = icons::star,
                     .icon_color = palette::orange});
}

TextMesh& add_text(Object& parent, std::string text, Vec2 position, const TextStyle& style, std::string name) {
  return add_group(parent, std::move(name), position).add<TextMesh>(std::move(text), style);
}

Image& add_backdrop(Object& parent, std::string name, Color color) {
  // Far wider than the plane is high, so one fixed size serves every usual aspect ratio without
  // following the screen.
  constexpr Vec2 any_screen{100, Screen::plane_height + 1};
  Object& backdrop = add_group(parent, std::move(name));
  // The Control is what takes the touches; the Image alone would let them through to whatever lies
  // behind.
  backdrop.add<Control>(any_screen);
  return backdrop.add<Image>(any_screen, Look{.fill = color});
}

Button& add_pad(Object& parent, std::string name, Vec2 position, Vec2 size, Look look) {
  return add_sprite(parent, std::move(name), position, size, std::move(look)).object().add<Button>(size);
}

Button& add_button(Object& parent, std::string name, Vec2 position, Vec2 size, Look look, Action action) {
  Button& button = add_pad(parent, std::move(name), position, size, std::move(look));
  // The sound hangs on the press and the action on the click, so the sound has begun before an
  // action can load another scene.
  button.on_press.add(play_click);
  button.on_click.add(std::move(action));
  return button;
}

Button& add_word_button(Object& parent, std::string name, Vec2 position, float width, Color color, char32_t icon,
                        std::string word, Action action) {
  constexpr float icon_size = 0.85f, gap = 0.15f, text_size = 0.66f;
  Button& button =
      add_button(parent, std::move(name), position, {width, 1.5f}, key_look(color, 0.45f), std::move(action));
  // What is left for the word after the icon, the gap and 0.25 of padding at either end: a key 3.9
  // wide leaves 2.4. The width must therefore exceed 1.5.
  const float room = width - icon_size - gap - 0.5f;
  // Icon and word are centred as one block. With a word 2.0 wide the icon sits at -1.075 and the
  // word at 0.5, so the block runs from -1.5 to 1.5. A longer word counts as `room`, the width it
  // is shrunk to. The measuring has to come before the word is moved into add_text.
  const float text_width = std::min(room, font::width_of(to_characters(word)) * text_size);
  add_icon(button.object(), icon, {-(text_width + gap) / 2, 0}, icon_size, ink_on(color));
  add_text(button.object(), std::move(word), {(icon_size + gap) / 2, 0},
           {.size = text_size, .color = ink_on(color), .fit_width = room});
  return button;
}

Button& add_tile_button(Object& parent, std::string name, Vec2 position, Color color, char32_t icon, std::string word,
                        Action action) {
  Button& button =
      add_button(parent, std::move(name), position, {1.9f, 1.6f}, key_look(color, 0.4f), std::move(action));
  add_icon(button.object(), icon, {0, 0.22f}, 0.85f, ink_on(color));
  add_text(button.object(), std::move(word), {0, -0.47f}, {.size = 0.36f, .color = ink_on(color), .fit_width = 1.7f});
  return button;
}

// Swings the scale between 1 and 1.05, about once a second (2π / 6). It overwrites the object's
// scale in each update, so any other scaling belongs on a parent.
void Prompt::on_update() {
  // In real time, since dialogs stop the game's.
  object().set_local_scale(1.025f + 0.025f * float(std::sin(game_clock().real_now() * 6)));
}

Object& add_fitted_group(Object& parent, std::string name, Vec2 position, float width) {
  Object& group = add_group(parent, std::move(name), position);
  group.add<EachFrame>([&group, width] {
    // Read anew in each frame, so the group follows a change of the screen or its safe area. With
    // a safe width of 9 the room is 8.4, and contents 10 wide are drawn at 0.84; the cap of 1
    // stops them from growing on wide screens.
    const float room = input().screen().safe_area().width - 2 * margin;
    group.set_local_scale(std::min(1.f, room / width));
  });
  return group;
}

Object& add_shown_while(Object& parent, std::string name, std::function<bool()> condition) {
  Object& shown = parent.add_child(std::move(name));
  // Hidden until the first check, so it does not flash up for a frame when the condition is false
  // from the start.
  shown.set_active(false);
  // The check sits on the parent, so it does not depend on the child being active and can switch
  // it back on.
  parent.add<EachFrame>([shown = ObjectRef(shown), condition] { shown->set_active(condition()); });
  return shown;
}

Gate::Gate(Object& parent, std::string name, Vec2 position)
    : handle(add_group(parent, std::move(name), position)), contents(handle.add_child("Contents")) {
  const auto keep_size = [outer = ObjectRef(handle), inner = ObjectRef(contents)] {
    // Undoes the handle's scale: at 0.5 the contents get 2, and the product stays 1. At 0 there is
    // nothing to divide by, so they keep their last scale and vanish with the handle. Just x is
    // read, so the handle must be scaled evenly. The references are checked because the root's
    // copy of this callback can outlive the gate.
    if (outer && inner && outer->local_scale().x > 0) inner->set_local_scale(1 / outer->local_scale().x);
  };
  handle.add<EachFrame>(keep_size);
  // The root keeps it too: the group may be shown and scaled in the same frame, before its own behaviours have
  // started, and would be drawn once at the wrong size.
  parent.root().add<EachFrame>(keep_size);
}

// A count of 0 gives an empty row with no fillings.
Tally add_tally(Object& playing, std::string name, int count, char32_t icon, Color color, Vec2 side) {
  constexpr float size = 0.72f, gap = 0.14f;
  // Under the clock and its hint line, or above the speed.
  const float height = side.y > 0 ? -margin - 3.1f : margin + 1.6f;
  Tally tally{add_anchor(playing, side).add_child(std::move(name)), {}};
  for (int load = 0; load < count; ++load) {
    // Spreads the places evenly about the anchor's middle, 0.86 apart: three of them stand at
    // -0.86, 0 and 0.86.
    const Vec2 place{(float(load) - float(count - 1) / 2) * (size + gap), height};
    Object& empty = add_sprite(tally.row, "Place", place, Vec2{size},
                               {.fill = ink.with_alpha(0.45f),
                                .corner = 1,
                                .rim = colors::white.with_alpha(0.6f),
                                .icon = icon,
                                .icon_color = colors::white.with_alpha(0.45f)})
                        .object();
    // A child of its place and of the same size, so it covers the pale icon exactly when shown.
    Object& filling = add_sprite(empty, "Done", Vec2{0}, Vec2{size},
                                 {.fill = color, .corner = 1, .rim = colors::white, .shadow = 0.12f, .icon = icon})
                          .object();
    filling.set_active(false);
    // Stored from left to right, so the index of a filling is the index of its place.
    tally.fillings.emplace_back(filling);
  }
  return tally;
}

}  // namespace content::ui
