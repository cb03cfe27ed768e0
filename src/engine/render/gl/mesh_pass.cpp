/*
 * Draws the scene's meshes for one view. `gather` has to run first: it sorts what is worth drawing
 * into shadow casters, solid pieces and blended pieces, which the three draw calls then read.
 * Pieces point into their renderers, so renderers, meshes and materials must stay put until the
 * drawing is done. Neighbours with like materials share a shader; small meshes among them are
 * moved into world space and merged into one batch, while large ones are drawn singly with their
 * own matrices.
 */
#include "engine/render/gl/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/base/text.h"
#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/occluders.h"

namespace engine::gl {
namespace {

// Up to this size a mesh is copied into the shared batch; above it, it gets its own draw call.
constexpr size_t most_batched_vertices = 1500;
/// Shares of half the picture's height below which a mesh is not worth drawing, or worth a shadow.
constexpr float least_size_seen = 0.003f, least_size_casting = 0.015f;
/// How many metres below a mesh that is out of sight its shadow is still looked for.
constexpr float fall_of_shadows = 12;
/// From above the roofs everything is far away, so draw distances grow with the camera's height there.
constexpr float street_view_height = 10, most_extra_sight = 40;

// The values are bit positions in a shader's key and also indices into `feature_names`, so both
// lists must keep the same order.
enum Feature : unsigned { lit, shadows, lamps, wet, water, textured, blended, additive, lettering, blurred };
constexpr const char* feature_names[] = {"LIT",      "SHADOWS", "LAMPS",    "WET",       "WATER",
                                         "TEXTURED", "BLENDED", "ADDITIVE", "LETTERING", "BLURRED"};

bool is_blended(const Material& material) {
  return material.translucent || material.shading == Shading::additive || material.shading == Shading::lettering;
}

/// Materials with the same key can share a draw call.
auto batch_key(const Material& material) {
  // The tint is left out, as each piece applies its own, through its vertices or a uniform.
  return std::tuple{material.shading, material.texture.get(), material.texture_offset.x, material.texture_offset.y};
}

/// Keeps normals upright on a stretched surface, and stays finite when an axis has scale 0.
glm::mat3 normal_matrix(const Mat4& model) {
  // Cross products of the axes give the inverse transpose times the determinant, without a
  // division. Scaled by (2, 1, 1), the normal (1, 1, 0) becomes (1, 2, 0), still upright on the
  // stretched slope. The length is not kept. The sign makes up for the negative determinant of a
  // mirrored model.
  const Vec3 x = model[0], y = model[1], z = model[2];
  return glm::mat3{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)} *
         (glm::dot(glm::cross(x, y), z) < 0 ? -1.f : 1.f);
}

bool is_mirrored(const Mat4& model) { return glm::determinant(glm::mat3{model}) < 0; }

Rgba8 tinted(Rgba8 color, Color tint) {
  return to_rgba8(Color{color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f} * tint);
}

}  // namespace

MeshPass::Shader::Shader(const char* vertex_source, const char* fragment_source, const std::string& preamble)
    : program(vertex_source, fragment_source, preamble),
      model(program.uniform("model")),
      normal_model(program.uniform("normal_model")),
      tint(program.uniform("tint")),
      texture_offset(program.uniform("texture_offset")) {}

MeshPass::MeshPass(Uploads& uploads, Renderer::Statistics& statistics)
    : uploads_(uploads), statistics_(statistics), caster_shader_(caster_vertex_source, caster_fragment_source) {
  // Prepares the lit and shadowed variant ahead of the first draw; the others are made when first
  // asked for.
  shader_with(1 << lit | 1 << shadows);
}

