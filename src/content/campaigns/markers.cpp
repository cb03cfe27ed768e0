/*
 * Builds the glowing goals that show a driver where to go: bays to park in, rings to drive or walk
 * into, and bare pointers. add_goal makes the common base, with its tag, hint and map icon, and
 * leaves it switched off for the level to switch on. The public functions then add a trigger where
 * one is wanted, a pulsing outline from fence_of_light and a bobbing pointer. Being children of
 * the goal, these appear and vanish with it.
 */
#include "content/campaigns/markers.h"

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "controllers/minimap/minimap.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/guide_arrows.h"
#include "game/scenery/pulsing_markers.h"
#include "game/scenery/route_guide.h"
#include "game/scenery/spinners.h"

namespace content {
namespace {

/// Clear of the road, its markings and the pavement.
constexpr float paint_height = 0.08f;
Material glowing_veil(Color color) { return {.tint = color, .shading = Shading::unlit, .translucent = true}; }

/// A bright line along an outline, with a veil of light that fades upwards from it.
MeshPtr fence_of_light(const std::vector<Vec3>& outline, float height) {
  // The outline has to lie at height 0 round the origin, since the floor is filled by triangles
  // from each edge to the centre. The last point joins up with the first, so it must not be
  // repeated.
  constexpr float line_width = 0.22f;
  constexpr Color color = colors::white;
  MeshKit kit;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
    const auto inner = [](Vec3 corner) {
      // Moves each coordinate towards 0 by the line's width, but never past it: (2, 0, 3) becomes
      // (1.78, 0, 2.78), and an x of 0.1 becomes 0.
      return corner - glm::sign(corner) * glm::min(glm::abs(corner), Vec3{line_width});
    };
    kit.face({a, b, inner(b), inner(a)}, color);
    kit.face({inner(a), inner(b), Vec3{0}}, color.with_alpha(0.35f));
    kit.face({a, a + y_axis * height, b + y_axis * height, b}, color.with_alpha(0.55f));
  }
  // The finished mesh is shared and constant, so a copy is changed and shared anew.
  Mesh mesh = *kit.finish();
  for (Vertex& vertex : mesh.vertices) {
    // Only the tops of the walls lie above 0. With no alpha there and 0.55 at the foot, the veil
    // fades as it rises.
    if (vertex.position.y > 0) vertex.color.a = 0;
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

/// Returns a child of `parent` that swings between nine tenths of its size and all of it.
Object& add_pulse(Object& parent, PulseMember member = pulse_member<game::scale>) {
  Object& anchor = parent.add_child("PulseAnchor", y_axis * paint_height);
  Object& pulsing = anchor.add_child("Pulse");
  // The marker family pulses to a size of its own at each level, which the anchor undoes.
  const std::optional<Vec3> own_size = member(pulsing).target_at(game::current_level());
  const Vec3 full = own_size.value_or(Vec3{1});
  // The two scales cancel out: for a size of 2 the anchor gets 0.5 and the marker starts at 1.88,
  // which shows as 0.94. No component of the size may be 0.
  anchor.set_local_scale(1.f / full);
  pulsing.set_local_scale(full * Vec3{0.94f, 0.6f, 0.94f});
  // A marker without a size for this level gets its pulse set here, at full size 1.
  if (!own_size) game::PulsingMarker::pulse(pulsing, full);
  return pulsing;
}

/// A big pointer that drops towards the goal again and again, and can be seen from afar.
void add_pointer(Object& goal, float height, float size, Color color) {
  MeshKit kit;
  kit.lathe(Vec3{0}, {{0, 0}, {0.62f, 0.75f}, {0.26f, 0.75f}, {0.26f, 1.45f}, {0, 1.45f}},
            Paint{blend(color, colors::white, 0.15f), 0.4f, 1}, 8);
  Object& anchor = goal.add_child("PointerAnchor", y_axis * height);
  anchor.set_local_scale(size);
  // The shape below is shifted by the opposite of lowest, so its tip meets the anchor when the
  // bobbing object is at lowest. It starts 0.45 above that, which the anchor's size scales: 0.9 m
  // for a bay's pointer of size 2.
  Object& bobbing = anchor.add_child("Pointer", y_axis * (game::arrowmove::lowest + 0.45f));
  bobbing.add<game::arrowmove>();
  Object& shape = bobbing.add_child("Shape", y_axis * -game::arrowmove::lowest);
  shape.add<MeshRenderer>(kit.finish()).casts_shadow = false;
  // Spin and bob sit on separate objects, so that each script has a transform of its own.
  shape.add<game::yroatation2>();
}

Object& add_goal(Object& parent, const Pose& pose, const std::string& tag, Signpost signpost) {
  Object& goal = add_child_at(parent, "Goal", pose);
  goal.set_tag(tag);
  // Only the hint is moved out; the icon and colour are still read on the next line.
  goal.add<game::Goal>(std::move(signpost.hint));
  goal.add<controllers::MapIcon>(signpost.icon, signpost.color, 0.62f).stays_on_rim = true;
  goal.set_active(false);
  return goal;
}

}  // namespace

Object& add_bay_outline(Object& parent, Vec2 size, Color color) {
  const float x = size.x / 2, z = size.y / 2;
  Object& pulsing = add_pulse(parent);
  pulsing.add<MeshRenderer>(fence_of_light({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, 2.6f),
                            glowing_veil(color));
  return pulsing;
}

Object& add_bay(Object& parent, const Pose& pose, Vec3 vehicle_size, const std::string& tag, Signpost signpost) {
  const Color color = signpost.color;
  Object& bay = add_goal(parent, pose, tag, std::move(signpost));
  // A bay without a tag is only a sign and gets no trigger. The box is raised by half its height
  // to stand on the ground.
  if (!tag.empty()) add_trigger<BoxCollider>(bay, bay_core, y_axis * (bay_core.y / 2));
  // Leaves 0.6 m at either side and 1.75 m at either end: a vehicle of 2 by 4.5 m gets a bay of
  // 3.2 by 8 m.
  add_bay_outline(bay, {vehicle_size.x + 1.2f, vehicle_size.z + 3.5f}, color);
  add_pointer(bay, vehicle_size.y + 0.8f, 2, color);
  return bay;
}

Object& add_pointer_goal(Object& parent, Vec3 position, float size, Signpost signpost) {
  // Copied before the signpost is moved into add_goal.
  const Color color = signpost.color;
  Object& goal = add_goal(parent, {position, 0}, "", std::move(signpost));
  add_pointer(goal, 0, size, color);
  return goal;
}

Object& add_ring(Object& parent, Vec3 position, const std::string& tag, Signpost signpost, PulseMember member) {
  constexpr float radius = 1.25f;
  const Color color = signpost.color;
  Object& ring = add_goal(parent, {position, 0}, tag, std::move(signpost));
  // The trigger's radius is 1.1 m, a little inside the drawn ring, so that one has to be visibly
  // in it to set it off.
  add_trigger<CapsuleCollider>(ring, radius - 0.15f, 4.f, y_axis);
  std::vector<Vec3> circle;
  // 24 points, from 0 to 345 degrees. 360 is left out because fence_of_light closes the circle
  // itself.
  for (float heading = 0; heading < 360; heading += 15) circle.push_back(direction_of(heading) * radius);
  add_pulse(ring, member).add<MeshRenderer>(fence_of_light(circle, 1), glowing_veil(color));
  add_pointer(ring, 2.4f, 0.75f, color);
  return ring;
}

}  // namespace content
