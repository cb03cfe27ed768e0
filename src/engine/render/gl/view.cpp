/*
 * Works out once what the passes need to know about a camera: its frustum, the fog, the sun's
 * shadow projection and the area of the lamp map. View's constructor gathers this from the camera,
 * the skybox and the sun light into the uniforms, whose GLSL counterpart is view_source. Shadows
 * and lamps cover only a focus area in front of the camera, and both maps shift by whole texels as
 * it moves.
 */
#include "engine/render/gl/view.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/time/clock.h"

namespace engine::gl {
namespace {

Vec4 as_vector(Color color) { return {color.r, color.g, color.b, color.a}; }
// Squares the colour as to_linear does in the shaders, so the light can be added up there without
// another conversion.
Vec4 as_light(Color color) { return as_vector(color) * as_vector(color); }

const Light* find_sun() {
  const Light* found = nullptr;
  for (const Light* light : Light::all()) {
    // A live sun replaces whatever was found before, so the last live one wins. If none is live
    // the first sun is returned, and null only if there is none.
    if (light->kind == Light::Kind::sun && (!found || light->is_live())) found = light;
  }
  return found;
}

/// The part of the world that gets shadows and lamplight.
struct Focus {
  Vec3 centre;
  float radius;
};

/// The radius grows in steps with the camera's height, so that it holds still while one drives.
Focus focus_of(const Camera& camera) {
  constexpr float street_radius = 56, street_height = 24;
  const Vec3 eye = camera.object().position(), forward = camera.object().forward();
  // Two steps double the radius. Up to a height of 24 it is 56; at 30 the logarithm is 0.32, which
  // makes one step and a radius of about 79; at 48 there are two steps and it is 112.
  const float steps = std::ceil(2 * std::log2(std::max(1.f, eye.y / street_height)));
  const float radius = street_radius * std::exp2(steps / 2);
  // The distance along the line of sight to height 0. A camera that looks level or upwards never
  // meets the ground and gets 0, which the clamp below raises to its lower bound.
  const float to_ground = forward.y < 0 ? std::max(0.f, eye.y) / -forward.y : 0;
  return {eye + forward * std::clamp(to_ground, 0.75f * radius, (steps > 0 ? 1.2f : 0.75f) * radius), radius};
}

/// The sun's picture moves by whole texels only; otherwise the edges of shadows would crawl.
Mat4 sun_projection(Vec3 towards_sun, const Focus& focus) {
  // The conjugate of a unit quaternion is its inverse, so this turns world directions into the
  // sun's own axes.
  const Quat facing = glm::conjugate(look_rotation(-towards_sun));
  const float r = focus.radius, texel = 2 * r / View::shadow_map_size;
  // Rounding has to happen in the sun's axes, where the texels lie. It works only while the
  // radius, and with it the texel, stays the same, which is why the radius moves in steps.
  const Vec3 centre = glm::round(facing * focus.centre / texel) * texel;
  // Depth reaches two radii each way, further than the sides, so that things between the sun and
  // the focus still cast their shadows into it.
  return glm::orthoLH_NO(-r, r, -r, r, -2 * r, 2 * r) * glm::translate(Mat4{1}, -centre) * glm::mat4_cast(facing);
}

}  // namespace

// Light is added up in linear space. Squaring stands in for the sRGB curve, since its inverse is one cheap square root.
const char* const view_source = R"(
layout(std140) uniform View {
  mat4 to_clip, from_clip, to_shadow_map;
  vec4 eye, towards_sun;
  vec4 sun_light, fill_light, ground_light;
  vec4 zenith, horizon;
  vec4 cloud;      // Its colour, and the cover.
  vec4 lamp_area;  // The lamp map's centre, and 1 / its width.
  float fog_start, fog_per_metre, night_glow, wetness;
  float seconds, shadow_texel;
};
const float lamp_map_height = 128.0;
vec3 to_linear(vec3 color) { return color * color; }
vec3 to_display(vec3 light) { return sqrt(light); }
vec3 to_lamp_map(vec3 world) {
  return (world - lamp_area.xyz).xzy * vec3(lamp_area.ww, 1.0 / lamp_map_height) + 0.5;
}
float fog_at(float depth) { return (depth - fog_start) * fog_per_metre; }
vec3 sky_towards(float rise) {
  float low = 1.0 - clamp(rise * 1.6 - 0.03, 0.0, 1.0);
  return mix(zenith.rgb, horizon.rgb, low * low * low);
}
)";

