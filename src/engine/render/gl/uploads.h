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
/// A mesh's copy also goes when it has been out of sight for some seconds.
class Uploads {
 public:
  const Geometry& geometry_of(const MeshPtr& mesh);
  /// A null texture binds plain white.
  void bind(Unit unit, const TexturePtr& texture);
  /// Call it once for each picture.
  void drop_unused();

 private:
  struct MeshCopy {
    MeshGeometry geometry;
    int idle_pictures = 0;
  };
  struct TextureCopy {
    TextureName name;
    int revision = -1;
  };
  template <class Original, class Copy>
  using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

  Copies<Mesh, MeshCopy> meshes_;
  Copies<Texture, TextureCopy> textures_;
  TexturePtr white_ = std::make_shared<Texture>(1, 1, colors::white);
};

}  // namespace engine::gl
