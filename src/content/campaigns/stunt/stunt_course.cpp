#include "content/campaigns/stunt/stunt_course.h"

#include <cmath>

#include "content/art/combat_effects.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/worlds/scene_parts.h"
#include "controllers/car/car_recovery.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/missions/loss_triggers.h"
#include "game/opponents/fire_zone.h"
#include "game/scenery/props.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/stunt_pads.h"

namespace content::stunt_trail {
namespace {

constexpr float rider_mass = 1000;    ///< Kilograms.
constexpr float patched_up = 0.5f;    ///< Of the damage bar, after a wreck.
constexpr float finish_reach = 3.5f;  ///< Metres from the flag.
constexpr float swing_seconds = 2.5f;
constexpr float finish_braking = 2.5f;  ///< Of the speed that is lost each second, as a rate.

/// On the rider's bike: a fall onto the ground throws the rider out of the saddle, until Continue.
class ThrownOnTheGround final : public Behaviour {
 public:
  void on_collision_enter(const Collision& collision) override {
    if (collision.other.tag() == "road") game::state().falling = true;
  }
};

}  // namespace

Object& add_rider(Stage& stage, const Pose& start) {
  Object& bike = stage.add_bike(stage.level, BikeKind::bicycle, palette::red, start);
  bike.set_tag("myCar");
  // The pads' and the jumps' forces are sized for a rider and machine of this weight.
  bike.get<Rigidbody>().mass = rider_mass;
  Stage::add_follow_camera(stage.vehicle_views, bike, driving_depth);
  // There are no roads up here: a rider who rolls over goes back to where the bike last rode freely, unless the
  // level knows a better place on its trail.
  bike.get<controllers::CarRecovery>().choose_place = [](const Pose& last_safe) { return last_safe; };

  // The trails stand over the fields: the Farm's ground is what a fall ends on.
  find("Ground")->set_tag("road");
  auto& fall = bike.add<game::gameover>();
  bike.add<ThrownOnTheGround>();
  fall.controls = stage.controller.controls;
  fall.controls.put(game::gameover::control_slots - 1, spare());

  // Continue puts the rider back in the saddle where the bike last rode freely on the boards.
  stage.controller.object().add<OnMessage>("afterover", [bike = ObjectRef(bike)] {
    game::state().falling = false;
    game::release_body(*bike);
    bike->get<controllers::CarRecovery>().recover();
  });
  return bike;
}

game::damager& add_damage_bar(Stage& stage, Object& bike) {
  Object& corner = ui::add_anchor(stage.hud.playing, {1, 1});
  Object& group = ui::add_group(corner, "Damage", {-ui::margin - 1.5f, -ui::margin - 2 * ui::smallest_button - 1.3f});
  constexpr Vec2 size{2.2f, 0.34f};
  ui::add_sprite(group, "Badge", {-size.x / 2 - 0.35f, 0}, Vec2{0.6f},
                 {.fill = palette::red, .corner = 1, .rim = colors::white, .icon = icons::cycle});
  ui::add_text(group, "YOUR BIKE", {0, 0.42f}, ui::outlined(0.3f));
  auto& bar = ui::add_bar<ClippedSprite>(group, Vec2{0}, size, palette::green);

  define_combat_effects();
  auto& damage = bike.add<game::damager>();
  damage.bar = bar.object();
  damage.bar1 = group;
  damage.man = spare();
  damage.fire = add_fire(bike, {0, 0.8f, 0}, 1);
  damage.fire->set_active(false);
  damage.line = damage.line1 = damage.line2 = spare();
  damage.controls = stage.controller.controls;
  stage.controller.object().add<OnMessage>("afterover", [&damage] { damage.patch_up(patched_up); });
  return damage;
}

void add_flight(Stage& stage, Object& parent, Object& bike) {
  auto& flight = bike.add<game::freez>();
  flight.player = bike;
  Object& camera = parent.add_child("StuntCamera");
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 55;
  camera.add<ui::EachFrame>([&camera, &body = bike.get<Rigidbody>()] {
    const Vec3 along = normalize_or(flat(body.velocity()), body.object().forward());
    camera.set_position(body.object().position() + right_of(along) * 7.f + y_axis * 1.6f - along * 2.5f);
    camera.look_at(body.object().position() + along * 2.5f);
    if (const ObjectRef card = find("BgMission")) card->set_active(false);
  });
  camera.set_active(false);
  flight.camer = camera;

  Object& banner = ui::add_group(ui::add_anchor(stage.hud.playing, {0, 1}), "Airborne", {3, -3.4f});
  TextStyle style = ui::outlined(1);
  style.color = palette::yellow;
  ui::add_text(banner, "AIRBORNE!", Vec2{0}, style);
  banner.set_active(false);
  flight.use = spare_slots(2);
  flight.use.put(0, banner);
  flight.coll = flight.coll1 = flight.coll2 = flight.coll3 = spare();
  // Continue puts the stunt view away with the rest of the flight.
  stage.controller.object().add<OnMessage>("afterover", [&flight] { flight.wait(); });
}

void add_burning(Stage& stage, Object& bike, Object& flames) {
  auto& burning = bike.add<game::fires>();
  burning.fir = {flames, flames};
  burning.controls = stage.controller.controls;
  burning.timer = *find("TimerText");
  // Continue puts the flames out.
  stage.controller.object().add<OnMessage>("afterover", [&burning, flames = ObjectRef(flames)] {
    burning.check = burning.check1 = false;
    flames->set_active(false);
  });
}

Object& add_finish_flag(Stage& stage, Object& bike, const Pose& line, std::vector<Vec3> way,
                        void (game::GameController::*cue)()) {
  Object& flag =
      add_bay(stage.level, line, bike.get<BoxCollider>().size, "", {icons::flag, palette::green, "Ride to the flag"});
  flag.get<game::Goal>().way = std::move(way);
  flag.set_active(true);

  // The finish camera swings round from ahead of the line to the rider's side, and the end of its swing is the
  // level controller's cue.
  Object& finish = add_child_at(stage.level, "Finish", line);
  Object& camera = finish.add_child("Camera", {-5, 2.2f, 7});
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 50;
  camera.add<ui::EachFrame>([&camera, bike = ObjectRef(bike)] { camera.look_at(bike->position() + y_axis * 1.f); });
  using Property = Clip::Property;
  finish.add<Animation>(std::vector{
      share({.name = "Finish",
             .seconds = swing_seconds,
             .tracks = {{"Camera", Property::position, {{0, {-5, 2.2f, 7}}, {swing_seconds, {6, 3.2f, 1}}}, true}},
             .cues = {{swing_seconds, "camer"}}})});
  finish.add<OnMessage>("camer", Action(stage.controller, cue));
  finish.set_active(false);

  auto& body = bike.get<Rigidbody>();
  flag.add<ui::EachFrame>([flag = ObjectRef(flag), bike = ObjectRef(bike), finish = ObjectRef(finish),
                           driving = stage.hud.controls.driving, playing = ObjectRef(stage.hud.playing),
                           map = ObjectRef(stage.hud.map)] {
    if (glm::distance(bike->position(), flag->position()) > finish_reach || game::state().gameover) return;
    flag->set_active(false);
    game::state().b_IsTimeEnable = false;
    game::state().gamewin = true;
    // The finish is a scene of its own, with nothing over it.
    driving->set_local_scale(0);
    game::hud::show(false);
    playing->set_active(false);
    map->set_active(false);
    finish->set_active(true);
    finish->get<Animation>().play("Finish");
  });
  // The rider brakes to a stop past the line.
  finish.add<ui::EachFrame>(
      [&body] { body.set_velocity(body.velocity() * std::exp(-finish_braking * game_clock().delta())); });
  return flag;
}

void add_warnings(Object& goal, Object& bike, const TrailLine& line, std::vector<Warning> warnings,
                  std::optional<Alarm> alarm) {
  auto& target = goal.get<game::Goal>();
  goal.add<ui::EachFrame>([&target, bike = ObjectRef(bike), line, warnings = std::move(warnings),
                           alarm = std::move(alarm), usual = target.hint] {
    const std::optional<float> closing = alarm ? alarm->distance() : std::nullopt;
    if (closing && *closing < alarm->outranks_within) {
      target.hint = alarm->hint;
      return;
    }
    // The next place along the trail: legs that run side by side do not mix up their hints.
    const float here = line.along_nearest(bike->position());
    const Warning* coming = nullptr;
    for (const Warning& warning : warnings) {
      if (warning.along > here && warning.along - here < warning_distance && (!coming || warning.along < coming->along))
        coming = &warning;
    }
    if (coming)
      target.hint = coming->hint;
    else
      target.hint = closing && *closing < alarm->shows_within ? alarm->hint : usual;
  });
}

void set_the_scene(Stage& stage, const Scene& scene) {
  stage.set_weather(scene.weather);
  add_opening(stage, scene.title, scene.text);
}

}  // namespace content::stunt_trail
