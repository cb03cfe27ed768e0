/*
 * Builds a cannon, its shells and the effects of firing and hitting as objects in the scene. A
 * root holds the pedestal and the turret, the turret holds the barrel and the barrel holds the
 * muzzle, so turning one carries along what hangs below it. The meshes are kept in function-local
 * statics, built on first use and shared from then on. define_gunnery_effects registers the
 * effects by name and has to be called separately, since the functions for shells and cannons
 * don't do it.
 */
#include "content/art/cannon.h"

#include "content/art/combat_effects.h"
#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "game/scenery/props.h"

namespace content {
namespace {

constexpr Paint gun_grey = glossy(rgb(0x58606e));
constexpr Paint gun_dark = rgb(0x353a44);
constexpr Paint shield_green = glossy(rgb(0x4d7d5c));
constexpr Paint brass{rgb(0xd8a93a), 0.8f};
// Shared by barrel_mesh and add_cannon, so that the muzzle stays ahead of the barrel when the
// length changes.
constexpr float barrel_length = 1.9f;

Object& add_mesh(Object& parent, std::string name, const MeshPtr& mesh, Vec3 position = Vec3{0}) {
  Object& part = parent.add_child(std::move(name), position);
  part.add<MeshRenderer>(mesh);
  return part;
}

MeshPtr pedestal_mesh() {
  MeshKit kit;
  kit.lathe({0, 0, 0}, {{0.55f, 0}, {0.55f, 0.12f}, {0.38f, 0.2f}, {0.3f, 0.55f}, {0.34f, 0.62f}}, gun_dark, 12);
  return kit.finish();
}

MeshPtr carriage_mesh() {
  MeshKit kit;
  kit.lathe({0, 0, 0}, {{0.5f, 0}, {0.5f, 0.1f}, {0.4f, 0.16f}}, gun_grey, 12);
  // The cheeks' inner faces lie at 0.3 - 0.06 = 0.24, where the trunnions in barrel_mesh end.
  kit.mirrored([&] { kit.box({0.3f, 0.42f, 0}, {0.12f, 0.6f, 0.8f}, gun_grey, 0.03f); });
  // The shield: a bent plate in front of the gunner, with a slot for the barrel.
  kit.extrude({{0.45f, 0.15f}, {0.55f, 0.15f}, {0.5f, 1.35f}, {0.38f, 1.45f}}, 1.3f, shield_green, 0.02f);
  kit.mirrored([&] {
    const auto wing = kit.at({0.65f, 0, 0.42f}, {0, -35, 0});
    kit.extrude({{-0.05f, 0.15f}, {0.05f, 0.15f}, {0.05f, 1.2f}, {-0.05f, 1.25f}}, 0.4f, shield_green, 0.02f);
  });
  kit.box({0, 0.3f, -0.45f}, {0.5f, 0.06f, 0.3f}, gun_dark);  // the gunner's step
  return kit.finish();
}

MeshPtr barrel_mesh() {
  MeshKit kit;
  // The origin lies on the line of the trunnions, not at the breech, so that pitching the object
  // swings the barrel about them.
  kit.rod({0, 0, -0.45f}, {0, 0, barrel_length}, 0.09f, gun_grey, 10);
  kit.rod({0, 0, -0.55f}, {0, 0, 0.5f}, 0.17f, gun_dark, 10);  // the breech and recoil housing
  kit.rod({0, 0, barrel_length - 0.15f}, {0, 0, barrel_length + 0.02f}, 0.12f, gun_dark, 10);
  kit.mirrored([&] { kit.rod({0.12f, 0, 0}, {0.24f, 0, 0}, 0.08f, brass, 8); });  // trunnions
  return kit.finish();
}

MeshPtr shell_mesh() {
  MeshKit kit;
  // A lathe turns about Y, and pitching it by 90 degrees points the nose along +Z, as the barrel
  // does. Starting at -0.2 with a length of 0.42 nearly centres the shell on its origin.
  const auto along = kit.at(Vec3{0}, {90, 0, 0});
  kit.lathe({0, -0.2f, 0}, {{0.09f, 0}, {0.09f, 0.22f}, {0.06f, 0.34f}, {0.01f, 0.42f}}, brass, 8,
            MeshKit::Surface::smooth);
  return kit.finish();
}

MeshPtr splash_ring_mesh() {
  MeshKit kit;
  kit.lathe({0, 0, 0}, {{1.2f, 0}, {1.0f, 0.25f}, {0.6f, 0.1f}}, rgb(0xeef8fb), 12, MeshKit::Surface::smooth);
  return kit.finish();
}

ParticleSettings spray(float size) {
  // A single burst with no steady rate. Speeds scale with size but gravity doesn't, so a spray of
  // size 2 rises four times as high, not twice. At size 1 and without scatter, a drop climbs 7 * 7
  // / (2 * 9.81) = 2.5 and has faded out at 1.2 s, before it falls back.
  return {.rate = 0,
          .burst = 40,
          .duration = 0.1f,
          .lifetime = 1.2f,
          .box = Vec3{0.8f * size, 0, 0.8f * size},
          .velocity = {0, 7 * size, 0},
          .scatter = 2.5f * size,
          .acceleration = {0, -9.81f, 0},
          .start_size = 0.5f * size,
          .end_size = 0.9f * size,
          .start_color = rgb(0xffffff),
          .end_color = rgb(0xd8eef7).with_alpha(0)};
}

}  // namespace

void furnish_shell(Object& shell, float radius) {
  static const MeshPtr mesh = shell_mesh();
  add_mesh(shell, "Model", mesh);
  shell.add<SphereCollider>(radius);
  auto& body = shell.add<Rigidbody>();
  body.mass = 8;
  body.angular_drag = 1;
  // A faint trail, so that the arc can be followed by eye.
  shell.add_child("Trail").add<ParticleSystem>(ParticleSettings{.rate = 40,
                                                                .lifetime = 0.5f,
                                                                .velocity = {0, 0.3f, 0},
                                                                .scatter = 0.1f,
                                                                .start_size = 0.35f,
                                                                .end_size = 0.8f,
                                                                .start_color = rgb(0xf2f2f2).with_alpha(0.7f),
                                                                .end_color = rgb(0xffffff).with_alpha(0)});
}

CannonParts add_cannon(Object& parent, std::string name, Vec3 position) {
  static const MeshPtr pedestal = pedestal_mesh(), carriage = carriage_mesh(), barrel = barrel_mesh();
  Object& root = parent.add_child(std::move(name), position);
  add_mesh(root, "Pedestal", pedestal);
  // 0.62 is the top of the pedestal's profile, so the carriage rests on it.
  Object& turret = add_mesh(root, "Turret", carriage, {0, 0.62f, 0});
  Object& gun = add_mesh(turret, "Barrel", barrel, {0, 0.78f, 0.05f});
  // Lies 0.3 past the barrel's end, which keeps whatever starts here clear of the mesh.
  Object& muzzle = gun.add_child("Muzzle", {0, 0, barrel_length + 0.3f});
  return {root, turret, gun, muzzle};
}

void define_gunnery_effects(float sea_level) {
  static const MeshPtr ring = splash_ring_mesh();
  // The capture copies sea_level, so the lambda can outlive this call; ring is static and needs no
  // capture.
  scene().define_template("ShellSplash", [=](Object& splash) {
    splash.set_position({splash.position().x, sea_level, splash.position().z});
    splash.add<ParticleSystem>(spray(1));
    add_mesh(splash, "Ring", ring);
    add_sound_on_start(splash, sounds::splash(), 200);
    // Longer than 0.1 of burst plus 1.2 of life, so the last drops are gone by then.
    splash.add<game::DeleteOverTime>().deleteAfter = 1.5f;
  });
  define_effect("ShellBlast", {{"", blast(0.6f)}, {"Smoke", smoke(0.5f, 12)}}, sounds::explosion(), 260, 2);
  define_effect("ShipExplosion", {{"", blast(2.2f)}, {"Smoke", smoke(2, 25)}}, sounds::explosion(), 260, 4);
  scene().define_template("MuzzleFlash", [](Object& flash) {
    flash.add<ParticleSystem>(blast(0.25f));
    ParticleSettings puff = smoke(0.35f, 0);
    puff.burst = 14;
    puff.duration = 0.1f;
    flash.add_child("Smoke").add<ParticleSystem>(puff);
    // Set after blast has filled in the settings, to send the flash forward along its own +Z; the
    // smoke child keeps its own velocity.
    flash.get<ParticleSystem>().settings.velocity = {0, 0, 6};
    add_sound_on_start(flash, sounds::cannon_shot(), 300);
    flash.add<game::DeleteOverTime>().deleteAfter = 1.5f;
  });
}

}  // namespace content
