#include "content/worlds/harbour/harbour_pen.h"

#include "content/art/landmarks.h"
#include "content/art/people.h"
#include "content/worlds/harbour/harbour_sites.h"
#include "content/worlds/plots.h"
#include "content/worlds/scene_parts.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace content::harbour {
namespace {

using namespace palette;

constexpr float wall_height = 2 * container_size.y;
/// Between the gate and the containers on each side of it.
constexpr float pillar_width = (pen.height - pen_gate_width) / 2 - 2 * container_size.z;
/// The barrier's own measures, in the anchor's units.
constexpr Vec3 barrier_size{pen_gate_width / PenGate::scale, PenGate::raised - PenGate::sunk, 0.3f};

/// Containers end to end along a wall, two high, each stack with its own colours.
void line_with_containers(SceneryBuilder& builder, Random& random, Vec2 from, Vec2 step, int count, float heading) {
  for (int i = 0; i < count; ++i) {
    const Vec2 spot = from + step * (float(i) + 0.5f);
    for (int level = 0; level < 2; ++level) {
      builder.place(shipping_container(random.pick(container_colors)),
                    Pose{{spot.x, container_size.y * float(level), spot.y}, heading});
    }
  }
}

constexpr float pillar_height = wall_height + 0.6f;

/// A concrete block beside the gate, banded in yellow and black.
Model gate_pillar() {
  Model pillar;
  pillar.solid_block({0, 0, 0}, {container_size.x + 0.4f, pillar_height, pillar_width}, pavement.shaded(0.85f));
  constexpr int stripes = 8;
  for (int i = 0; i < stripes; ++i) {
    const float z = -pillar_width / 2 + pillar_width * (float(i) + 0.5f) / stripes;
    pillar.trim.box({0, 1.0f, z}, {container_size.x + 0.45f, 0.8f, pillar_width / stripes}, i % 2 ? charcoal : yellow);
  }
  return pillar;
}

/// The beam that rests on the pillars, with the pen's name on both faces and a warning lamp at each end.
Model gate_arch() {
  Model arch;
  constexpr float thickness = 1.4f, length = pen_gate_width + 2 * pillar_width;
  arch.body.box({0, pillar_height + thickness / 2, 0}, {container_size.x + 0.2f, thickness, length}, navy, 0.1f);
  for (const float side : {-1.f, 1.f}) {
    Model face;
    face.write(U"THE PEN", {0, 0, 0}, 0.9f, 8, glowing(yellow));
    arch.add(face, {side * (container_size.x / 2 + 0.12f), pillar_height + thickness / 2, 0}, side * 90);
    const Vec3 lamp{0, pillar_height + thickness + 0.3f, side * (length / 2 - 1)};
    arch.body.ball(lamp, Vec3{0.35f}, glowing(orange), 8);
    arch.lamps.push_back({lamp, 6, 1.2f, orange});
  }
  return arch;
}

MeshPtr barrier_mesh() {
  MeshKit kit;
  constexpr int stripes = 8;
  const float stripe = barrier_size.x / stripes;
  for (int i = 0; i < stripes; ++i) {
    const float x = -barrier_size.x / 2 + stripe * (float(i) + 0.5f);
    kit.box({x, barrier_size.y / 2, 0}, {stripe, barrier_size.y - 0.12f, barrier_size.z}, glossy(i % 2 ? white : red));
  }
  kit.box({0, barrier_size.y - 0.05f, 0}, {barrier_size.x + 0.1f, 0.12f, barrier_size.z + 0.08f}, glossy(steel));
  for (const float x : {-barrier_size.x / 2 + 0.3f, 0.f, barrier_size.x / 2 - 0.3f})
    kit.ball({x, barrier_size.y + 0.1f, 0}, Vec3{0.14f}, glowing(orange), 8);
  return kit.finish();
}

}  // namespace

