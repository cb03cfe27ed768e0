#include "content/campaigns/water/gun_boat.h"

#include "content/art/cannon.h"
#include "content/hud/icons.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/minimap/minimap.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/levers.h"
#include "game/core/game_manager.h"
#include "game/opponents/ship_battles.h"
#include "game/opponents/ship_gunners.h"
#include "game/scenery/cameras.h"

namespace content::water_taxi {
namespace {

using harbour::sea_level;

/// Seconds with no target in the cannon's reach before the helm is the next step.
constexpr float helm_after_seconds = 1.5f;
constexpr float thrown_seconds = 1.2f, sinking_speed = 0.7f, settling_degrees = 9, wreck_depth = 14;

/// The boat's HUD controls, in the slots that the switches scale: the driving controls, two spares, and a stand-in
/// for the throttle lever, which keeps the real one at the size that it is drawn at.
Slots boat_controls(Stage& stage) {
  // Out of sight and out of reach: it only hands its value on.
  Object& hidden = stage.hud.playing.add_child("LeverLinks");
  hidden.set_local_scale(0);
  Object& link = hidden.add_child("LeverLink");
  auto& stand_in = link.add<Slider>(Vec2{0}, link.add_child("Handle"), Vec2{0}, Vec2{0, 1});
  stand_in.on_change.add([&stand_in, lever = stage.hud.controls.throttle_lever] {
    lever->slid->get<Slider>().set_value(stand_in.value());
  });
  return {stage.hud.controls.driving, spare(), spare(), link};
}

/// A shell that the cannon or a steamer fires, with its rules: LevelComplete or EnemyShell.
template <class Rules>
void define_shell(std::string name, float radius, std::string explosion) {
  scene().define_template(std::move(name), [=](Object& shell) {
    furnish_shell(shell, radius);
    auto& rules = shell.add<Rules>();
    rules.Explosion = explosion;
    rules.Splash = "ShellSplash";
    rules.sea_level = sea_level;
  });
}

}  // namespace

// The cannon stands on the foredeck below an anchor that takes the fixed place where the switch puts it back.
GunBoat add_gun_boat(Stage& stage, const Pose& start, std::function<bool()> cannon_is_next) {
  Object& boat = add_player_boat(stage, BoatKind::water_taxi, start);
  Object& camera = *stage.vehicle_views.children().back();
  Object& mount = boat.child("Body/CannonMount");
  Object& anchor = mount.add_child("CannonAnchor", -game::controlshift::mounted_position);
  const CannonParts parts = add_cannon(anchor, "Cannon", game::controlshift::mounted_position);
  auto& cannon = parts.root.add<game::Cannon>();
  cannon.turret = parts.turret;
  cannon.barrel = parts.barrel;
  cannon.muzzle = parts.muzzle;
  cannon.shell = "CannonShell";
  cannon.flash = "MuzzleFlash";
  // Above and behind the gun, looking over its shield and a little down at the sea. It hangs below a pivot that
  // kicks with each shot, placed so that the view's close place, square behind the barrel, is the one that
  // `change` knows.
  Object& kick = parts.turret.add_child("CannonKick", {0, 0.95f, -0.75f});
  kick.add<game::cannaeffect>();
  Object& view = kick.add_child("CannonCamera", {0.5f, 2.25f, -5.25f}, {11, 0, 0});
  view.add<Camera>().depth = bonnet_depth;
  view.set_active(false);

  // The stern's churn, which begins afresh each frame while the boat is steered.
  Object& churn = boat.add_child("Churn", {0, 0.3f, -boat_size(BoatKind::water_taxi).z / 2});
  auto& effect = churn.add<game::BarrelEffect>();
  for (ObjectRef* puff : {&effect.particels, &effect.partic}) {
    Object& emitter = churn.add_child("Foam");
    emitter.add<ParticleSystem>(ParticleSettings{.burst = 5,
                                                 .lifetime = 0.4f,
                                                 .box = {1.2f, 0.1f, 0.3f},
                                                 .velocity = {0, 0.8f, -1},
                                                 .scatter = 0.6f,
                                                 .start_size = 0.5f,
                                                 .end_size = 0.8f,
                                                 .start_color = rgb(0xffffff).with_alpha(0.8f),
                                                 .end_color = rgb(0xffffff).with_alpha(0)});
    *puff = emitter;
  }

  auto& shift = stage.level.add_child("CannonSwitch").add<game::controlshift>();
  shift.truck = boat;
  shift.cam = camera;
  shift.cam1 = view;
  shift.boat = churn;
  shift.boatsaver = spare();
  shift.top1 = spare();
  shift.too2 = parts.root;
  shift.canopoint = mount;
  shift.camer = spare();
  shift.truckcontrol = boat_controls(stage);
  // The helm is the next step once no target has been within the cannon's reach for a moment.
  auto out_of_reach = std::make_shared<float>(0);
  parts.root.add<ui::EachFrame>(
      [&cannon, out_of_reach] { *out_of_reach = cannon.turn_to_nearest() ? 0 : *out_of_reach + game_clock().delta(); });
  const auto helm_is_next = [out_of_reach] { return *out_of_reach > helm_after_seconds; };
  // The switches number the views as the steering modes are numbered, and the helm comes back with arrows; the
  // player gets back the steering that they left it with.
  auto steering = std::make_shared<int>(game::arrow_steering);
  const Action to_cannon = [&shift, steering] {
    *steering = game::state().i;
    shift.toop1();
  };
  const Action to_helm = [&shift, steering] {
    shift.ship1();
    game::state().i = *steering;
  };
  ui::CannonControls controls =
      ui::add_cannon_controls(stage.hud.playing, cannon, to_helm, to_cannon, helm_is_next, std::move(cannon_is_next));
  shift.toopcontrol = controls.keys;
  shift.shipbtn = controls.helm_button;
  shift.toopbtn = controls.cannon_button;
  return {boat, camera, cannon, view, shift, controls, helm_is_next};
}

game::controlshide& add_ship_phases(Stage& stage, Object& ship) {
  auto& phases = stage.controller.object().add<game::controlshide>();
  phases.controls = spare_slots(4);
  phases.ship = ship;
  phases.map = stage.hud.minimap->object();
  phases.fadeImg = stage.hud.fade;
  for (ObjectRef* slot : {&phases.toopcontrols, &phases.shipbtn, &phases.topobtn, &phases.ani, &phases.came,
                          &phases.boatship, &phases.cam1, &phases.cam2, &phases.playerbar})
    *slot = spare();
  phases.ships = spare_slots(1);
  phases.fies = spare_slots(2);
  Object& icon = spare("ShipIcon");
  icon.add<controllers::MapIcon>(icons::boat, palette::orange, 0.5f).set_enabled(false);
  phases.arr = Slots(6, icon);
  phases.playerarr = Slots(1, icon);
  return phases;
}

game::controlshide& add_ship_phases(Stage& stage, const GunBoat& gun, Object& playerbar) {
  auto& phases = add_ship_phases(stage, gun.boat);
  phases.controls = gun.shift.truckcontrol;
  phases.toopcontrols = gun.controls.keys;
  phases.shipbtn = gun.controls.helm_button;
  phases.topobtn = gun.controls.cannon_button;
  phases.playerbar = playerbar;
  return phases;
}

void define_shells() {
  define_gunnery_effects(sea_level);
  // The cannon's are generous: a shell that grazes a ship's side counts.
  define_shell<game::LevelComplete>("CannonShell", 0.9f, "ShipExplosion");
  define_shell<game::EnemyShell>("EnemyShell", 0.6f, "ShellBlast");
}

void sink_when_wrecked(Object& wreck) {
  wreck.add<ui::EachFrame>([&wreck, seconds = 0.f, from = Vec3{0}]() mutable {
    auto& body = wreck.get<Rigidbody>();
    if (seconds == 0 && body.is_kinematic()) return;
    const float before = seconds;
    seconds += game_clock().delta();
    if (seconds < thrown_seconds) return;
    if (before < thrown_seconds) {
      body.set_kinematic(true);
      from = {wreck.position().x, sea_level, wreck.position().z};
    }
    const float sunk = std::min((seconds - thrown_seconds) * sinking_speed, wreck_depth);
    wreck.set_position(from - y_axis * sunk);
    const Vec3 euler = wreck.local_euler();
    wreck.set_local_euler({-std::min(sunk, 1.f) * settling_degrees, euler.y, std::min(sunk, 1.f) * 4});
  });
}

}  // namespace content::water_taxi
