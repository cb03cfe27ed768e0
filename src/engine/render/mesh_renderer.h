#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

/// Draws a mesh where its object is.
class MeshRenderer final : public Component, public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(MeshPtr mesh, Material material = {})
      : Listed(this), mesh(std::move(mesh)), materials{std::move(material)} {}

  Material& material() { return materials.front(); }

  MeshPtr mesh;
  /// One for each part of the mesh; the last serves for any further parts. Never empty.
  std::vector<Material> materials;
  bool casts_shadow = true;
  /// Where set, casts the shadow in place of `mesh`, as a whole: a coarser mesh with the same bounds, whose shadow
  /// looks the same.
  MeshPtr shadow_mesh;
  /// Not drawn further than this from the camera, in metres (somewhat more from high above); 0 for no limit.
  float draw_distance = 0;
  /// Not drawn within this distance, in metres: for the coarse stand-in of a mesh with that draw distance.
  float stand_in_beyond = 0;
};

}  // namespace engine
