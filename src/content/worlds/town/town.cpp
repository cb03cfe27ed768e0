#include "content/worlds/town/town.h"

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace content::town {

std::vector<SceneRecipe::Step> preparations() { return {}; }

void build(Object& root) {
  const Vec2 size{plan().extent.width, plan().extent.height};
  MeshKit kit;
  kit.tile(Vec3{0}, size, palette::grass);
  Object& ground = root.add_child("Ground");
  ground.add<MeshRenderer>(kit.finish());
  ground.add<BoxCollider>(Vec3{size.x, 2, size.y}, -y_axis);
}

}  // namespace content::town