void MeshPass::gather(const View& view) {
  for (auto* pieces : {&casters_, &solid_, &blended_}) pieces->clear();
  const Frustum seen(view.uniforms.to_clip), sunned(view.to_sun_clip);
  const Skyline skyline(view.eye);
  const auto is_in_sight = [&](Vec3 centre, Vec3 half_size) {
    return seen.touches(centre, half_size) && !(view.perspective && skyline.hides(centre, half_size));
  };
  // The floor keeps the shadow's path finite when the sun is on the horizon or below it.
  const float sun_height = std::max(view.uniforms.towards_sun.y, 0.1f);
  for (const MeshRenderer* renderer : MeshRenderer::all()) {
    if (!renderer->is_live() || !renderer->mesh || renderer->object().collapsed()) continue;
    const Mesh& mesh = *renderer->mesh;
    const Mat4& model = renderer->object().world_matrix();
    const Vec3 centre = model * Vec4{mesh.bounds.centre(), 1};
    // Absolute axes give the upright box around the turned one: a half size of 1 each way, turned
    // 45 degrees about Y, reaches 1.41 in X and Z.
    const glm::mat3 reach{glm::abs(Vec3{model[0]}), glm::abs(Vec3{model[1]}), glm::abs(Vec3{model[2]})};
    const Vec3 half_size = reach * mesh.bounds.size() / 2.f;
    // The distance from the eye to the box, 0 inside it, less the allowance for height: an eye 30
    // metres above the centre gains 20.
    const float gap = glm::length(glm::max(glm::abs(view.eye - centre) - half_size, 0.f)) -
                      std::clamp(view.eye.y - centre.y - street_view_height, 0.f, most_extra_sight);
    if (renderer->draw_distance > 0 && gap > renderer->draw_distance) continue;
    if (gap <= renderer->stand_in_beyond && renderer->stand_in_beyond > 0) continue;

    const float size = view.apparent_size(centre, glm::length(half_size));
    const bool is_seen = size > least_size_seen && is_in_sight(centre, half_size);
    // Half the way the shadow travels. For a half height of 4 and a sun towards (0.6, 0.8, 0) it
    // is (-7.5, -10, 0). Moving the centre by this and growing the half size as much covers the
    // mesh together with its shadow's path, so a mesh out of sight can still cast into view.
    const Vec3 half_shadow = Vec3{view.uniforms.towards_sun} * -(half_size.y + fall_of_shadows / 2) / sun_height;
    const bool casts = view.has_shadows() && renderer->casts_shadow && size > least_size_casting &&
                       sunned.touches(centre, half_size) &&
                       is_in_sight(centre + half_shadow, half_size + glm::abs(half_shadow));
    const float distance = glm::distance(view.eye, centre);
    // A shadow mesh casts once in place of all the parts; if it is empty, the parts cast for
    // themselves.
    const bool casts_whole = casts && renderer->shadow_mesh && !renderer->shadow_mesh->indices.empty();
    if (casts_whole) {
      casters_.push_back({renderer, &renderer->shadow_mesh, &renderer->materials.front(), 0,
                          uint32_t(renderer->shadow_mesh->indices.size()), distance});
    }
    // `part_starts` leaves out the first part's start at 0. Starts of 30 and 90 in 120 indices
    // give the parts 0 to 30, 30 to 90 and 90 to 120.
    for (size_t part = 0; part <= mesh.part_starts.size(); ++part) {
      // When there are fewer materials than parts, the last one serves the rest.
      const Material& material = renderer->materials[std::min(part, renderer->materials.size() - 1)];
      const Piece piece{renderer,
                        &renderer->mesh,
                        &material,
                        part == 0 ? 0 : mesh.part_starts[part - 1],
                        part < mesh.part_starts.size() ? mesh.part_starts[part] : uint32_t(mesh.indices.size()),
                        distance};
      // `add_to_batch` looks for the lowest and highest index, which an empty range does not have.
      if (piece.first_index == piece.end_index) continue;
      if (is_seen) (is_blended(material) ? blended_ : solid_).push_back(piece);
      if (casts && !casts_whole && !is_blended(material)) casters_.push_back(piece);
    }
  }
}

void MeshPass::draw_shadow_casters() {
  caster_shader_.program.use();
  glEnable(GL_CULL_FACE);
  // One shader serves all casters, so they need no sorting by material.
  draw_pieces(casters_, caster_shader_);
}

void MeshPass::draw_solid(const View& view) {
  // Near things first, and the ground after what stands on it, so that few pixels are painted twice.
  const auto order = [](const Piece& piece) {
    // The key comes first because `draw_in_order` joins only neighbours. False sorts before true,
    // which puts shadow casters ahead of the rest.
    return std::tuple{batch_key(*piece.material), !piece.renderer->casts_shadow, piece.distance};
  };
  std::stable_sort(solid_.begin(), solid_.end(), [&](const Piece& a, const Piece& b) { return order(a) < order(b); });
  glEnable(GL_CULL_FACE);
  draw_in_order(solid_, view);
}

void MeshPass::draw_blended(const View& view) {
  // Added light needs no order of its own, so it goes last and together.
  const auto order = [](const Piece& piece) {
    // The negative distance puts far things first: -30 sorts before -10.
    return std::pair{piece.material->shading == Shading::additive, -piece.distance};
  };
  std::stable_sort(blended_.begin(), blended_.end(),
                   [&](const Piece& a, const Piece& b) { return order(a) < order(b); });
  // Both sides of a blended surface are drawn.
  glDisable(GL_CULL_FACE);
  draw_in_order(blended_, view);
}

const MeshPass::Shader& MeshPass::shader_with(unsigned features) {
  if (const auto known = shaders_.find(features); known != shaders_.end()) return known->second;
  std::string preamble;
  for (unsigned i = 0; i < std::size(feature_names); ++i) {
    // Each feature becomes a constant in the shader's source, so the GLSL compiler can drop the
    // branches that are off.
    preamble += formatted("const bool {} = {};\n", feature_names[i], bool(features >> i & 1));
  }
  return shaders_.try_emplace(features, mesh_vertex_source, mesh_fragment_source, preamble).first->second;
}

