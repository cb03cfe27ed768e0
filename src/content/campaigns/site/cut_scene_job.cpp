#include "content/art/mesh_kit.h"
#include "content/art/people.h"
#include "content/art/vehicles/work_machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/site/site_levels.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/sounds/sounds.h"
#include "content/worlds/farm/farm_plan.h"
#include "controllers/camera/follow_camera.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/truck_stops.h"
#include "game/scenery/cameras.h"

namespace content::site {
namespace {

using namespace farm;
using game::GameWin;

/// A level of two stops for the mobile crane. At the first the screen goes dark, the crane's work there is shown from
/// a camera of its own, and the crane is set down again to drive on to the second.
struct CraneJob {
  int level;
  std::string_view title, text;
  Pose start;
  Place first, second;
  Weather weather = Weather::clear_day;
};

const CraneJob jobs[] = {
    {.level = 9,
     .title = "Raise the Roof",
     .text = "Drive the mobile crane to Meadow Farm and unload the new roof trusses for the barn, then take it on "
             "over the river to Brook Farm.",
     .start = lane({200, 150}, south),
     .first = meadow_farm,
     .second = brook_farm},
};

/// Where GameWin sets the vehicle down after the cut-scene, within its parent: the anchor lifts it to the ground.
constexpr float set_down_height = GameWin::freed_height;
/// So that the wheels settle onto the ground rather than start inside it. Metres.
constexpr float set_down_drop = 0.15f;

/// The `stops` slots of GameWin that this level fills.
enum StopSlot { cut_scene_slot = 22, second_stop_slot = 23, drive_on_slot = 24 };

constexpr Color timber = palette::wood, strap = palette::orange;
/// Metres: the length of a truss, the depth of one in a bundle, and of the bearers that a stack lies on.
constexpr float truss_span = 4.2f, truss_layer = 0.13f, bearer_height = 0.12f;

/// A flat bundle of roof trusses, as they lie on a truck: each a triangle with its king post and struts, along Z.
MeshPtr truss_bundle(int trusses) {
  constexpr float rise = 1.2f, timber_size = 0.055f;
  MeshKit kit;
  for (int i = 0; i < trusses; ++i) {
    // Every other one sits a little askew, as stacked timber does.
    const float y = truss_layer * (float(i) + 0.5f), askew = i % 2 ? -0.05f : 0;
    const Vec3 left{askew, y, -truss_span / 2}, right{askew, y, truss_span / 2}, ridge{askew + rise, y, 0};
    const Vec3 foot{askew, y, 0};
    const Paint paint{i % 2 ? timber : timber.shaded(0.9f)};
    kit.rod(left, right, timber_size, paint, 4);
    kit.rod(left, ridge, timber_size, paint, 4);
    kit.rod(ridge, right, timber_size, paint, 4);
    kit.rod(ridge, foot, timber_size * 0.8f, paint, 4);
    for (const float side : {-1.f, 1.f}) {
      kit.rod(foot, {askew + rise / 2, y, side * truss_span / 4}, timber_size * 0.7f, paint, 4);
    }
  }
  const float height = truss_layer * float(trusses);
  for (const float z : {-truss_span / 4, truss_span / 4}) {
    kit.box({rise * 0.2f, height / 2, z}, {0.12f, height + 0.04f, 0.1f}, strap);
  }
  return kit.finish();
}

/// Two timber bearers for a stack of trusses to lie on.
MeshPtr bearers() {
  MeshKit kit;
  for (const float z : {-truss_span / 3, truss_span / 3}) {
    kit.box({0.5f, bearer_height / 2, z}, {1.8f, bearer_height, 0.16f}, timber.shaded(0.7f));
  }
  return kit.finish();
}

/// The sling from the hook down to the load, a metre long; scaled along Y to its length.
MeshPtr sling() {
  MeshKit kit;
  kit.rod(Vec3{0}, {0, -1, 0}, 0.025f, palette::charcoal, 4);
  return kit.finish();
}

/// How the crane of the cut-scene moves the load: degrees of its jib and heights of the load below the hook, in
/// metres, at the truck, on the swing and at the stack.
struct Lift {
  float pick_slew, drop_slew;
  float on_truck, clear, on_stack;
  float turn_at_pick, turn_at_drop;  ///< Of the load below the hook, to lie along the truck and then the stack.
};

/// Five seconds, which is how long GameWin shows the cut-scene at this level.
ClipPtr lift_clip(const Lift& lift) {
  using Property = Clip::Property;
  using Key = Clip::Key;
  constexpr float seconds = 5;
  const std::string jib = "Crane/Body/Jib anchor/Jib", hook = jib + "/Upright/Hook";
  const std::vector<Key> load_keys{{0, {0, lift.on_truck, 0}},    {0.6f, {0, lift.on_truck, 0}},
                                   {1.5f, {0, lift.clear, 0}},    {3.6f, {0, lift.clear, 0}},
                                   {4.6f, {0, lift.on_stack, 0}}, {seconds, {0, lift.on_stack, 0}}};
  // The sling reaches down to the load.
  std::vector<Key> sling_keys;
  for (const Key& key : load_keys) sling_keys.push_back({key.time, {1, -key.value.y, 1}});
  return share({.name = "Lift",
                .seconds = seconds,
                .tracks = {{jib,
                            Property::euler,
                            {{0, {lift.pick_slew, 0, 0}},
                             {1.4f, {lift.pick_slew, 0, 0}},
                             {3.7f, {lift.drop_slew, 0, 0}},
                             {seconds, {lift.drop_slew, 0, 0}}},
                            true},
                           {hook + "/Load", Property::position, load_keys, true},
                           {hook + "/Sling", Property::scale, sling_keys, true},
                           {hook + "/Load",
                            Property::euler,
                            {{0, {0, lift.turn_at_pick, 0}},
                             {1.4f, {0, lift.turn_at_pick, 0}},
                             {3.9f, {0, lift.turn_at_drop, 0}},
                             {seconds, {0, lift.turn_at_drop, 0}}},
                            true}}});
}

/// The truck with the trusses waits in the yard at the stop, by the stack where they go. The cut-scene shows a crane
/// like the player's, pulled in off the lane, lifting them across, watched by a camera that sweeps slowly round it.
struct TrussLift {
  Object& cut_scene;  ///< Switched off until GameWin shows it.
  Object& delivered;  ///< On the stack, switched off until the cut-scene is over.
};

TrussLift add_truss_lift(Object& parent, const Place& stop) {
  Object& set = add_child_at(parent, "TrussLift", stop);
  set.set_active(false);
  Object& yard = add_child_at(parent, "TrussYard", stop);

  // The crane works over the yard on the right of the lane.
  constexpr float crane_heading = 45;
  Object& crane = make_vehicle_model(set, {.kind = VehicleKind::crane, .paint = palette::yellow});
  crane.set_name("Crane");
  crane.set_local_position({5, 0, 12});
  crane.set_local_euler({0, crane_heading, 0});
  Object& jib = add_crane_jib(crane);
  Object& hook = jib.child("Upright/Hook");
  hook.add_child("Sling").add<MeshRenderer>(sling());
  hook.add_child("Load").add<MeshRenderer>(truss_bundle(4));
  auto& engine = crane.add<AudioSource>(sounds::car_engine());
  engine.loop = true;
  engine.pitch = 0.7f;
  engine.volume = 0.6f;
  engine.range = 60;

  // Where the hook hangs when the jib has swung so far, in the set's space.
  const auto hook_at = [&](float slew) {
    jib.set_local_euler({slew, 0, 0});
    return set.to_local(hook.position());
  };
  constexpr float pick_slew = 75, drop_slew = -45;
  const Vec3 pick = hook_at(pick_slew), drop = hook_at(drop_slew);
  jib.set_local_euler({pick_slew, 0, 0});
  const float hook_height = hook.position().y - set.position().y;

  // The truck stands with its bed under the hook, alongside the crane; the stack lies across the swing.
  constexpr float bed_height = 1.05f, bed_centre = -1.3f;
  constexpr float truck_heading = crane_heading, stack_heading = crane_heading + drop_slew;
  constexpr int stacked = 3;
  const Pose truck_pose = Pose{{pick.x, 0, pick.z}, truck_heading}.moved({0, 0, -bed_centre});
  Object& truck = make_vehicle_model(yard, {.kind = VehicleKind::pickup, .paint = palette::blue});
  truck.set_local_position(truck_pose.position);
  truck.set_local_euler({0, truck_pose.heading, 0});
  Object& waiting = add_child_at(yard, "Waiting", {{pick.x, bed_height, pick.z}, truck_heading});
  waiting.add<MeshRenderer>(truss_bundle(4));
  Object& stack = yard.add_child("Stack", {drop.x, 0, drop.z}, {0, stack_heading, 0});
  stack.add<MeshRenderer>(bearers());
  stack.add_child("Trusses", y_axis * bearer_height).add<MeshRenderer>(truss_bundle(stacked));
  Object& delivered = stack.add_child("Delivered", y_axis * (bearer_height + truss_layer * stacked));
  delivered.add<MeshRenderer>(truss_bundle(4));
  delivered.set_active(false);
  make_person(yard.add_child("Banksman", stack.position() + Vec3{2.2f, 0, -1.6f}, {0, -60, 0}), PersonLook::adult(3));

  set.add<Animation>(std::vector{lift_clip({
      .pick_slew = pick_slew,
      .drop_slew = drop_slew,
      .on_truck = bed_height - hook_height,
      .clear = -1.1f,
      .on_stack = bearer_height + truss_layer * stacked - hook_height,
      .turn_at_pick = truck_heading - crane_heading - pick_slew,
      .turn_at_drop = stack_heading - crane_heading - drop_slew,
  })});
  // The crane's hook takes the bundle from here on.
  set.add<OnStart>([&set, &engine, &waiting] {
    waiting.set_active(false);
    set.get<Animation>().play();
    engine.play();
  });

  Object& camera = set.add_child("Camera", {-6, 7, 6});
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 50;
  Object& focus = set.add_child("Focus", {(pick.x + drop.x) / 2 + 1.5f, 2, (pick.z + drop.z) / 2});
  camera.look_at(focus.position());
  auto& sweep = camera.add<game::lookat>();
  sweep.target = focus;
  sweep.speed = 1.4f;
  return {set, delivered};
}

void build_level(Stage& stage, int level) {
  const CraneJob& job = *game::row_for_level(jobs, level);

  // GameWin puts the crane at a fixed height after the cut-scene; the anchor makes that the ground at the first stop.
  const Vec3 first = job.first.position;
  Object& anchor = stage.level.add_child(
      "CraneAnchor", y_axis * (ground_height({first.x, first.z}) - set_down_height + set_down_drop));
  Object& crane = stage.add_vehicle(stage.level, {.kind = VehicleKind::crane, .paint = palette::yellow}, job.start);
  crane.set_name("MobileCrane");
  crane.set_parent(anchor, Space::world);
  add_crane_jib(crane);
  crane.get<controllers::CameraSubject>().framing = works_framing(VehicleKind::crane);
  Stage::add_follow_camera(stage.vehicle_views, crane, driving_depth);

  auto& run = crane.add<GameWin>();
  run.fadeImg = stage.hud.fade;
  for (Slots* slots : {&run.controls, &run.stops, &run.anima, &run.chart, &run.camers}) *slots = spare_slots(30);
  for (ObjectRef* object : {&run.man, &run.carcamer, &run.liftcontrol}) *object = spare();
  // Slots 0-3 come back at a size of their own; the driving controls come back with the drive on.
  run.controls.put(4, stage.hud.controls.driving);
  run.map = stage.hud.map;
  Object& ticking = stage.level.add_child("Ticking");
  ticking.add<AudioSource>(sounds::tick());
  run.timer = ticking;

  // GameWin knows the stops of this level by these names.
  const Vec3 size = vehicle_size(VehicleKind::crane);
  Object& first_stop = add_bay(stage.level, job.first, size, "MissionCollider",
                               {icons::works, palette::orange, formatted("Drive to {}", job.first.name)});
  first_stop.set_name("9complete");
  first_stop.set_active(true);
  Object& second_stop = add_bay(stage.level, job.second, size, "MissionCollider",
                                {icons::flag, palette::blue, formatted("Drive on to {}", job.second.name)});
  second_stop.set_name("91complete");
  run.stops.put(second_stop_slot, second_stop);
  const TrussLift lift = add_truss_lift(stage.level, job.first);
  run.stops.put(cut_scene_slot, lift.cut_scene);
  Object& drive_on = stage.level.add_child("DriveOn");
  drive_on.set_active(false);
  drive_on.add<OnStart>([driving = stage.hud.controls.driving, &delivered = lift.delivered] {
    driving->set_local_scale(1);
    delivered.set_active(true);
  });
  run.stops.put(drive_on_slot, drive_on);

  // Once the first stop has taken the crane (its once-flag is check2) and the screen has cleared again, the
  // cut-scene plays.
  Object& cue = stage.level.add_child("CutSceneCue");
  cue.add<ui::EachFrame>([&cue, &first_stop, run = Ref(run), fade = ObjectRef(stage.hud.fade), dark = false]() mutable {
    if (!run->check2) return;
    first_stop.set_active(false);
    dark = dark || fade->active();
    if (!dark || fade->active()) return;
    cue.set_active(false);
    run->animation();
  });

  add_route_supplies(stage, crane, stage.route_through({job.start, job.first}));
  add_route_supplies(stage, crane, stage.route_through({job.first, job.second}));
  stage.set_weather(job.weather);
  add_opening(stage, job.title, job.text);
}

}  // namespace

std::vector<SiteLevel> cut_scene_levels() {
  std::vector<SiteLevel> levels;
  for (const CraneJob& job : jobs) levels.push_back({{job.level, job.title, job.first}, build_level});
  return levels;
}

}  // namespace content::site