void build_pen(SceneryBuilder& builder) {
  builder.pave(pen, 0.03f, blend(pavement, asphalt, 0.45f));
  builder.claim(grown(pen, container_size.x + 1));
  // A yellow line round the floor inside the walls, and a white ring in the middle.
  const Rect line = grown(pen, -1.2f);
  const Vec2 corners[] = {{line.x, line.y}, {line.max().x, line.y}, line.max(), {line.x, line.max().y}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    paint_line(builder, {a.x, 0.05f, a.y}, {b.x, 0.05f, b.y}, 0.3f, yellow);
  }
  constexpr int ring_pieces = 32;
  constexpr float ring_radius = 12;
  const Vec2 middle{pen_middle.position.x, pen_middle.position.z};
  for (int i = 0; i < ring_pieces; ++i) {
    const auto on_ring = [&](int at) {
      const float angle = 2 * pi * float(at) / ring_pieces;
      return Vec3{middle.x + ring_radius * std::sin(angle), 0.05f, middle.y + ring_radius * std::cos(angle)};
    };
    paint_line(builder, on_ring(i), on_ring(i + 1), 0.3f, white);
  }

  // The walls, just outside the floor: six containers to each side, and at the gate two concrete blocks.
  // Colours of their own, which leave the rest of the world as it was.
  Random random{73};
  constexpr float half = container_size.x / 2;
  constexpr Vec2 along_x{container_size.z, 0}, along_z{0, container_size.z};
  line_with_containers(builder, random, {pen.x, pen.y - half}, along_x, 6, east);
  line_with_containers(builder, random, {pen.x, pen.max().y + half}, along_x, 6, east);
  line_with_containers(builder, random, {pen.max().x + half, pen.y}, along_z, 6, north);
  line_with_containers(builder, random, {pen.x - half, pen.y}, along_z, 2, north);
  line_with_containers(builder, random, {pen.x - half, pen.max().y - 2 * container_size.z}, along_z, 2, north);
  const float gate_z = pen_gate.position.z;
  for (const float side : {-1.f, 1.f})
    builder.place(gate_pillar(), {pen.x - half, gate_z + side * (pen_gate_width + pillar_width) / 2}, north);
  builder.place(gate_arch(), {pen.x - half, gate_z}, north);

  // Floodlights in the corners, turned to the middle.
  for (const Vec2 corner : corners) {
    const Vec2 in = glm::normalize(middle - corner);
    builder.place(floodlight(), corner + in * 2.f, heading_of(Vec3{in.x, 0, in.y}));
  }
}

PenGate add_pen_gate(Object& parent) {
  // So low that the barrier's foot is on the drive when it is raised, and its top there when it is sunk.
  Object& anchor = parent.add_child(
      "GateAnchor", {pen.x - container_size.x / 2, -PenGate::raised * PenGate::scale, pen_gate.position.z},
      {0, east, 0});
  anchor.set_local_scale(Vec3{PenGate::scale});
  Object& barrier = anchor.add_child("Gate", y_axis * PenGate::sunk);
  barrier.add<MeshRenderer>(barrier_mesh());
  barrier.add<BoxCollider>(barrier_size, y_axis * (barrier_size.y / 2));
  barrier.add<Rigidbody>().set_kinematic(true);
  return {anchor, barrier};
}

}  // namespace content::harbour

namespace content::harbour {

void add_pen_crowd(Object& parent) {
  Object& crowd = parent.add_child("PenCrowd");
  constexpr float top = 2 * container_size.y, spacing = 9;
  std::vector<Pose> spots;
  for (float x = pen.x + 10; x < pen_east - 6; x += spacing)
    spots.push_back({{x, top, pen_north + container_size.x / 2}, south});
  for (float z = pen.y + 12; z < pen_north - 6; z += spacing)
    spots.push_back({{pen_east + container_size.x / 2, top, z}, west});
  int look = 3;
  for (const Pose& spot : spots) {
    Object& person = make_person(add_child_at(crowd, "Onlooker", spot), PersonLook::adult(look));
    auto& moves = person.get<Animation>();
    moves.play(look % 3 == 0 ? "Idle" : "Wave");
    moves.seek(float(look % 5) * 0.17f);
    look += 7;
  }
}

}  // namespace content::harbour
