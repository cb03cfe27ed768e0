/*
 * Builds the gander as a small tree of objects: the body mesh sits on the root, and the neck and
 * both wings hang from it as children that turn about their own origins. The clips reach those
 * children by name through the paths of their tracks. In the attack clip a cue named "honk"
 * becomes a message on the root, whose handler plays the audio source there.
 */
#include "content/art/gander.h"

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "content/sounds/sounds.h"
#include "content/worlds/scene_parts.h"
#include "controllers/minimap/minimap.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using namespace palette;

constexpr Color feathers = white, beak = orange;
// The shoulder is that of the right wing; the left one is had by flipping its X. Both points are
// joints, so the neck and wing meshes are modelled from zero outwards and swing about these spots.
constexpr Vec3 shoulder{0.45f, 1.45f, 0.1f}, neck_root{0, 1.55f, 0.75f};

MeshPtr body_mesh() {
  MeshKit kit;
  kit.ball({0, 1.3f, 0}, {0.55f, 0.5f, 0.85f}, feathers, 10);
  kit.ball({0, 1.25f, -0.75f}, {0.35f, 0.3f, 0.35f}, feathers.shaded(0.92f), 8);
  kit.box({0, 1.42f, -1.05f}, {0.3f, 0.12f, 0.3f}, cream, 0.04f);
  for (const float side : {-1.f, 1.f}) {
    kit.rod({side * 0.22f, 0.85f, 0.05f}, {side * 0.22f, 0.1f, 0.15f}, 0.06f, beak, 5);
    kit.box({side * 0.22f, 0.05f, 0.3f}, {0.35f, 0.06f, 0.45f}, beak);
  }
  return kit.finish();
}

MeshPtr neck_mesh() {
  MeshKit kit;
  kit.rod({0, 0, 0}, {0, 0.75f, 0.25f}, 0.16f, feathers, 8);
  kit.ball({0, 0.85f, 0.32f}, {0.22f, 0.2f, 0.28f}, feathers, 8);
  kit.box({0, 0.8f, 0.68f}, {0.16f, 0.12f, 0.36f}, beak, 0.04f);
  kit.box({0, 0.85f, 0.52f}, {0.18f, 0.06f, 0.06f}, beak.shaded(0.8f));
  for (const float side : {-1.f, 1.f}) {
    kit.ball({side * 0.16f, 0.92f, 0.42f}, Vec3{0.06f}, white, 5);
    kit.ball({side * 0.19f, 0.92f, 0.44f}, Vec3{0.035f}, charcoal, 4);
    // The brows that make it cross.
    kit.box({side * 0.15f, 1.0f, 0.44f}, {0.1f, 0.03f, 0.08f}, charcoal);
  }
  return kit.finish();
}

/// `side` is 1 for the right wing, -1 for the left.
MeshPtr wing_mesh(float side) {
  MeshKit kit;
  // The ball starts 0.05 on the inner side of the joint (0.55 against a half-length of 0.6), so
  // the wing stays joined to the body as it swings.
  kit.ball({side * 0.55f, 0, -0.1f}, {0.6f, 0.08f, 0.45f}, feathers.shaded(0.95f), 8);
  for (const float z : {-0.35f, -0.1f, 0.15f}) kit.box({side * 1.05f, -0.02f, z}, {0.35f, 0.05f, 0.18f}, steel);
  return kit.finish();
}

// One beat goes out and back: `from` at the start, `to` at half time, `from` again at the end, so
// a looping clip closes without a jump. Multiplying by `side` mirrors the turn about Z: from -35
// to 30 on the right wing is 35 to -30 on the left.
Clip::Track flap(std::string path, float side, float from, float to, float seconds) {
  return {path,
          Clip::Property::euler,
          {{0, {0, 0, side * from}}, {seconds / 2, {0, 0, side * to}}, {seconds, {0, 0, side * from}}},
          true};
}

const std::vector<ClipPtr>& gander_clips() {
  constexpr float beat = 0.5f, lunge = 0.6f;
  // Built on the first call and then shared by every gander, so nothing here may depend on one
  // bird. In the attack the neck dips from 20 to 80 degrees at 0.3 s, and the honk comes at 0.1 s,
  // while it is still going down.
  static const std::vector<ClipPtr> clips{
      share(
          {.name = "Fly",
           .seconds = beat,
           .loops = true,
           .tracks =
               {flap("Left wing", -1, -35, 30, beat),
                flap("Right wing", 1, -35, 30, beat),
                {"Neck", Clip::Property::euler, {{0, {35, 0, 0}}, {beat / 2, {28, 0, 0}}, {beat, {35, 0, 0}}}, true}}}),
      share(
          {.name = "Attack",
           .seconds = lunge,
           .loops = true,
           .tracks =
               {flap("Left wing", -1, -60, -20, lunge),
                flap("Right wing", 1, -60, -20, lunge),
                {"Neck", Clip::Property::euler, {{0, {20, 0, 0}}, {lunge / 2, {80, 0, 0}}, {lunge, {20, 0, 0}}}, true}},
           .cues = {{0.1f, "honk"}}}),
  };
  return clips;
}

}  // namespace

Object& make_gander(Object& parent, const Pose& pose) {
  Object& gander = parent.add_child("Gander", pose.position, {0, pose.heading, 0});
  gander.add<MeshRenderer>(body_mesh());
  // The names of these three children must stay the same as the track paths in `gander_clips`, or
  // the clips have nothing to move.
  gander.add_child("Neck", neck_root).add<MeshRenderer>(neck_mesh());
  gander.add_child("Left wing", shoulder * Vec3{-1, 1, 1}).add<MeshRenderer>(wing_mesh(-1));
  gander.add_child("Right wing", shoulder).add<MeshRenderer>(wing_mesh(1));
  gander.add<BoxCollider>(Vec3{1.2f, 1.4f, 2.4f}, Vec3{0, 1.3f, 0.2f});
  // Kinematic, so that forces and collisions don't push it about; whatever steers the gander has
  // to move it.
  gander.add<Rigidbody>().set_kinematic(true);
  gander.add<Animation>(gander_clips()).play();
  // It honks at each lunge, and the minimap shows it coming, from its rim while it is still far off.
  auto& honk = gander.add<AudioSource>(sounds::rickshaw_horn());
  // The handler keeps a reference to the audio source, so that component must live as long as the
  // handler does.
  gander.add<OnMessage>("honk", [&honk] { honk.play(); });
  gander.add<controllers::MapIcon>(0, palette::red, 0.35f).stays_on_rim = true;
  return gander;
}

}  // namespace content
