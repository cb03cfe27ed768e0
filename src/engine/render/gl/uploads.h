#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// Geometry that is laid out for Vertex.
struct MeshGeometry : Geometry {
  MeshGeometry();
};

/// The GPU's copies of meshes and textures, each made when it is first drawn and kept while its original lives.
class Uploads {
 public:
  const Geometry& geometry_of(const MeshPtr& mesh);
  /// A null texture binds plain white.
  void bind(Unit unit, const TexturePtr& texture);
  void drop_unused();

 private:
  struct TextureCopy {
    TextureName name;
    int revision = -1;
  };
  template <class Original, class Copy>
  using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

  Copies<Mesh, MeshGeometry> meshes_;
  Copies<Texture, TextureCopy> textures_;
  TexturePtr white_ = std::make_shared<Texture>(1, 1, colors::white);
};

}  // namespace engine::gl
