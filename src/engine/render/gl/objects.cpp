/*
 * Wraps the GL calls that the render passes share. Program builds a shader pair and ties its
 * samplers to fixed units, after which bind_texture with the same Unit is enough to feed them.
 * Geometry remembers its attribute layout, refills its buffers on upload and counts what it draws,
 * while Target pairs a framebuffer with its textures. These calls change GL's global state and do
 * not put it back, so a pass sets the program, blending and target that it needs before it draws.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>

#include "engine/render/gl/view.h"

namespace engine::gl {
namespace {

// A name here must equal the sampler's name in the GLSL. A sampler without an entry would stay on
// unit 0, which is the picture's.
constexpr std::pair<const char*, Unit> samplers[] = {{"picture", Unit::picture},
                                                     {"shadow_map", Unit::shadow_map},
                                                     {"lamp_map", Unit::lamp_map},
                                                     {"noise", Unit::noise},
                                                     {"glyph_atlas", Unit::glyph_atlas}};

/// Returns the compiler's remarks.
std::string attach_stage(GLuint program, GLenum stage, const std::string& preamble, const char* source) {
  // The order matters: GLSL ES wants the version line first, and the preamble's constants must be
  // declared before the code that tests them.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n", preamble.c_str(), view_source, source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  char remarks[1024] = "";
  glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
  glAttachShader(program, shader);
  // This only marks the shader, because it is still attached; GL frees it together with the
  // program.
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

void bind_texture(Unit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + GLenum(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

void set_sampling(GLint shrinking, GLint growing, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void set_blending(Blending blending) {
  set_enabled(GL_BLEND, blending != Blending::none);
  // SpotPass::draw_pools leaves another equation behind, so it is set back here each time.
  glBlendEquation(GL_FUNC_ADD);
  // The picture's own opacity stays 1, or a web page would shine through.
  glBlendFuncSeparate(GL_SRC_ALPHA, blending == Blending::adding ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void set_enabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

Program::Program(const char* vertex_source, const char* fragment_source, const std::string& preamble)
    : name_(glCreateProgram()) {
  std::string remarks = attach_stage(name_, GL_VERTEX_SHADER, preamble, vertex_source);
  remarks += attach_stage(name_, GL_FRAGMENT_SHADER, preamble, fragment_source);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // A stage that failed to compile also makes the link fail, so this one test covers both, and the
  // message carries the remarks of all three steps.
  if (!linked) {
    char link_remarks[1024] = "";
    glGetProgramInfoLog(name_, sizeof link_remarks, nullptr, link_remarks);
    // The destructor does not run for an object whose constructor throws, so the name has to be
    // deleted by hand.
    glDeleteProgram(name_);
    throw std::runtime_error("This device cannot run the game's OpenGL ES 3 shaders. " + remarks + link_remarks);
  }
  use();
  // glUniform1i writes to the program in use, hence use() above. A sampler that this program lacks
  // has location -1, which GL ignores.
  for (const auto& [sampler, unit] : samplers) glUniform1i(uniform(sampler), GLint(unit));
  const GLuint block = glGetUniformBlockIndex(name_, "View");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(name_, block, 0);
}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes) {
  // The vertex array must be bound first, since it records the index buffer and the attributes
  // that are set after it.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Only bytes are normalised, so 255 reaches the shader as 1.0, while floats arrive as they
    // are.
    glVertexAttribPointer(location++, attribute.parts, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                          GLsizei(stride), reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::draw(size_t first_index, size_t index_count, Renderer::Statistics& statistics) const {
  if (index_count == 0) return;
  glBindVertexArray(layout_);
  // GL wants the start in bytes: draw_quads(2, 1) asks for index 12, which is byte 48.
  glDrawElements(GL_TRIANGLES, GLsizei(index_count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first_index * sizeof(uint32_t)));
  ++statistics.draw_calls;
  statistics.triangles += int(index_count / 3);
}

std::span<const uint32_t> Geometry::quad_indices(size_t quads) {
  static std::vector<uint32_t> indices;
  // The list is shared and only ever grows. With 12 indices in it, two quads are done and the next
  // one starts at vertex 12 / 6 * 4 = 8. Growing may move the storage, so a returned span is good
  // only until the next call.
  for (auto first = uint32_t(indices.size() / 6 * 4); indices.size() < quads * 6; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return {indices.data(), quads * 6};
}

void Geometry::upload(const void* vertices, size_t bytes, std::span<const uint32_t> indices, GLenum usage) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices, usage);
  // The index buffer needs no binding here, as it came with the vertex array.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

Target::Target(int width, int height, GLenum color_format, GLenum depth_format) : width(width), height(height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLenum attachment, GLuint texture, GLenum format) {
    // The texture's name exists even so, but it gets no storage and is not attached.
    if (format == GL_NONE) return;
    bind_texture(Unit::picture, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    set_sampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  };
  attach(GL_COLOR_ATTACHMENT0, color, color_format);
  attach(GL_DEPTH_ATTACHMENT, depth, depth_format);
}

void Target::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

}  // namespace engine::gl
