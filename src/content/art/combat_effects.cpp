/*
 * Builds the particle settings, templates and attachments that make hits and damage visible. The
 * settings functions return plain ParticleSettings that callers may adjust before use; black_smoke
 * and puff are themselves adjusted copies of smoke. define_effect turns a list of such parts into
 * a scene template with a sound and a limited life, and define_combat_effects registers four of
 * them under fixed names. Fires, tracers and trails are hung on an object that already exists,
 * while define_wreck registers a template that models a car, scorches it and leaves it smoking.
 */
#include "content/art/combat_effects.h"

#include "content/art/mesh_kit.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "game/scenery/props.h"

namespace content {
namespace {

constexpr Color scorch = rgb(0x3b3431);  // multiplies a car's paint into soot and rust

/// Switches its first child on exactly while a bar is below a share.
class BurnsWhileLow final : public Behaviour {
 public:
  // The bar is held by its address, not copied, so each update sees the fill it has at that
  // moment.
  BurnsWhileLow(const Image& bar, float below) : bar_(&bar), below_(below) {}

  // Child 0 has to exist before the first late update, so add_car_fire adds the fire before this
  // behaviour. The comparison is strict: with a share of 0.35, a fill of 0.35 leaves the fire off
  // and 0.34 lights it, and refilling the bar puts it out again.
  void on_late_update() override { object().child(0).set_active(bar_->fill_amount() < below_); }

 private:
  Ref<const Image> bar_;
  float below_;
};

/// Plays its sound once, as its object appears.
class PlayOnStart final : public Behaviour {
 public:
  // Takes the AudioSource from its own object, so one must be there by then; add_sound_on_start
  // adds the two together.
  void on_start() override { object().get<AudioSource>().play(); }
};

// Two rods along Z, the rear one thinner and more orange. The front one ends 0.15 m ahead of the
// origin, so the streak is 3.15 m long in all.
MeshPtr streak_mesh() {
  MeshKit kit;
  // Brightest at the head, trailing 3 m behind it.
  kit.rod({0, 0, -3}, {0, 0, -1.2f}, 0.035f, glowing(rgb(0xffb347)), 5);
  kit.rod({0, 0, -1.2f}, {0, 0, 0.15f}, 0.055f, glowing(rgb(0xfff3c4)), 5);
  return kit.finish();
}

// With a rate of 0 the burst is the whole effect. `size` scales the box, the speeds and the sparks
// themselves, but not their number, their life or the downward pull: size 2 throws 18 sparks at
// twice the speed against the same 12.
ParticleSettings sparks(float size) {
  return {.rate = 0,
          .burst = 18,
          .duration = 0.1f,
          .lifetime = 0.45f,
          .box = Vec3{0.3f * size},
          .velocity = {0, 3 * size, 0},
          .scatter = 7 * size,
          .acceleration = {0, -12, 0},
          .start_size = 0.12f * size,
          .end_size = 0.05f * size,
          .start_color = rgb(0xfff1b0),
          .end_color = rgb(0xff8a2b).with_alpha(0),
          .streak_seconds = 0.04f,
          .additive = true};
}

// Multiplies the tint of each material in place and then descends into the children, so a second
// call on the same object would darken it again. Components other than mesh renderers are passed
// over.
void scorch_all(Object& object) {
  for (const auto& component : object.components()) {
    if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) {
      for (Material& material : renderer->materials) material.tint = material.tint * scorch;
    }
  }
  for (Object* child : object.children()) scorch_all(*child);
}

/// A little smoke, given off at once.
ParticleSettings puff(float size, int count) {
  // A rate of 0 stops the steady stream, and the burst takes its place. Drift, colours and growth
  // are still those of smoke().
  ParticleSettings settings = smoke(size, 0);
  settings.burst = count;
  settings.duration = 0.1f;
  settings.lifetime = 0.85f;
  return settings;
}

}  // namespace

// The count of 50 and the life of 0.8 s do not grow with `size`; a caller that wants a thinner or
// shorter blast overwrites those fields, as define_combat_effects does.
ParticleSettings blast(float size) {
  return {.rate = 0,
          .burst = 50,
          .duration = 0.1f,
          .lifetime = 0.8f,
          .box = Vec3{size},
          .velocity = {0, 2 * size, 0},
          .scatter = 6 * size,
          .start_size = 1.2f * size,
          .end_size = 2.5f * size,
          .start_color = rgb(0xffd35a),
          .end_color = rgb(0xe8453c).with_alpha(0),
          .additive = true};
}

