#pragma once

#include "controllers/minimap/minimap.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/levers.h"
#include "engine/ui/sprite.h"
#include "game/core/game_controller.h"
#include "game/opponents/ship_battles.h"
#include "game/vehicles/ship_controls.h"
#include "support/dialog_stand.h"
#include "support/engine_test.h"

namespace game {

/// A boat with a cannon, the two passenger ships and what the level controller needs to show its dialogs, without
/// a world. The controller is switched off, so nothing of a real level start runs.
class ShipLevel : public EngineTest {
 protected:
  static constexpr Vec3 mount{0, 1.5f, 1};

  explicit ShipLevel(int level = 7) {
    state() = GameManager{};
    state().i_CurrentLevel = level;
    for (const char* effect : {"Explosion", "Splash"}) scene().define_template(effect, [](Object&) {});
    Object& play = add_dialog_stand({"LevelCompleteDialog", "GameCompleteDialog", "GameOverDialog"}, 0).object();

    phases = &play.add<controlshide>();
    phases->controls = Slots(4, ObjectRef());
    for (int slot = 0; slot < 4; ++slot) phases->controls.put(slot, part());
    phases->ship = boat();
    Object& map = spawn("Map");
    map.add<controllers::Minimap>(nullptr, Rect{}, controllers::MinimapSettings{});
    phases->map = map;
    for (ObjectRef* one : {&phases->toopcontrols, &phases->shipbtn, &phases->topobtn, &phases->ani, &phases->came,
                           &phases->boatship, &phases->cam1, &phases->cam2, &phases->playerbar}) {
      *one = part();
    }
    phases->ani->set_active(false);
    phases->boatship->set_active(false);
    for (Slots* slots : {&phases->ships, &phases->fies}) *slots = {part(), part()};
    phases->fies.switch_off({0, 1});
    for (int slot = 0; slot < 6; ++slot) phases->arr.put(slot, icon());
    phases->arr.switch_off(SlotSet::range(1, 5));
    phases->playerarr.put(0, icon());
    Object& fade = spawn("Fade");
    fade.add<Image>(Vec2{1}, Look{}).color.a = 0;
    fade.set_active(false);
    phases->fadeImg = fade;
    // The cannon's keys show only at the cannon, which is how the view is told.
    spawn("CannonSwitch").add<controlshift>().toopcontrol = phases->toopcontrols;

    first = &ship("passangership1", "Projectile", {-30, 0, 80});
    second = &ship("passangership2", "Projectile1", {30, 0, 80});
    for (shiphealth* each : {first, second}) {
      each->fires = {part(), part()};
      each->fires.switch_off({0, 1});
      each->one = part();
      each->two = part();
      each->arr = {part(), part()};
      each->enemybar = part();
      each->playerbar = phases->playerbar;
      each->controls = phases->controls;
      each->toop = phases->toopcontrols;
    }
    run_frames(1);
  }

  /// At the helm `i` is the steering mode, 1 to 3; at the cannon it is 2.
  void take_place(bool at_cannon, int steering = 1) {
    state().i = at_cannon ? 2 : steering;
    phases->toopcontrols->set_active(at_cannon);
  }

  Object& boat() {
    if (boat_) return *boat_;
    Object& hull = spawn("Boat");
    hull.add<BoxCollider>(Vec3{2, 1, 5});
    hull.add<Rigidbody>().use_gravity = false;
    boat_ = hull;
    return hull;
  }

  /// A kinematic ship, as a path would sail it.
  shiphealth& ship(std::string name, std::string tag, Vec3 at) {
    Object& hull = spawn(std::move(name), at);
    hull.set_tag(std::move(tag));
    hull.add<BoxCollider>(Vec3{6, 4, 16});
    Rigidbody& body = hull.add<Rigidbody>();
    body.set_kinematic(true);
    body.mass = 400;
    Object& bar = spawn("Bar");
    bar.add<Image>(Vec2{1}, Look{});
    auto& health = hull.add<shiphealth>();
    health.bar = bar;
    return health;
  }

  /// A shell from the cannon, already on its way to a point.
  Object& shell_at(Vec3 target, Vec3 from = mount) {
    Object& shell = spawn("Shell", from);
    shell.add<SphereCollider>(0.4f);
    Rigidbody& body = shell.add<Rigidbody>();
    body.use_gravity = false;
    body.set_velocity(glm::normalize(target - from) * 60.f);
    auto& rules = shell.add<LevelComplete>();
    rules.sea_level = -50;
    rules.Explosion = "Explosion";
    rules.Splash = "Splash";
    return shell;
  }

  /// Runs until the shell has gone, for at most two seconds.
  void fly(Object& shell) {
    const ObjectRef flying = shell;
    for (int frame = 0; frame < 60 && flying; ++frame) run_frames(1);
    ASSERT_FALSE(flying) << "the shell is still flying";
  }

  static ObjectRef part() { return spawn("Part"); }
  static ObjectRef icon() {
    Object& marker = spawn("Marker");
    marker.add<controllers::MapIcon>(char32_t{0}, colors::white, 1.f);
    return marker;
  }

  controlshide* phases = nullptr;
  shiphealth *first = nullptr, *second = nullptr;

 private:
  ObjectRef boat_;
};

}  // namespace game