Frustum::Frustum(const Mat4& to_clip) {
  for (size_t i = 0; i < planes_.size(); ++i) {
    // A point is in view while -w <= x <= w, and likewise for y and z. Each pair of planes comes
    // from one row: w - x >= 0 first, then w + x >= 0. They are not normalised, which does no harm
    // as touches() only looks at the sign.
    planes_[i] = glm::row(to_clip, 3) + glm::row(to_clip, int(i / 2)) * (i % 2 ? 1.f : -1.f);
  }
}

// The second product is how far the box reaches along the plane's normal, so its innermost corner
// decides. A box near an edge of the frustum may pass though it is out of view, but one that is in
// view is not turned away.
bool Frustum::touches(Vec3 centre, Vec3 half_size) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](Vec4 plane) {
    return glm::dot(plane, Vec4{centre, 1}) + glm::dot(glm::abs(Vec3{plane}), half_size) >= 0;
  });
}

View::View(const Camera& camera, float aspect, bool shadows_allowed)
    : sky(Skybox::of_scene()),
      eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      perspective(camera.orthographic_size <= 0) {
  const Light* sun = find_sun();
  // Without any sun light the skybox's sun counts in full, while one that is not live puts the sun
  // out.
  const Vec4 sun_strength = !sun ? Vec4{1} : as_light(sun->color) * (sun->is_live() ? sun->intensity : 0);
  constexpr float faintest_casting_sun = 0.2f;
  const bool casts = shadows_allowed && !camera.overlay && sky.sun.g > faintest_casting_sun;
  shadows = !casts ? Light::Shadows::none : sun ? sun->shadows : Light::Shadows::soft;

  // The haze lies near the ground, so a camera that is high above it sees further.
  const float fog_end = std::min(camera.far_plane, sky.fog_end + 2 * std::max(0.f, eye.y - 20));
  // The band of fog keeps its width when the end moves out: for a sky with fog from 100 to 300 and
  // an end at 500, it starts at 500 * (1 - 200 / 500) = 300. The limit of 0.9 leaves a tenth of
  // the distance for the band, or the division for fog_per_metre could be by zero.
  const float fog_start = fog_end * std::min(0.9f, 1 - (sky.fog_end - sky.fog_start) / std::max(fog_end, sky.fog_end));
  // In perspective the far plane sits where the fog is complete, since nothing beyond it could be
  // told from the horizon.
  const Mat4 projection =
      perspective ? glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, camera.near_plane, fog_end)
                  : camera.projection_matrix(aspect);
  magnification = projection[1][1];

  const Focus focus = focus_of(camera);
  const Vec3 towards_sun = glm::normalize(sky.towards_sun);
  to_sun_clip = sun_projection(towards_sun, focus);
  // The lamp map is twice as wide as the shadow map's area: a radius of 56 gives 224 against 112.
  const float lamp_width = 4 * focus.radius, lamp_texel = lamp_width / lamp_map_size;
  const Vec3 lamp_centre = flat(focus.centre + camera.object().forward() * focus.radius * 0.8f);
  // The sky needs directions only, so the camera's position is left out. With the far plane at 1,
  // a screen corner at depth 1 comes back with w = 1 and needs no division.
  const Mat4 turn_only = glm::mat4_cast(glm::conjugate(camera.object().rotation()));

  // The fields must stay in the order of the View block in view_source, and a change to one needs
  // the same in the other. The clock wraps at 10000 seconds, because a float that grew without end
  // would lose the fractions that smooth motion needs.
  uniforms = {.to_clip = projection * camera.view_matrix(),
              .from_clip = glm::inverse(glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, 0.5f, 1.f) *
                                        turn_only),
              .to_shadow_map = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * to_sun_clip,
              .eye = {eye, 1},
              .towards_sun = {towards_sun, 0},
              .sun_light = as_light(sky.sun) * sun_strength,
              .fill_light = as_light(sky.fill),
              .ground_light = as_light(sky.ground),
              .zenith = as_vector(sky.zenith),
              .horizon = as_vector(sky.horizon),
              .cloud = as_vector(sky.cloud.with_alpha(sky.cloud_cover)),
              .lamp_area = {glm::round(lamp_centre / lamp_texel) * lamp_texel, 1 / lamp_width},
              .fog_start = fog_start,
              .fog_per_metre = perspective && !camera.overlay ? 1 / (fog_end - fog_start) : 0,
              .night_glow = sky.night_glow,
              .wetness = sky.wetness,
              .seconds = float(std::fmod(game_clock().now(), 10000)),
              .shadow_texel = 2 * focus.radius / shadow_map_size,
              .padding = {}};
}

}  // namespace engine::gl
