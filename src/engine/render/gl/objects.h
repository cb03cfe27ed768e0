#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/render/renderer.h"

/// The renderer's inner workings. Nothing outside engine/render includes these headers.
namespace engine::gl {

/// Owns one GL object of a kind that is made and deleted in arrays.
template <auto generate, auto release>
class Name {
 public:
  Name() { generate(1, &name_); }
  Name(const Name&) = delete;
  ~Name() { release(1, &name_); }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The texture unit of each sampler that a shader may declare.
enum class Unit { picture, shadow_map, lamp_map, noise, glyph_atlas };

void bind_texture(Unit unit, GLuint texture);
/// For the texture that was bound last.
void set_sampling(GLint shrinking, GLint growing, GLint wrap);

enum class Blending { none, by_opacity, adding };
void set_blending(Blending blending);
void set_enabled(GLenum capability, bool enabled);

/// Both stages get the version line, `preamble`, and the uniforms and functions of view.h.
class Program {
 public:
  Program(const char* vertex_source, const char* fragment_source, const std::string& preamble = "");
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use() const { glUseProgram(name_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

/// Vertices and the triangles between them.
class Geometry {
 public:
  /// Attributes take their locations in the order given. Bytes are read as 0..1.
  struct Attribute {
    GLint parts;
    GLenum type;
    size_t offset;
  };

  Geometry(size_t stride, std::initializer_list<Attribute> attributes);

  template <class Corner>
  void upload(const std::vector<Corner>& vertices, std::span<const uint32_t> indices, GLenum usage) {
    upload(vertices.data(), vertices.size() * sizeof(Corner), indices, usage);
  }
  /// For one frame: every four vertices are a quad.
  template <class Corner>
  void upload_quads(const std::vector<Corner>& vertices) {
    upload(vertices, quad_indices(vertices.size() / 4), GL_STREAM_DRAW);
  }
  void draw(size_t first_index, size_t index_count, Renderer::Statistics& statistics) const;
  void draw_quads(size_t first, size_t count, Renderer::Statistics& statistics) const {
    draw(first * 6, count * 6, statistics);
  }

 private:
  static std::span<const uint32_t> quad_indices(size_t quads);
  void upload(const void* vertices, size_t bytes, std::span<const uint32_t> indices, GLenum usage);

  VertexArrayName layout_;
  BufferName vertices_, indices_;
};

/// Something to draw into, with a texture for each format that is not GL_NONE.
struct Target {
  Target(int width, int height, GLenum color_format, GLenum depth_format);

  void bind() const;

  int width, height;
  FramebufferName framebuffer;
  TextureName color, depth;
};

}  // namespace engine::gl
