/*
 * Gathers round spots as quads on the CPU and draws each group in one call. add_spot only appends
 * corners; flush() uploads and draws them with whatever program and blending are set by then, and
 * empties the list for the next group. One pair of shader sources serves two programs: with POOL
 * the spots land in the lamp map seen from above, and without it they stand in the camera's view.
 */
#include "engine/render/gl/spot_pass.h"

#include "engine/render/particles.h"

namespace engine::gl {
namespace {

// In a pool the alpha has to carry a height, so the strength is multiplied into the colour
// beforehand. Light is also faded out towards the map's border, where it would otherwise end in a
// hard line.
constexpr const char* vertex_source = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 corner_shape;
layout(location = 2) in vec4 corner_color;
out vec3 shape;
out vec4 color;
void main() {
  shape = corner_shape;
  color = corner_color;
  if (POOL) {
    vec3 point = to_lamp_map(position);
    gl_Position = vec4(point.xy * 2.0 - 1.0, 0.0, 1.0);
    vec2 margin = 1.0 - abs(gl_Position.xy);
    color = vec4(color.rgb * color.a * smoothstep(0.0, 0.2, min(margin.x, margin.y)), point.z);
  } else {
    gl_Position = to_clip * vec4(position, 1.0);
    color.a *= 1.0 - clamp(fog_at(gl_Position.w), 0.0, 1.0);
  }
}
)";

constexpr const char* fragment_source = R"(
in vec3 shape;
in vec4 color;
out vec4 pixel;
void main() {
  float inside = clamp((1.0 - length(shape.xy)) * shape.z, 0.0, 1.0);
  pixel = POOL ? vec4(color.rgb * smoothstep(0.0, 1.0, inside), color.a) : vec4(color.rgb, color.a * inside * inside);
}
)";

constexpr float lamplight_above_lamp = 2.5f;

float brightness(const Light& light, const Sky& sky) {
  // Zero stands for a light that is not to be drawn; both callers skip it.
  if (light.kind != Light::Kind::lamp || !light.is_live() || light.object().collapsed()) return 0;
  return light.intensity * (light.night_only ? sky.night_glow : 1);
}

}  // namespace

SpotPass::SpotPass(Renderer::Statistics& statistics)
    : statistics_(statistics),
      spot_program_(vertex_source, fragment_source, "const bool POOL = false;"),
      pool_program_(vertex_source, fragment_source, "const bool POOL = true;"),
      geometry_(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                                 {3, GL_FLOAT, offsetof(Corner, shape)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)}}) {}

void SpotPass::draw_pools(const View& view) {
  for (const Light* light : Light::all()) {
    // Pools fade with the daylight for every lamp, where halos do so only for night_only ones.
    // Such a lamp gets the factor twice here: at a night_glow of 0.5 its pool has a quarter of its
    // intensity.
    const float strength = brightness(*light, view.sky) * view.sky.night_glow;
    if (strength <= 0 || light->range <= 0) continue;
    // The spot is raised because its height is what ends up in the map's alpha. The mesh shader
    // fades lamplight out over the 2.5 units below that height, so it is still full at the lamp
    // itself.
    add_spot(light->object().position() + y_axis * lamplight_above_lamp, x_axis * light->range, z_axis * light->range,
             1, light->color.with_alpha(strength));
  }
  pool_program_.use();
  glEnable(GL_BLEND);
  // Overlapping pools approach full light without passing it: 0.5 on top of 0.5 gives 0.5 + 0.5 *
  // (1 - 0.5) = 0.75.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
  // Heights must not be added up, so alpha keeps the greatest of the spots that overlap.
  glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
  flush();
}

void SpotPass::draw_particles_and_halos(const View& view) {
  spot_program_.use();
  add_particles(view, false);
  set_blending(Blending::by_opacity);
  flush();

  // Glowing particles and halos blend alike, so they share one batch. Addition gives the same
  // result in any order, and nothing has to be sorted.
  add_particles(view, true);
  const Frustum seen(view.uniforms.to_clip);
  for (const Light* light : Light::all()) {
    const float strength = brightness(*light, view.sky), radius = light->halo;
    if (strength <= 0 || radius <= 0) continue;
    const Vec3 position = light->object().position();
    if (!seen.touches(position, Vec3{radius})) continue;
    // It floats in front of the lamp, whose own housing would otherwise hide it.
    add_spot(move_towards(position, view.eye, radius * 0.6f), view.right * radius, view.up * radius, 1,
             light->color.with_alpha(strength));
  }
  set_blending(Blending::adding);
  flush();
}

void SpotPass::add_spot(Vec3 centre, Vec3 right, Vec3 up, float hardness, Color color) {
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    corners_.push_back({centre + right * corner.x + up * corner.y, {corner, hardness}, to_rgba8(color)});
  }
}

void SpotPass::add_particles(const View& view, bool additive) {
  // At this hardness a spot is solid up to 0.6 of its radius, as (1 - 0.6) * 2.5 = 1, and fades
  // from there. Particles closer than `nearest` are left out, as they would cover much of the
  // screen.
  constexpr float hardness = 2.5f, nearest = 1.5f;
  const Frustum seen(view.uniforms.to_clip);
  // The root brings linear light back to display colours, as to_display does in the shaders.
  // Additive particles give off their own light and stay white here.
  const Vec3 daylight = glm::min(glm::sqrt(Vec3{view.uniforms.fill_light * 1.3f + view.uniforms.sun_light}), 1.f);
  const Color light = additive ? colors::white : Color{daylight.r, daylight.g, daylight.b};
  for (const ParticleSystem* system : ParticleSystem::all()) {
    if (!system->is_live() || system->settings.additive != additive || system->object().collapsed()) continue;
    for (const ParticleSystem::Particle& particle : system->particles()) {
      const float radius = particle.size / 2;
      const Vec3 sight = particle.position - view.eye;
      if (glm::length(sight) < nearest || !seen.touches(particle.position, Vec3{radius})) continue;
      Vec3 right = view.right * radius, up = view.up * radius;
      if (system->settings.streak_seconds > 0) {
        // `up` reaches from the centre to one end, hence the half: at 10 units a second and 0.1
        // seconds the streak is 1 unit long.
        up = particle.velocity * system->settings.streak_seconds / 2.f;
        // The streak turns its broad side to the eye. When it flies straight along the line of
        // sight the cross product is zero, and the camera's right stands in.
        right = normalize_or(glm::cross(up, sight), view.right) * radius;
      }
      add_spot(particle.position, right, up, hardness, particle.color * light);
    }
  }
}

void SpotPass::flush() {
  if (corners_.empty()) return;
  glDisable(GL_CULL_FACE);
  geometry_.upload_quads(corners_);
  geometry_.draw_quads(0, corners_.size() / 4, statistics_);
  corners_.clear();
}

}  // namespace engine::gl