const MeshPass::Shader& MeshPass::use_material(const Material& material, const View& view) {
  const bool is_water = material.shading == Shading::water, adds = material.shading == Shading::additive;
  const bool is_lit = material.shading != Shading::unlit && !adds, is_text = material.shading == Shading::lettering;
  // Shadows, lamps, wetness and blur count only on lit materials, so unlit ones do not multiply
  // the variants. Lettering does not count as textured, since its texture is the glyph atlas.
  const Shader& shader =
      shader_with(is_lit << lit | (is_lit && view.has_shadows()) << shadows | (is_lit && view.is_night()) << lamps |
                  (is_lit && view.sky.wetness > 0) << wet | is_water << water |
                  (material.texture && !is_text) << textured | is_text << lettering | is_blended(material) << blended |
                  adds << additive | (is_lit && view.blurs_shadows) << blurred);
  // The program must be in use before its uniforms are set, here and in `draw_pieces`.
  shader.program.use();
  glUniform2fv(shader.texture_offset, 1, glm::value_ptr(material.texture_offset));
  uploads_.bind(is_text ? Unit::glyph_atlas : Unit::picture, material.texture);
  set_blending(adds ? Blending::adding : is_blended(material) ? Blending::by_opacity : Blending::none);
  return shader;
}

void MeshPass::draw_in_order(std::span<const Piece> pieces, const View& view) {
  while (!pieces.empty()) {
    const Material& material = *pieces.front().material;
    size_t alike = 1;
    while (alike < pieces.size() && batch_key(*pieces[alike].material) == batch_key(material)) ++alike;
    // The first material speaks for the whole run. Translucency is not part of the key, but each
    // list passed in is either all blended or all solid.
    draw_pieces(pieces.first(alike), use_material(material, view));
    pieces = pieces.subspan(alike);
  }
}

void MeshPass::draw_pieces(std::span<const Piece> pieces, const Shader& shader) {
  for (const Piece& piece : pieces) {
    if ((*piece.mesh)->vertices.size() <= most_batched_vertices) {
      add_to_batch(piece);
      continue;
    }
    // What is already batched lies farther away and must be painted first. Solid pieces do not
    // depend on that order, so their batch may go on growing.
    if (is_blended(*piece.material)) flush_batch(shader);
    const Mat4& model = piece.renderer->object().world_matrix();
    const Color tint = piece.material->tint;
    glUniformMatrix4fv(shader.model, 1, false, glm::value_ptr(model));
    glUniformMatrix3fv(shader.normal_model, 1, false, glm::value_ptr(normal_matrix(model)));
    glUniform4f(shader.tint, tint.r, tint.g, tint.b, tint.a);
    // Mirroring reverses the winding, so the other side counts as the front.
    glFrontFace(is_mirrored(model) ? GL_CCW : GL_CW);
    uploads_.geometry_of(*piece.mesh).draw(piece.first_index, piece.end_index - piece.first_index, statistics_);
  }
  // The batch must go out before the next run changes shader, texture or blending.
  flush_batch(shader);
}

void MeshPass::add_to_batch(const Piece& piece) {
  const Mesh& mesh = **piece.mesh;
  const Mat4& model = piece.renderer->object().world_matrix();
  const glm::mat3 axes{model}, normals = normal_matrix(model);
  const Color tint = piece.material->tint;
  const bool has_tint = tint != colors::white;
  const auto first = mesh.indices.begin() + piece.first_index, end = mesh.indices.begin() + piece.end_index;
  // Only the span of vertices that this part refers to is copied, not the whole mesh.
  const auto [lowest, highest] = std::minmax_element(first, end);

  // This may wrap below zero, which unsigned arithmetic undoes: with 100 vertices batched and a
  // lowest index of 400, index 410 becomes 110.
  const uint32_t shift = uint32_t(batch_.vertices.size()) - *lowest;
  for (uint32_t i = *lowest; i <= *highest; ++i) {
    Vertex& vertex = batch_.vertices.emplace_back(mesh.vertices[i]);
    vertex.position = axes * vertex.position + Vec3{model[3]};
    vertex.normal = normals * vertex.normal;
    if (has_tint) vertex.color = tinted(vertex.color, tint);
  }
  const auto added = batch_.indices.insert(batch_.indices.end(), first, end);
  std::for_each(added, batch_.indices.end(), [shift](uint32_t& index) { index += shift; });
  // Reversing the indices turns each triangle round, 0 1 2 into 2 1 0, so mirrored and plain
  // pieces can share one front face.
  if (is_mirrored(model)) std::reverse(added, batch_.indices.end());
}

void MeshPass::flush_batch(const Shader& shader) {
  if (batch_.indices.empty()) return;
  // Place, normals and tint are already worked into the vertices, so the uniforms must change
  // nothing; a large piece may have left its own values there.
  glUniformMatrix4fv(shader.model, 1, false, glm::value_ptr(Mat4{1}));
  glUniformMatrix3fv(shader.normal_model, 1, false, glm::value_ptr(glm::mat3{1}));
  glUniform4f(shader.tint, 1, 1, 1, 1);
  glFrontFace(GL_CW);
  batch_geometry_.upload(batch_.vertices, batch_.indices, GL_STREAM_DRAW);
  batch_geometry_.draw(0, batch_.indices.size(), statistics_);
  batch_.vertices.clear();
  batch_.indices.clear();
}

}  // namespace engine::gl
