#pragma once

#include <map>

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

namespace engine {

/// What a sprite shows: a rounded panel or a picture, with an icon on it. Any of them may be left out.
struct Look {
  Color fill = colors::clear;
  std::optional<Color> fill_below{};
  float corner = 0;
  Color rim = colors::clear;
  float rim_width = 0.05f;
  float lip = 0;         ///< A darker edge this high shows below the panel, as on a raised key.
  float shadow = 0;      ///< The width of a soft shadow.
  TexturePtr texture{};  ///< Multiplied by the fill.
  Rect uv{};
  char32_t icon = 0;
  Color icon_color = colors::white;
  float icon_share = 0.62f;  ///< Of the shorter side.
};

class Sprite : public Widget {
 public:
  Sprite(Vec2 size, Look look) : size(size), look(std::move(look)) {}

  void paint(Painter& painter) const override;

  /// Shows one of `frames`; an unknown id is a missing object.
  void set_sprite_id(int id);
  int sprite_id() const { return sprite_id_; }

  Vec2 size;
  Look look;
  std::map<int, Look> frames;

 protected:
  /// Paints only a part, given in shares of the size from the lower left corner.
  void paint_part(Painter& painter, const Rect& part) const;

 private:
  int sprite_id_ = 0;
};

/// A sprite of which only a rectangle shows. The rectangle takes any values; a width of 0 or less shows nothing.
class ClippedSprite final : public Sprite {
 public:
  using Sprite::Sprite;

  void paint(Painter& painter) const override { paint_part(painter, clip); }
  /// Shows the sprite from its left edge up to `width`.
  void clip_to_width(float width) { clip = {0, 0, width, 1}; }

  Rect clip;
};

/// A sprite that fills from the left.
class Image final : public Sprite {
 public:
  using Sprite::Sprite;

  void paint(Painter& painter) const override { paint_part(painter, {0, 0, fill_amount_, 1}); }

  /// Kept within 0..1.
  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float amount) { fill_amount_ = clamp01(amount); }

 private:
  float fill_amount_ = 1;
};

/// Steps the sprite of its object through its frames, in game time.
class SpriteAnimator final : public Behaviour {
 public:
  void on_update() override;

  /// From the first frame.
  void play();
  void stop() { playing = false; }

  float frames_per_second = 10;
  bool loops = true;
  bool playing = true;

 private:
  float time_ = 0;
};

}  // namespace engine
