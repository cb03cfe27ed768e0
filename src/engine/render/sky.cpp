/*
 * Mixes two skies field by field, and lets a scene's Skybox fade from one to the next over game
 * time.
 */
#include "engine/render/sky.h"

#include "engine/time/clock.h"

namespace engine {

Sky blend(const Sky& from, const Sky& to, float amount) {
  Sky sky;
  for (const auto color : {&Sky::zenith, &Sky::horizon, &Sky::ground, &Sky::fill, &Sky::sun, &Sky::cloud}) {
    sky.*color = blend(from.*color, to.*color, amount);
  }
  for (const auto number : {&Sky::fog_start, &Sky::fog_end, &Sky::cloud_cover, &Sky::night_glow, &Sky::wetness}) {
    sky.*number = glm::mix(from.*number, to.*number, amount);
  }
  // Mixing shortens the direction, and opposite ones cancel out halfway, where straight up stands
  // in.
  sky.towards_sun = normalize_or(glm::mix(from.towards_sun, to.towards_sun, amount), y_axis);
  return sky;
}

Sky Skybox::of_scene() {
  const Ref<Skybox> skybox = first_live<Skybox>();
  return skybox ? skybox->shown() : Sky{};
}

void Skybox::set_sky(const Sky& sky, float seconds) {
  if (sky == sky_) return;
  // Taken before the fields below change, so that a fade cut short goes on from what is seen.
  from_ = shown();
  sky_ = sky;
  change_start_ = game_clock().now();
  change_seconds_ = seconds;
}

Sky Skybox::shown() const {
  const auto elapsed = float(game_clock().now() - change_start_);
  // Testing the end first also keeps a change of 0 seconds away from smoothstep, which needs two
  // different edges.
  return elapsed >= change_seconds_ ? sky_ : blend(from_, sky_, glm::smoothstep(0.f, change_seconds_, elapsed));
}

}  // namespace engine