// Each puff lasts 3 s, so a rate of 10 keeps about 30 of them in the air. `size` widens the source
// and the puffs, but leaves the speed of the drift as it is.
ParticleSettings smoke(float size, float rate) {
  return {.rate = rate,
          .lifetime = 3,
          .box = Vec3{size, 0.2f, size},
          .velocity = {0.6f, 2.2f, 0},
          .scatter = 0.5f,
          .start_size = 0.9f * size,
          .end_size = 3 * size,
          .start_color = rgb(0x4a4a50).with_alpha(0.8f),
          .end_color = rgb(0x8a8a90).with_alpha(0)};
}

// Starts from smoke() and replaces only life, drift and colours, so a given `size` covers the same
// area in either kind.
ParticleSettings black_smoke(float size, float rate) {
  ParticleSettings settings = smoke(size, rate);
  settings.lifetime = 3.5f;
  settings.velocity = {0.4f, 2.8f, 0};
  settings.start_color = rgb(0x1c1c20).with_alpha(0.9f);
  settings.end_color = rgb(0x55555c).with_alpha(0);
  return settings;
}

// Flames shrink from 0.9 to 0.3 of `size` where smoke grows. At 30 a second for 0.7 s, about 21
// are alive at once, whatever the size.
ParticleSettings flames(float size) {
  return {.rate = 30,
          .lifetime = 0.7f,
          .box = Vec3{1.2f * size, 0.2f, 1.6f * size},
          .velocity = {0, 2.5f, 0},
          .scatter = 0.6f,
          .start_size = 0.9f * size,
          .end_size = 0.3f * size,
          .start_color = rgb(0xffc640),
          .end_color = rgb(0xe8453c).with_alpha(0),
          .additive = true,
          .world_space = false};
}

void add_sound_on_start(Object& object, const SoundPtr& sound, float range) {
  auto& source = object.add<AudioSource>(sound);
  source.range = range;
  object.add<PlayOnStart>();
}

void define_effect(std::string name, std::vector<EffectPart> parts, const SoundPtr& sound, float range, float seconds) {
  // The lambda owns its parts, sound and numbers, because the scene may run it long after this
  // call has returned.
  scene().define_template(std::move(name), [parts = std::move(parts), sound, range, seconds](Object& effect) {
    // A part without a name puts its particles on the effect's own object; a named one gets a
    // child of that name.
    for (const EffectPart& part : parts) {
      (part.name.empty() ? effect : effect.add_child(part.name)).add<ParticleSystem>(part.settings);
    }
    add_sound_on_start(effect, sound, range);
    effect.add<game::DeleteOverTime>().deleteAfter = seconds;
  });
}

void define_combat_effects() {
  ParticleSettings fireball = blast(1.1f), flash = blast(0.12f);
  fireball.burst = 28;
  flash.burst = 10;
  flash.lifetime = 0.12f;
  // Replaces the upward drift of blast() with a push along +Z. At 8 m/s for 0.12 s a particle gets
  // about 1 m from the muzzle, before scatter.
  flash.velocity = {0, 0, 8};
  flash.world_space = false;
  define_effect("Blast", {{"", blast(0.45f)}, {"Sparks", sparks(1)}, {"Smoke", smoke(0.4f, 10)}}, sounds::explosion(),
                200, 2);
  // One second covers the puff, which is given off within 0.1 s and lives for 0.85 s.
  define_effect("BulletHit", {{"", sparks(0.6f)}, {"Smoke", puff(0.2f, 3)}}, sounds::bump(), 60, 1);
  // Four seconds give the first puffs of black smoke, which live 3.5 s, time to fade out before
  // the effect is deleted.
  define_effect("CarExplosion", {{"", fireball}, {"Sparks", sparks(2)}, {"Smoke", black_smoke(1.2f, 20)}},
                sounds::explosion(), 300, 4);
  define_effect("GunFlash", {{"", flash}, {"Smoke", puff(0.15f, 4)}}, sounds::gun_shot(), 150, 1);
}

// The smoke is a child of the flames, so switching the returned object switches both. It starts 1
// m above them whatever the `size`.
Object& add_fire(Object& parent, Vec3 position, float size) {
  Object& fire = parent.add_child("Fire", position);
  fire.add<ParticleSystem>(flames(size));
  fire.add_child("Smoke", {0, 1, 0}).add<ParticleSystem>(smoke(size, 10));
  fire.set_active(false);
  return fire;
}

