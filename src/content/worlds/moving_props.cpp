/*
 * Hangs each moving prop from an anchor that holds the pivot's position and heading, which leaves
 * the prop's own transform free for a component to drive.
 */
#include "content/worlds/moving_props.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/effects.h"

namespace content {

Object& add_moving_prop(Object& root, std::string name, const Pose& pivot, MeshPtr mesh, float draw_distance) {
  Object& prop = root.add_child(name + " anchor", pivot.position, y_axis * pivot.heading).add_child(name);
  prop.add<MeshRenderer>(std::move(mesh)).draw_distance = draw_distance;
  return prop;
}

Object& at_local(Object& prop, Vec3 local) {
  // The two shifts cancel only while the prop still sits at its anchor's origin.
  prop.parent()->translate(-local);  // along the anchor's own axes
  prop.set_local_position(local);
  return prop;
}

void add_beacon(Object& root, Vec3 position, Color color, float halo) {
  auto& light = root.add_child("Beacon", position).add<Light>(Light::Kind::lamp, color);
  light.halo = halo;
  light.range = 0;
  light.object().add<game::lightseffect>().lig = light;
}

}  // namespace content
