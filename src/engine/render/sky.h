#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace engine {

/// The weather and the time of day: what is seen overhead and the light that it gives. The default is a fine day.
struct Sky {
  Color zenith = rgb(0x3f8fe6);
  Color horizon = rgb(0xcde8f7);  ///< Also the colour of the fog.
  Color ground = rgb(0xbdb09a);   ///< The light that comes from below.
  Color fill = rgb(0xa6b3d0);     ///< The light that comes from the whole sky.
  Color sun = rgb(0xe6d4ac);      ///< The light of the sun, or of the moon.
  Vec3 towards_sun{-0.52f, 0.7f, -0.49f};
  float fog_start = 90, fog_end = 270;  ///< Metres. Nothing is drawn beyond the end.
  Color cloud = rgb(0xffffff);
  float cloud_cover = 0.35f;  ///< 0..1
  float night_glow = 0;       ///< 0..1: how much windows, lamps and stars shine.
  float wetness = 0;          ///< 0..1: darkens level surfaces and makes them mirror the sky.

  bool operator==(const Sky&) const = default;
};

Sky blend(const Sky& from, const Sky& to, float amount);

/// Holds the sky of its scene. Without a live one the default sky is seen.
class Skybox final : public Component, public Listed<Skybox> {
 public:
  explicit Skybox(const Sky& sky = {}) : Listed(this), from_(sky), sky_(sky) {}

  /// What the scene looks like in this frame.
  static Sky of_scene();

  /// The sky that was last given, even while the picture is still changing over to it.
  const Sky& sky() const { return sky_; }
  /// Changes over in `seconds` of game time. Giving the same sky again does nothing.
  void set_sky(const Sky& sky, float seconds = 3);

 private:
  Sky shown() const;

  Sky from_, sky_;
  double change_start_ = 0;
  float change_seconds_ = 0;
};

}  // namespace engine