// Two objects are needed: the watch stays active to keep reading the bar while the fire below it
// is off. The fire must stay the watch's first child, the one BurnsWhileLow switches. It is the
// fire that is returned, and its active state is set anew at each late update, so a caller's own
// switching does not last.
Object& add_car_fire(Object& car, Vec3 bonnet, const Image& bar, float below) {
  Object& watch = car.add_child("FireWatch", bonnet);
  Object& fire = watch.add_child("Fire");
  fire.add<ParticleSystem>(flames(0.45f));
  fire.add_child("Smoke", {0, 0.6f, 0}).add<ParticleSystem>(black_smoke(0.5f, 9));
  fire.set_active(false);
  watch.add<BurnsWhileLow>(bar, below);
  return fire;
}

void add_tracer(Object& bullet, Color color) {
  // Built at the first call and shared by all tracers. The bullet's colour comes from the
  // material's tint, so one mesh serves every colour.
  static const MeshPtr streak = streak_mesh();
  Object& tracer = bullet.add_child("Tracer");
  auto& renderer = tracer.add<MeshRenderer>(streak, Material{.tint = color, .shading = Shading::unlit});
  renderer.casts_shadow = false;
  bullet.add_child("Glow").add<ParticleSystem>(ParticleSettings{.rate = 60,
                                                                .lifetime = 0.12f,
                                                                .velocity = {0, 0, 0},
                                                                .scatter = 0.05f,
                                                                .start_size = 0.22f,
                                                                .end_size = 0.05f,
                                                                .start_color = color,
                                                                .end_color = color.with_alpha(0),
                                                                .additive = true});
}

// The flame lives in the emitter's own space, so its push of -5 along Z points out of the tail
// whichever way the missile turns.
void add_missile_trail(Object& missile) {
  Object& flame = missile.add_child("Flame", {0, 0, -0.5f});
  flame.add<ParticleSystem>(ParticleSettings{.rate = 50,
                                             .lifetime = 0.18f,
                                             .velocity = {0, 0, -5},
                                             .scatter = 0.3f,
                                             .start_size = 0.45f,
                                             .end_size = 0.1f,
                                             .start_color = rgb(0xfff0a0),
                                             .end_color = rgb(0xff6a2b).with_alpha(0),
                                             .additive = true,
                                             .world_space = false});
  // Hung under the flame so that it starts at the tail too. Its puffs last 1.6 s against the
  // flame's 0.18 s, and grow while the flame shrinks.
  flame.add_child("Trail").add<ParticleSystem>(ParticleSettings{.rate = 45,
                                                                .lifetime = 1.6f,
                                                                .velocity = {0, 0.4f, 0},
                                                                .scatter = 0.25f,
                                                                .start_size = 0.35f,
                                                                .end_size = 1.6f,
                                                                .start_color = rgb(0xe8e8ec).with_alpha(0.8f),
                                                                .end_color = rgb(0xb8b8c0).with_alpha(0)});
}

void define_wreck(std::string name, const VehicleChoice& choice) {
  scene().define_template(std::move(name), [choice](Object& wreck) {
    ParticleSettings burst = blast(1.3f);
    burst.burst = 60;
    // Added before the model so that it is the wreck's first child, where those who replay the
    // burst look for it.
    wreck.add_child("Burst", {0, 1, 0}).add<ParticleSystem>(burst);
    Object& shell = make_vehicle_model(wreck, choice);
    shell.set_name("Shell");
    // Slumped on a burst tyre at the front left, and scorched all over: glass, paint and tyres alike.
    shell.set_local_position({0, -0.12f, 0});
    shell.set_local_euler({3, 0, -5});
    // A model may come without a driver, so the result is tested before use.
    if (const ObjectRef driver = shell.find_child("Body/Driver")) driver->set_active(false);
    // Starts at the shell and not at the wreck, so that only the car is darkened and not the
    // effects beside it.
    scorch_all(shell);
    const Vec3 size = vehicle_size(choice.kind);
    // Placed by the vehicle's own size: one 1.5 m tall and 4 m long smokes from 1.2 m up and 0.8 m
    // ahead of its centre.
    Object& smoking = wreck.add_child("Smoke", {0, size.y * 0.8f, size.z * 0.2f});
    smoking.add<ParticleSystem>(black_smoke(0.7f, 8));
    smoking.add_child("Embers").add<ParticleSystem>(flames(0.3f));
    // No DeleteOverTime is added here, unlike in define_effect, so a wreck stays until something
    // else removes it.
    add_sound_on_start(wreck, sounds::explosion(), 300);
  });
}

}  // namespace content
