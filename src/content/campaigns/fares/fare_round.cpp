/*
 * Turns one FareRound into a playable rickshaw level. The spots form a chain: build switches on
 * just the first and hands each later one to the spot before it as its next_spot. The level's step
 * at a spot decides whether it refuels, picks up or drops off, and so which signpost, figures and
 * camera it gets. A fuel station stands beside the chain, wired to the same rickshaw and gauge but
 * with a waiting bar of its own. What moves during play is driven by per-frame callbacks that read
 * the state of the spot or of the path follower.
 */
#include "content/campaigns/fares/fare_round.h"

#include "content/art/people.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/worlds/road_meshes.h"
#include "content/worlds/town/town_plan.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/parking_spots.h"

namespace content {
namespace {

using controllers::PathFollower;
using game::checkDistance;
using game::checkDistance1;
using game::FareStep;
using game::ParkingSpot;

// Both are in the spot's own space; add_figure turns them into world positions.
constexpr Vec3 seat{0.25f, 0.25f, -0.55f}, doorstep{1.2f, 0, -0.3f};

/// Arrows on the ground that show which way to face, and turn red while the rickshaw is close but crooked.
void add_heading_arrows(Object& marker, ParkingSpot& spot) {
  MeshKit kit;
  // A chevron's tip at x = 0 lies 0.7 further along +z than its outer edge (z + 0.45 against z -
  // 0.25), so it points along +z. The kit draws one half and mirrors the other.
  for (const float z : {-1.6f, -0.3f, 1.f, 2.3f}) {
    kit.mirrored([&] {
      kit.face({{0, 0, z}, {0, 0, z + 0.45f}, {0.95f, 0, z - 0.25f}, {0.95f, 0, z - 0.7f}}, colors::white);
    });
  }
  auto& arrows = marker.add_child("HeadingArrows", y_axis * 0.1f)
                     .add<MeshRenderer>(kit.finish(), Material{.shading = Shading::unlit});
  arrows.casts_shadow = false;
  // The marker must already have its pulse outline, so add_bay or add_bay_outline has to run
  // before this function.
  auto& outline = marker.child("PulseAnchor/Pulse").get<MeshRenderer>();
  game::Goal* goal = marker.try_get<game::Goal>();
  // The usual hint and tint are copied here, once, so that they can be put back. A hint that other
  // code gives the goal later is overwritten on the next frame.
  marker.add<ui::EachFrame>([&arrows, &outline, &spot, goal, hint = goal ? goal->hint : "",
                             usual = outline.material().tint] {
    // Crooked counts only within the nearby distance, so a rickshaw that is still far off at an
    // odd angle sees the usual colours.
    const bool is_close = spot.zDist < ParkingSpot::nearby, is_crooked = is_close && !spot.is_lined_up();
    arrows.material().tint = is_crooked ? palette::red : colors::white;
    outline.material().tint = is_crooked ? palette::red : usual;
    if (goal)
      goal->hint = is_crooked ? "Crooked! Line up with the arrows" : is_close ? "Stop in the middle of the spot" : hint;
  });
}

/// Someone who walks their path with their default clip, once both are started.
Object& add_figure(Object& spot, int look, std::vector<Vec3> local_path, float speed, bool vanishes) {
  Object& person = make_person(spot, PersonLook::adult(look));
  // Still a local position: the loop below converts the path to world space in place, so this has
  // to come first. The path needs at least one point.
  person.set_local_position(local_path.front());
  person.set_local_euler({0, -120, 0});
  Animation& animation = person.get<Animation>();
  // Moves the walk clip to the front, where the default clip is taken from, and keeps the order of
  // the others.
  std::stable_partition(animation.clips.begin(), animation.clips.end(),
                        [](const ClipPtr& clip) { return clip->name == "Walk"; });
  animation.play("Wave");

  // The path is fixed in the world from here on, so moving the spot afterwards would not move it.
  for (Vec3& point : local_path) point = spot.to_world(point);
  auto& follower =
      person.add<PathFollower>(std::move(local_path), controllers::PathSettings{.speed = speed, .heading_span = 0.4f});
  follower.set_enabled(false);
  // A boarder shows until the path is finished, at the seat. A leaver is hidden until the follower
  // is enabled and must keep it enabled to stay in sight. Scale hides the figure while its object
  // stays active.
  person.add<ui::EachFrame>([&person, &follower, &animation, vanishes] {
    // Whoever is in the rickshaw is out of sight.
    const bool is_aboard = vanishes ? follower.has_finished() : !follower.enabled();
    person.set_local_scale(is_aboard ? 0 : 1);
    if (follower.has_finished()) animation.play("Wave");
  });
  return person;
}

Object& add_boarder(Object& spot, int look, int place_in_queue) {
  // The queue stretches back and inwards: place 0 waits at x 3.4, z -4.5 and place 1 at x 2.85, z
  // -5.7. From there they share one path to the seat.
  const Vec3 waiting{3.4f - 0.55f * float(place_in_queue), pavement_level, -4.5f - 1.2f * float(place_in_queue)};
  return add_figure(spot, look, {waiting, {2.2f, pavement_level, -0.6f}, doorstep, seat}, 1.3f, true);
}

Object& add_leaver(Object& spot, int look, int turn) {
  // Spreads the leavers out: turn 0 ends near x 2.6, z 1.2 and turn 1 near x 2.95, z -0.3.
  const Vec3 away{2.6f + 0.35f * float(turn), pavement_level, 1.2f - 1.5f * float(turn)};
  const Vec3 inside = seat - x_axis * 0.3f * float(turn);
  // The short last leg turns the figure round before it stops. Speed falls with the turn, 1.5 and
  // then 1.32, and would drop below zero at turn 9.
  return add_figure(spot, look,
                    {inside, doorstep, {2.2f, pavement_level, -0.3f}, away, away - x_axis * 0.2f + z_axis * 0.3f},
                    1.5f - 0.18f * float(turn), false);
}

// The camera keeps a reference to the test, which therefore has to live as long as the spot's
// children.
void add_scene_camera(Object& spot, const checkDistance& test) {
  Object& camera = ui::add_shown_while(spot, "SpotCamera", [&test] { return test.is_completed(); });
  camera.set_local_position({2.3f, 2.1f, 5.6f});
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 45;
  auto& pan = camera.add<game::lookat>();
  pan.target = spot.add_child("Focus", {1.2f, 1.05f, -0.8f});
  pan.speed = 0.22f;
}

/// Builds a round spot by spot, keeping count of who is aboard.
class RoundBuilder {
 public:
  // Members are initialised in the order of their declaration: the gauge needs the rickshaw, and
  // next_to_board_ needs next_to_leave_. At level 5 with two aboard, looks 20 and 21 belong to
  // those already seated and boarders start at 22.
  RoundBuilder(Stage& stage, const FareRound& round)
      : stage_(stage),
        round_(round),
        rickshaw_(
            stage.add_vehicle(stage.level, {.kind = VehicleKind::rickshaw, .paint = palette::yellow}, round.start)),
        gauge_(add_fuel(stage, stage.level, rickshaw_, {town::elm_pump, town::depot_pump}, round.fuel)),
        bar_(stage.hud.add_waiting_bar<ClippedSprite>(icons::parking, "Hold it there", palette::green)),
        next_to_leave_(round.level * 4),
        next_to_board_(next_to_leave_ + round.already_aboard) {}

