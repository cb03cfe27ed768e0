#pragma once

#include <functional>
#include <string>

#include "content/art/palette.h"
#include "content/hud/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh.h"

/// The one interface style, as functions that add finished widgets. Positions and sizes are plane units.
namespace content::ui {
using namespace engine;

/// 9 mm on a small phone.
inline constexpr float smallest_button = 1.45f;
inline constexpr float margin = 0.3f;  ///< From the edge of the safe area.

inline constexpr Color ink = palette::navy;
inline constexpr Color paper = rgb(0xfffaf0);

/// Canvases, back to front.
enum Layer { hud_layer, fade_layer, dialog_layer, loading_layer, advert_layer };

/// A raised key of that colour.
Look key_look(Color color, float corner, char32_t icon = 0);
/// See-through, for what lies over the road.
Look glass_look(float corner, char32_t icon = 0);
Look paper_look(float corner = 0.5f);
/// A dark round badge with a padlock, for what is not open yet.
Look lock_look(float corner);

/// White with a dark outline, legible on anything.
TextStyle outlined(float size);

Object& add_canvas(std::string name, Layer layer);
/// A point of the safe area, from (-1, -1) to (1, 1), below an object at the centre of the plane.
Object& add_anchor(Object& parent, Vec2 side);
Object& add_group(Object& parent, std::string name, Vec2 position = Vec2{0});

Sprite& add_sprite(Object& parent, std::string name, Vec2 position, Vec2 size, Look look);
Sprite& add_icon(Object& parent, char32_t icon, Vec2 position, float size, Color color = colors::white);
Sprite& add_coin_icon(Object& parent, Vec2 position, float size);
TextMesh& add_text(Object& parent, std::string text, Vec2 position, const TextStyle& style, std::string name = "Text");
/// Covers the screen at any aspect and takes all touches.
Image& add_backdrop(Object& parent, std::string name, Color color);

/// A button that is held, such as a pedal; it makes no sound.
Button& add_pad(Object& parent, std::string name, Vec2 position, Vec2 size, Look look);
/// A button that clicks.
Button& add_button(Object& parent, std::string name, Vec2 position, Vec2 size, Look look, Action action);
/// A coloured key with an icon beside a word.
Button& add_word_button(Object& parent, std::string name, Vec2 position, float width, Color color, char32_t icon,
                        std::string word, Action action);
/// A square key with an icon above a small word.
Button& add_tile_button(Object& parent, std::string name, Vec2 position, Color color, char32_t icon, std::string word,
                        Action action);

/// A dark trough holding a bar, which is an Image or a ClippedSprite.
template <class Bar>
Bar& add_bar(Object& parent, Vec2 position, Vec2 size, Color color) {
  Object& trough = add_sprite(parent, "Trough", position, size, {.fill = ink.with_alpha(0.75f), .corner = 1}).object();
  const Look look{.fill = blend(color, colors::white, 0.25f), .fill_below = color, .corner = 1};
  return trough.add_child("Filling").add<Bar>(size - 0.1f, look);
}

/// A row of places for the loads of a job, one for each, centred under the clock (`side` {0, 1}) or above the speed
/// ({0, -1}). Returns the row and the filling of each place, switched off: the job shows one as its load is done.
struct Tally {
  Object& row;
  std::vector<ObjectRef> fillings;
};
Tally add_tally(Object& playing, std::string name, int count, char32_t icon, Color color, Vec2 side = {0, 1});

/// A button that is the player's next step. It pulses, and Space presses it.
class Prompt final : public Behaviour, public Listed<Prompt> {
 public:
  explicit Prompt(std::string hint = "") : Listed(this), hint(std::move(hint)) {}

  void on_start() override { object().get<Control>().keys |= key_action; }
  void on_update() override;

  std::string hint;
};

/// Calls a function in each frame, after the rules have had their say: for showing what they decided.
class EachFrame final : public Behaviour {
 public:
  explicit EachFrame(std::function<void()> show) : show_(std::move(show)) {}

  void on_late_update() override { show_(); }

 private:
  std::function<void()> show_;
};

/// A group that keeps `width` units of contents, centred on it, within the width of the safe area: on a narrow screen
/// it shrinks.
Object& add_fitted_group(Object& parent, std::string name, Vec2 position, float width);

/// A new child of `parent` that is active exactly while the condition holds.
Object& add_shown_while(Object& parent, std::string name, std::function<bool()> condition);

/// An object for components to scale and switch. Its contents keep one size at any scale but 0.
struct Gate {
  Gate(Object& parent, std::string name, Vec2 position = Vec2{0});

  Object& handle;
  Object& contents;
};

}  // namespace content::ui
