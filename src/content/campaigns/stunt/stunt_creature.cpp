/*
 * Builds a four-legged beast out of boxes and rods and sets it chasing a target. One add_creature
 * overload makes the body, legs, collider and clips, then hands the object to the other, which
 * adds the chase and the way back after a loss. That second overload notes the object's pose when
 * it is called and later fetches its Animation, so a creature needs both its place and its clips
 * beforehand. The clips reach the legs by child name, so the names in add_leg and swing must
 * match.
 */
#include "content/art/mesh_kit.h"
#include "content/campaigns/stunt/stunt_course.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/opponents/creature.h"

namespace content::stunt_trail {
namespace {

constexpr Color hide = rgb(0x4a3426), mane = rgb(0x2b1e17), horn = rgb(0xefe6cf);
constexpr float hip_height = 0.8f;
constexpr Vec3 size{1.3f, 1.7f, 2.6f};  ///< Of the creature's body, metres.
constexpr float stride_seconds = 0.42f, attack_seconds = 0.5f;

/// A leg hangs from its hip, so that it swings there.
void add_leg(Object& creature, const char* name, Vec3 hip) {
  Object& leg = creature.add_child(name, hip);
  MeshKit kit;
  // Centred half a leg below the hip, the box spans 0 to -0.8, so from a hip at 0.8 the foot just
  // reaches the creature's own ground level.
  kit.box({0, -hip_height / 2, 0}, {0.28f, hip_height, 0.3f}, hide, 0.05f);
  kit.box({0, -hip_height + 0.06f, 0.03f}, {0.3f, 0.12f, 0.36f}, mane);
  leg.add<MeshRenderer>(kit.finish());
}

// The track ends on the pose it starts from, so a looping clip has no jump: in Run the front left
// leg goes from 35 to -35 degrees by 0.21 s and is back at 35 by 0.42 s.
Clip::Track swing(std::string path, float seconds, Vec3 from, Vec3 to) {
  return {std::move(path), Clip::Property::euler, {{0, from}, {seconds / 2, to}, {seconds, from}}, true};
}

}  // namespace

game::attack& add_creature(Stage& stage, const Pose& lair, ObjectRef target) {
  Object& creature = add_child_at(stage.level, "Creature", lair);
  MeshKit kit;
  kit.box({0, 1.15f, -0.1f}, {1.1f, 0.8f, 2.1f}, hide, 0.15f);
  kit.box({0, 1.45f, 0.55f}, {1.2f, 0.5f, 0.9f}, mane, 0.15f);  // The hump over the shoulders.
  kit.box({0, 1.25f, 1.2f}, {0.62f, 0.58f, 0.6f}, hide, 0.1f);  // The head, lowered to charge.
  kit.box({0, 1.12f, 1.52f}, {0.46f, 0.32f, 0.12f}, mane, 0.05f);
  for (const float x : {-1.f, 1.f}) {
    kit.rod({x * 0.28f, 1.45f, 1.25f}, {x * 0.62f, 1.72f, 1.45f}, 0.07f, horn);
    kit.box({x * 0.16f, 1.38f, 1.5f}, {0.1f, 0.1f, 0.04f}, palette::red);  // Eyes.
  }
  kit.box({0, 1.3f, -1.22f}, {0.1f, 0.5f, 0.1f}, mane);  // The tail.
  creature.add<MeshRenderer>(kit.finish());
  add_leg(creature, "FrontLeft", {-0.35f, hip_height, 0.7f});
  add_leg(creature, "FrontRight", {0.35f, hip_height, 0.7f});
  add_leg(creature, "BackLeft", {-0.35f, hip_height, -0.8f});
  add_leg(creature, "BackRight", {0.35f, hip_height, -0.8f});

  creature.add<Rigidbody>().set_kinematic(true);
  // Raised by half its height, 0.85, so that the box stands on the creature's origin, level with
  // its feet.
  creature.add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
  constexpr float reach = 35;  ///< Degrees of a leg's swing.
  const Vec3 forth = x_axis * reach, back = -x_axis * reach;
  // Diagonal legs swing together in Run, and the two pairs are half a stride apart.
  auto& moves = creature.add<Animation>(std::vector{
      share(
          {.name = "Run",
           .seconds = stride_seconds,
           .loops = true,
           .tracks = {swing("FrontLeft", stride_seconds, forth, back), swing("BackRight", stride_seconds, forth, back),
                      swing("FrontRight", stride_seconds, back, forth),
                      swing("BackLeft", stride_seconds, back, forth)}}),
      share({.name = "Attack",
             .seconds = attack_seconds,
             .loops = true,
             .tracks = {swing("FrontLeft", attack_seconds, Vec3{0}, forth * 2.f),
                        swing("FrontRight", attack_seconds, Vec3{0}, forth * 2.f)}}),
  });
  moves.play("Run");
  return add_creature(stage, creature, target);
}

game::attack& add_creature(Stage& stage, Object& creature, ObjectRef target) {
  auto& chase = creature.add<game::attack>();
  chase.Target = target;

  // Continue sends it back to its lair, to run at its target again.
  const Vec3 lair = creature.local_position(), facing = creature.local_euler();
  // The handler keeps references, so the creature and its chase must live as long as it can be
  // called; the starting pose is copied because the chase moves the creature.
  stage.controller.object().add<OnMessage>("afterover", [&creature, &chase, lair, facing] {
    creature.set_local_position(lair);
    creature.set_local_euler(facing);
    chase.check = false;
    chase.speed = game::attack::run_speed;
    creature.get<Animation>().play();
  });
  return chase;
}

}  // namespace content::stunt_trail