  void build() {
    Stage::add_follow_camera(stage_.vehicle_views, rickshaw_, driving_depth);
    checkDistance1& station = add_station();
    checkDistance* previous = nullptr;
    int count = 0;
    for (const Place& place : round_.spots) {
      // Steps are numbered from 1, hence the increment before the call. A spot without a step
      // stops the build with an error that names the place.
      const FareStep* step = checkDistance::step_at(round_.level, ++count);
      if (!step) throw_missing(formatted("a step for the spot at {}", place.name));
      checkDistance& spot = add_spot(place, *step);
      spot.object().set_active(!previous);
      if (previous) previous->points.put(checkDistance::next_spot, spot.object());
      // For rounds that open at the station pump: the start of the second spot calls fuelfill on
      // the station. The exact comparison holds because the table uses the same constant.
      if (count == 2 && round_.spots.front().position == town::station_pump.position) {
        spot.object().add<OnStart>(Action{station, &checkDistance1::fuelfill});
      }
      previous = &spot;
    }

    std::vector<Pose> places{round_.start};
    places.insert(places.end(), round_.spots.begin(), round_.spots.end());
    add_route_supplies(stage_, rickshaw_, stage_.route_through(places));
    stage_.set_weather(round_.weather);
    add_opening(stage_, round_.title, round_.text);
  }

