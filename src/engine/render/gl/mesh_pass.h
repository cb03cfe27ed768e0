#pragma once

#include <map>

#include "engine/render/gl/uploads.h"
#include "engine/render/gl/view.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gl {

/// Draws the scene's mesh renderers. Small meshes are moved into place here and drawn together, since a draw call
/// costs more than a few hundred vertices do.
class MeshPass {
 public:
  MeshPass(Uploads& uploads, Renderer::Statistics& statistics);

  /// Finds what the camera and the sun see, for the three calls below.
  void gather(const View& view);
  void draw_shadow_casters();
  void draw_solid(const View& view);
  void draw_blended(const View& view);

 private:
  /// A run of a mesh's triangles in one material.
  struct Piece {
    const MeshRenderer* renderer;
    const MeshPtr* mesh;  ///< The renderer's, or its shadow mesh.
    const Material* material;
    uint32_t first_index, end_index;
    float distance;
  };
  struct Shader {
    Shader(const char* vertex_source, const char* fragment_source, const std::string& preamble = "");

    Program program;
    GLint model, normal_model, tint, texture_offset;
  };

  const Shader& shader_with(unsigned features);
  const Shader& use_material(const Material& material, const View& view);
  /// All of the pieces look alike but for their tint.
  void draw_pieces(std::span<const Piece> pieces, const Shader& shader);
  void draw_in_order(std::span<const Piece> pieces, const View& view);
  void add_to_batch(const Piece& piece);
  void flush_batch(const Shader& shader);

  Uploads& uploads_;
  Renderer::Statistics& statistics_;
  Shader caster_shader_;
  std::map<unsigned, Shader> shaders_;
  std::vector<Piece> casters_, solid_, blended_;
  Mesh batch_;
  MeshGeometry batch_geometry_;
};

}  // namespace engine::gl
