/*
 * Draws the interface's quads in one pass, with boxes, outlines, soft edges and letters all shaped
 * in a single fragment shader. The vertices are uploaded once and the batches then draw
 * consecutive ranges of them, changing only the picture.
 */
#include "engine/render/gl/interface_pass.h"

#include "engine/input/input.h"

namespace engine::gl {
namespace {

constexpr const char* vertex_source = R"(
layout(location = 0) in vec4 position_and_uv;
layout(location = 1) in vec4 local_and_half_size;
layout(location = 2) in vec4 corner_style;
layout(location = 3) in vec4 corner_color;
uniform vec2 plane_to_clip;
out vec2 uv, local;
flat out vec2 half_size;
flat out vec4 style;
out vec4 color;
void main() {
  gl_Position = vec4(position_and_uv.xy * plane_to_clip, 0.0, 1.0);
  uv = position_and_uv.zw;
  local = local_and_half_size.xy;
  half_size = local_and_half_size.zw;
  style = corner_style;
  color = corner_color;
}
)";

// `depth` is the distance inside the edge, negative outside. In a box of half size 10 with square
// corners, the point (8, 0) has depth 2; a stroke of 3 turns that into min(2, 1), and makes the
// middle negative and so hollow. For glyphs the edge lies where the atlas alpha is 0.5. Textures
// are read and derivatives taken outside the branch, since GLSL leaves them undefined where
// neighbouring pixels may part ways.
constexpr const char* fragment_source = R"(
uniform mediump sampler2D picture, glyph_atlas;
in vec2 uv, local;
flat in vec2 half_size;
flat in vec4 style;
in vec4 color;
out vec4 pixel;
const float textured_box = 1.0, glyph = 2.0;
void main() {
  float corner = min(style.x, min(half_size.x, half_size.y)), stroke = style.y, softness = style.z, kind = style.w;

  vec2 beyond = abs(local) - half_size + corner;
  float depth = corner - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
  if (stroke > 0.0) depth = min(depth, stroke - depth);
  float one_pixel = 0.707 * length(vec4(dFdx(local), dFdy(local)));

  float glyph_depth = texture(glyph_atlas, uv).a - 0.5;
  float glyph_pixel = length(vec2(dFdx(glyph_depth), dFdy(glyph_depth)));
  if (kind == glyph) {
    depth = glyph_depth + stroke;
    one_pixel = glyph_pixel;
  }

  vec4 texel = texture(picture, uv);
  pixel = kind == textured_box ? color * texel : color;
  float cover = clamp(depth / max(max(softness, one_pixel), 1e-5) + 0.5, 0.0, 1.0);
  pixel.a *= softness > one_pixel ? smoothstep(0.0, 1.0, cover) : cover;
}
)";

}  // namespace

// The attributes follow the shader's locations 0 to 3. The first reads four floats from
// `position`, so the texture coordinates must come right after it.
InterfacePass::InterfacePass()
    : program_(vertex_source, fragment_source),
      plane_to_clip_(program_.uniform("plane_to_clip")),
      geometry_(sizeof(InterfaceVertex), {{4, GL_FLOAT, offsetof(InterfaceVertex, position)},
                                          {4, GL_FLOAT, offsetof(InterfaceVertex, local)},
                                          {4, GL_FLOAT, offsetof(InterfaceVertex, corner)},
                                          {4, GL_UNSIGNED_BYTE, offsetof(InterfaceVertex, color)}}) {}

void InterfacePass::draw(const InterfacePicture& picture, float aspect, Uploads& uploads,
                         Renderer::Statistics& statistics) {
  if (picture.vertices.empty()) return;
  program_.use();
  // A point half the plane's height above the centre lands on 1, the top of the screen.
  glUniform2f(plane_to_clip_, 2 / (Screen::plane_height * aspect), 2 / Screen::plane_height);
  // Later quads simply cover earlier ones, so their order in the picture decides what is on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  set_blending(Blending::by_opacity);
  uploads.bind(Unit::glyph_atlas, picture.glyph_atlas);
  geometry_.upload_quads(picture.vertices);
  size_t first = 0;
  for (const InterfacePicture::Batch& batch : picture.batches) {
    uploads.bind(Unit::picture, batch.texture);
    geometry_.draw_quads(first, batch.quads, statistics);
    // `first` counts quads, not vertices, and relies on the batches being listed in the order of
    // their vertices.
    first += batch.quads;
  }
}

}  // namespace engine::gl
