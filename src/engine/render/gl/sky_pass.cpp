/*
 * Makes the tiling noise texture and paints the sky with one quad over the whole screen. The
 * vertex stage turns the quad's corners into directions of view, and the fragment stage works out
 * colour, stars, sun and clouds from the direction alone. The noise has to be bound to Unit::noise
 * before drawing, since draw() does not do it.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/base/random.h"

namespace engine::gl {
namespace {

// A depth of 1 puts the quad at the far plane, behind whatever is nearer. The direction is not
// normalised until the fragment stage, because it has to be interpolated across the screen in a
// straight line.
constexpr const char* vertex_source = R"(
layout(location = 0) in vec2 corner;
out vec3 sight;
void main() {
  gl_Position = vec4(corner, 1.0, 1.0);
  sight = (from_clip * gl_Position).xyz;
}
)";

constexpr const char* fragment_source = R"(
uniform mediump sampler2D noise;
in vec3 sight;
out vec4 pixel;
void main() {
  vec3 ray = normalize(sight);
  vec3 color = sky_towards(ray.y);

  vec3 cell = floor(ray * 70.0);
  vec3 luck = fract(cell * vec3(0.1031, 0.1130, 0.0973));
  luck += dot(luck, luck.yzx + 33.33);
  float star = fract((luck.x + luck.y) * luck.z);
  vec3 off_star = ray * 70.0 - cell - 0.5;
  float starlight = night_glow * (1.0 - wetness) * clamp(ray.y * 6.0, 0.0, 1.0);
  color += starlight * step(0.86, star) * max(0.0, 1.0 - dot(off_star, off_star) * 45.0);

  float to_sun = dot(ray, towards_sun.xyz);
  color += to_display(sun_light.rgb) * (smoothstep(0.9990, 0.9992, to_sun) * 2.0 + 2.0 * max(to_sun - 0.93, 0.0));

  // Red is the cloud's thickness here and green its thickness a little way on, which shades one side of it.
  vec2 thickness = texture(noise, ray.xz / (abs(ray.y) + 0.28) * 0.3 + seconds * vec2(0.002, 0.0007)).rg;
  float edge = 0.72 - 0.45 * cloud.a;
  float cover = smoothstep(edge, edge + 0.04 + 0.25 * wetness, thickness.r) * smoothstep(0.015, 0.1, ray.y);
  vec3 underside = mix(cloud.rgb, zenith.rgb, 0.24 * smoothstep(edge, edge + 0.2, thickness.g));
  pixel = vec4(mix(color, underside, cover * 0.95), 1.0);
}
)";

/// Smooth noise in 0..1 over a lattice that repeats after `cells`.
float lattice_noise(Vec2 point, int cells) {
  const Vec2 cell = glm::floor(point * float(cells));
  const Vec2 within = glm::smoothstep(0.f, 1.f, point * float(cells) - cell);
  const auto at = [&](int x, int y) {
    // The remainder makes the last cell blend into the first: with 7 cells, the neighbour of cell
    // 6 is cell 0. Adding the cell count to the seed gives each octave its own pattern.
    return Random(uint64_t(((int(cell.x) + x) % cells * 97 + (int(cell.y) + y) % cells) * 131 + cells)).between(0, 1);
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), within.x), glm::mix(at(0, 1), at(1, 1), within.x), within.y);
}

}  // namespace

TexturePtr make_noise() {
  constexpr int size = 256, green_shift = 3;
  // The weights add up to 1, so the sum stays within 0..1 and fits a byte.
  constexpr std::pair<int, float> octaves[] = {{7, 0.56f}, {15, 0.26f}, {31, 0.12f}, {59, 0.06f}};
  auto noise = std::make_shared<Texture>(size, size, colors::black);
  noise->repeats = true;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float sum = 0;
      for (const auto& [cells, weight] : octaves) sum += weight * lattice_noise(Vec2{x, y} / float(size), cells);
      // Green holds the same value three pixels further on, wrapped round the edge so that it
      // tiles as red does.
      noise->at(x, y).r = noise->at((x + green_shift) % size, (y + green_shift) % size).g = to_byte(sum);
    }
  }
  return noise;
}

SkyPass::SkyPass() : program_(vertex_source, fragment_source), screen_(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
  screen_.upload_quads(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
}

void SkyPass::draw(Renderer::Statistics& statistics) const {
  program_.use();
  set_blending(Blending::none);
  // The quad's corners run clockwise on the screen, which GL by default takes for a back face, so
  // culling could drop it.
  glDisable(GL_CULL_FACE);
  screen_.draw_quads(0, 1, statistics);
}

}  // namespace engine::gl
