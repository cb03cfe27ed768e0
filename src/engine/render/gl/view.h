#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"

namespace engine::gl {

/// The volume that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& to_clip);

  /// May err towards true.
  bool touches(Vec3 centre, Vec3 half_size) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// What every shader knows of the picture being drawn. It mirrors the block in `view_source`.
struct ViewUniforms {
  Mat4 to_clip, from_clip, to_shadow_map;
  Vec4 eye, towards_sun;
  Vec4 sun_light, fill_light, ground_light;
  Vec4 zenith, horizon, cloud;
  Vec4 lamp_area;
  float fog_start, fog_per_metre, night_glow, wetness;
  float seconds, shadow_texel, padding[2];
};

/// The GLSL that every shader begins with.
extern const char* const view_source;

/// One camera's look at the scene: all that the passes need to know of the camera, the sun and the sky.
struct View {
  static constexpr int shadow_map_size = 1536;
  static constexpr int lamp_map_size = 384;

  View(const Camera& camera, float aspect, bool shadows_allowed);

  /// How much of half the picture's height a ball covers.
  float apparent_size(Vec3 centre, float radius) const {
    return radius * magnification / (perspective ? std::max(glm::distance(centre, eye), 0.1f) : 1);
  }
  bool has_shadows() const { return shadows != Light::Shadows::none; }
  bool is_night() const { return sky.night_glow > 0; }

  Sky sky;
  Vec3 eye, right, up;
  bool perspective;
  float magnification;
  Light::Shadows shadows;
  bool blurs_shadows = false;  ///< Three more look-ups for each pixel: nothing to a GPU, but much to a processor.
  Mat4 to_sun_clip;
  ViewUniforms uniforms;
};

}  // namespace engine::gl