 private:
  // Fills every control slot with a spare before putting the real pedals in, so slots that are put
  // in separately must be set after this call.
  void wire(ParkingSpot& spot, const WaitingBar& bar) const {
    spot.player = rickshaw_;
    spot.bar = bar.panel;
    spot.filling = bar.filling;
    spot.fuelfilling = gauge_;
    spot.map = stage_.hud.map;
    spot.controls = spare_slots(ParkingSpot::control_slots);
    spot.controls.put(ParkingSpot::throttle, stage_.hud.controls.driving);
  }

  checkDistance& add_spot(const Place& place, const FareStep& step) {
    Object& object = add_child_at(stage_.level, "Spot", place);
    auto& spot = object.add<checkDistance>();
    wire(spot, bar_);
    // A waiting step that wins is no pick-up: it falls through to the drop-off sign and gets the
    // flag.
    const bool refuels = step.kind == FareStep::Kind::refuel,
               boards = step.kind == FareStep::Kind::waiting && !step.wins;
    const Signpost signpost =
        refuels ? Signpost{icons::fuel, palette::orange, formatted("Refuel at the {}", place.name)}
        : boards
            ? Signpost{icons::person, palette::green, formatted("Pick up at {}", place.name)}
            : Signpost{step.wins ? icons::flag : icons::person, palette::blue, formatted("Drop off at {}", place.name)};
    Object& marker = add_bay(object, {}, vehicle_size(VehicleKind::rickshaw), "", signpost);
    // The marker itself stays on; whether it can be seen depends on the spot above it, which build
    // switches.
    marker.set_active(true);
    add_heading_arrows(marker, spot);
    spot.points = {marker};

    // Refuelling involves no passengers, so it returns before the figures and the scene camera are
    // added.
    if (refuels) {
      spot.anim = {add_refuelling_scene(rickshaw_), spare()};
      return spot;
    }
    // The queue place restarts at each spot, while the look counters run on through the round. At
    // level 1 both start at 4, so the first to board and the first to leave look the same.
    for (int i = 0; i < step.figures; ++i) {
      spot.anim.append(boards ? add_boarder(object, next_to_board_++, i) : add_leaver(object, next_to_leave_++, i));
    }
    add_scene_camera(object, spot);
    return spot;
  }

  checkDistance1& add_station() const {
    constexpr int price = checkDistance1::price;
    Object& object = add_child_at(stage_.level, "FuelStation", town::station_pump);
    auto& station = object.add<checkDistance1>();
    wire(station, stage_.hud.add_waiting_bar<ClippedSprite>(icons::fuel, formatted("Full service: {} coins", price),
                                                            palette::orange));
    // Has to follow wire, which replaces the whole set of controls.
    station.controls.put(ParkingSpot::out_of_money_panel,
                         stage_.hud.add_notice("StationRefusal", icons::coin, palette::red,
                                               formatted("Not enough coins. The station charges {}.", price)));
    Object& marking = object.add_child("Marking");
    add_bay_outline(marking, {2.7f, 6.3f}, palette::orange);
    add_heading_arrows(marking, station);
    marking.add<controllers::MapIcon>(icons::fuel, palette::orange, 0.5f);
    // The second slot holds the marking here, where a refuelling spot has a spare.
    station.anim = {add_refuelling_scene(rickshaw_), marking};
    return station;
  }

  Stage& stage_;
  const FareRound& round_;
  Object &rickshaw_, &gauge_;
  WaitingBar bar_;
  /// Looks of passengers, who leave in the order in which they came.
  int next_to_leave_, next_to_board_;
};

}  // namespace

// The builder is a temporary: the callbacks it leaves behind refer to scene objects, not to it.
void build(Stage& stage, const FareRound& round) { RoundBuilder(stage, round).build(); }

}  // namespace content
