#include "content/campaigns/stunt/stunt_course.h"

#include "content/art/combat_effects.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/missions/loss_triggers.h"
#include "game/scenery/route_guide.h"

namespace content::stunt_trail {
namespace {

constexpr float rider_mass = 1000;  ///< Kilograms.
constexpr float patched_up = 0.5f;  ///< Of the damage bar, after a wreck.

}  // namespace

Object& add_rider(Stage& stage, const Pose& start) {
  // The quad bike rides the trails until the bicycle and its pad are ready: light, with handlebars, and on the
  // same controls that the bicycle will use.
  Object& bike = stage.add_vehicle(stage.level, {.kind = VehicleKind::quad_bike, .paint = palette::red}, start);
  bike.set_tag("myCar");
  // The pads' and the jumps' forces are sized for a rider and machine of this weight.
  bike.get<Rigidbody>().mass = rider_mass;
  Stage::add_follow_camera(stage.vehicle_views, bike, driving_depth);

  // The trails stand over the fields: the Farm's ground is what a fall ends on.
  find("Ground")->set_tag("road");
  auto& fall = bike.add<game::gameover>();
  fall.controls = stage.controller.controls;
  fall.controls.put(game::gameover::control_slots - 1, spare());
  return bike;
}

game::damager& add_damage_bar(Stage& stage, Object& bike) {
  Object& corner = ui::add_anchor(stage.hud.playing, {1, 1});
  Object& group = ui::add_group(corner, "Damage", {-ui::margin - 1.5f, -ui::margin - 2 * ui::smallest_button - 1.3f});
  constexpr Vec2 size{2.2f, 0.34f};
  ui::add_sprite(group, "Badge", {-size.x / 2 - 0.35f, 0}, Vec2{0.6f},
                 {.fill = palette::red, .corner = 1, .rim = colors::white, .icon = icons::bike});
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

void add_finish_flag(Stage& stage, Object& bike, const Pose& at, std::vector<Vec3> way) {
  constexpr float arrived = 3.5f;  ///< Metres from the flag.
  Object& flag = add_bay(stage.level, at, vehicle_size(VehicleKind::quad_bike), "",
                         {icons::flag, palette::green, "Ride to the flag"});
  flag.get<game::Goal>().way = std::move(way);
  flag.set_active(true);
  flag.add<ui::EachFrame>([flag = ObjectRef(flag), bike = ObjectRef(bike), win = stage.win_on_arrival()] {
    if (glm::distance(bike->position(), flag->position()) > arrived) return;
    flag->set_active(false);
    win();
  });
}

void set_the_scene(Stage& stage, const Scene& scene) {
  stage.set_weather(scene.weather);
  add_opening(stage, scene.title, scene.text);
}

}  // namespace content::stunt_trail
