/*
 * Keeps GPU copies in step with meshes and textures, filling them on first use and dropping them
 * in drop_unused(). The maps are keyed by weak pointers, so a copy does not keep its original
 * alive, and a new object at an old address cannot be mistaken for the former one.
 */
#include "engine/render/gl/uploads.h"

namespace engine::gl {

constexpr int most_idle_pictures = 300;

MeshGeometry::MeshGeometry()
    : Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {3, GL_FLOAT, offsetof(Vertex, normal)},
                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, glow)}}) {}

const Geometry& Uploads::geometry_of(const MeshPtr& mesh) {
  const auto [entry, is_new] = meshes_.try_emplace(mesh);
  MeshCopy& copy = entry->second;
  // Only a new entry is filled, so later changes to the mesh's vertices do not reach its copy.
  if (is_new) copy.geometry.upload(mesh->vertices, mesh->indices, GL_STATIC_DRAW);
  copy.idle_pictures = 0;
  return copy.geometry;
}

void Uploads::bind(Unit unit, const TexturePtr& texture) {
  if (!texture) return bind(unit, white_);
  TextureCopy& copy = textures_[texture];
  bind_texture(unit, copy.name);
  // A new copy starts at revision -1, and changed pixels are sent again only once the texture's
  // revision differs.
  if (std::exchange(copy.revision, texture->revision) == texture->revision) return;

  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels.data());
  const bool shrinks = unit == Unit::picture;
  if (shrinks) glGenerateMipmap(GL_TEXTURE_2D);
  set_sampling(shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
               texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Uploads::drop_unused() {
  for (auto& [mesh, copy] : meshes_) ++copy.idle_pictures;
  // Drawing resets the count, so a mesh goes at the 301st call in a row without use.
  std::erase_if(meshes_, [](const auto& entry) {
    return entry.first.expired() || entry.second.idle_pictures > most_idle_pictures;
  });
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace engine::gl
