/*
 * Paints a sprite as boxes laid over each other, from the shadow up to the icon. Choosing a frame
 * replaces the whole look, which the animator does from the time it has played.
 */
#include "engine/ui/sprite.h"

#include "engine/time/clock.h"

namespace engine {

void Sprite::paint(Painter& painter) const {
  if (look.shadow > 0) {
    painter.box({.centre = {0, -look.lip - look.shadow * 0.3f},
                 .size = size,
                 .corner = look.corner,
                 .color = Color{0.04f, 0.07f, 0.16f, 0.32f * look.fill.a},
                 .softness = look.shadow});
  }
  if (look.lip > 0) {
    const Color side = look.fill_below.value_or(look.fill).shaded(0.72f);
    painter.box({.centre = {0, -look.lip}, .size = size, .corner = look.corner, .color = side});
  }
  painter.box({.size = size,
               .corner = look.corner,
               .color = look.fill,
               .color_below = look.fill_below,
               .texture = look.texture,
               .uv = look.uv});
  painter.box({.size = size, .corner = look.corner, .color = look.rim, .stroke = look.rim_width});
  if (look.icon) painter.icon(look.icon, Vec2{0}, std::min(size.x, size.y) * look.icon_share, look.icon_color);
}

void Sprite::set_sprite_id(int id) {
  const auto frame = frames.find(id);
  if (frame == frames.end()) throw_missing("sprite " + std::to_string(id) + " of \"" + object().name() + "\"");
  sprite_id_ = id;
  look = frame->second;
}

void Sprite::paint_part(Painter& painter, const Rect& part) const {
  // Without a clip, the shadow and lip can show outside the size.
  if (part != Rect{}) {
    // Shares start at the lower left corner and boxes at the centre: 200 wide, the left half runs
    // from -100 to 0.
    painter.clip_to({(part.x - 0.5f) * size.x, (part.y - 0.5f) * size.y, part.width * size.x, part.height * size.y});
  }
  // Named in full, since a plain paint() would call the override that led here, without end.
  Sprite::paint(painter);
}

void SpriteAnimator::play() {
  playing = true;
  time_ = 0;
}

void SpriteAnimator::on_update() {
  Sprite& sprite = object().get<Sprite>();
  const int count = int(sprite.frames.size());
  if (!playing || count == 0) return;
  time_ += game_clock().delta();
  const int step = int(time_ * frames_per_second);
  playing = loops || step < count;
  // With 4 frames at 10 a second, 0.65 seconds is step 6: a loop shows frame 6 % 4 = 2, counted
  // from 0 by rising id, and otherwise the last frame stays.
  sprite.set_sprite_id(std::next(sprite.frames.begin(), playing ? step % count : count - 1)->first);
}

}  // namespace engine
