/*
 * Lays out a passenger route on the stage: a bus that can park, one bay for each stop, and the
 * people, cameras, badges and notices that the stops call for. The route gives the places and
 * `Parkingnew::step_at` says what happens at each, so the two are walked side by side, one step
 * per place. `build` makes a whole level this way, while `add_bus_service` can also start from a
 * later step under another parent. The slots of `Parkingnew` get spares first and real objects
 * afterwards, and that order has to stay.
 */
#include "content/campaigns/bus/bus_route.h"

#include "content/campaigns/bus/passengers.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "game/scenery/text_effects.h"

namespace content {
namespace {

using game::BusStopStep;
using game::Parkingnew;
using Kind = BusStopStep::Kind;

// The order of the tests decides the wording: a refuelling stop with no next stop still reads
// "Fill up at the ...", and "Last stop" is reached only when nobody boards and no tank is filled.
// What remains is a drop-off.
Signpost signpost_of(const BusStopStep& step, std::string_view place) {
  if (step.boards()) return {icons::people, palette::green, formatted("Pick up at {}", place)};
  if (step.kind == Kind::refuel) return {icons::fuel, palette::orange, formatted("Fill up at the {}", place)};
  if (step.next_stop == BusStopStep::none) return {icons::flag, palette::pink, formatted("Last stop: {}", place)};
  return {icons::people, palette::blue, formatted("Drop off at {}", place)};
}

// Both buttons run the same action and differ only in look and wording. They hang under one offer,
// which goes into a slot of `parking`, and each also checks for itself whether its kind of stop is
// the current one.
void add_door_button(Stage& stage, Parkingnew& parking) {
  Object& offer = stage.hud.actions.add_child("DoorOffer");
  parking.control.put(Parkingnew::offered_at_stop, offer);
  // Looks the step up at each call, because the count moves on during play. It needs a step for
  // the current count, so the conditions below ask `awaits_doors()` first.
  const auto refuels = [] {
    return Parkingnew::step_at(game::current_level(), game::state().count)->kind == Kind::refuel;
  };
  const Action open{parking, &Parkingnew::Animations};
  Hud::add_action_button(
      ui::add_shown_while(offer, "AtStop", [&parking, refuels] { return parking.awaits_doors() && !refuels(); }),
      "DoorBtn", icons::door, "Doors", "Open the doors", open);
  Hud::add_action_button(
      ui::add_shown_while(offer, "AtPump", [&parking, refuels] { return parking.awaits_doors() && refuels(); }),
      "FillBtn", icons::fuel, "Fill up", "Fill the tank", open);
  parking.object().add<ui::EachFrame>([&parking, was_open = false]() mutable {
    if (std::exchange(was_open, parking.doors_are_open()) != was_open) set_door_open(parking.object(), was_open);
  });
}

/// A notice that says how the story goes on.
Object& add_story_picture(Stage& stage, const BusStopStep& step, std::string_view next_place) {
  const bool refuelled = step.kind == Kind::refuel;
  Object& notice = stage.hud.add_notice("StoryPicture", refuelled ? icons::fuel : icons::home, palette::teal,
                                        refuelled ? formatted("Tank full! Passengers are waiting at {}.", next_place)
                                                  : formatted("Everyone is there. Back to the {}!", next_place));
  Sprite& card = notice.get<Sprite>();
  // The card's present look is filed under the picture number of the step, so that number must not
  // be `none`; the caller checks this.
  card.frames[step.story_picture] = card.look;
  return notice;
}

/// Fills the slots that a step names with the people, camera and badges of its stop.
void cast_step(Stage& stage, Object& parent, Parkingnew& parking, const BusRoute& route, const BusStopStep& step,
               const Place& place) {
  Object& bus = parking.object();
  // The members take this look number and the next two. At level 2, first drop slot 1 gives 2 * 5
  // + 1 * 3 = 13, so looks 13 to 15, and slot 2 gives 16 to 18, with no overlap. A step without
  // drops counts from the level alone.
  const Party party{.first_look = step.level * 5 + (step.drops.empty() ? 0 : step.drops.first() * 3),
                    .children = route.carries_children};
  // A boarding step must name a figure, a camera and a drop slot. The other kinds use only a
  // figure slot, and a drop-off without figures adds nobody.
  if (step.boards()) {
    const Boarding boarding = add_boarding(parent, bus, place, party);
    parking.passanger.put(step.figures.first(), boarding.group);
    parking.cam.put(step.camera, boarding.camera);
    parking.drops.put(step.drops.first(), stage.hud.add_badge(icons::people, palette::green));
  } else if (step.kind == Kind::refuel) {
    Object& scene = add_refuelling_scene(bus);
    scene.add<OnStart>([&scene] { scene.get<Animation>().play(); });
    parking.passanger.put(step.figures.first(), scene);
  } else if (!step.figures.empty()) {
    parking.passanger.put(step.figures.first(), add_alighting(parent, bus, party));
  }
}

}  // namespace

// A bus number of 0 or less counts as 1.
VehicleChoice players_bus() { return VehicleChoice::bus(std::max(1, game::state().bus_Number)); }

// Each `spare_slots` result replaces a whole set of slots, so anything put there earlier would be
// lost. Callers therefore put their own objects in after this returns.
Parkingnew& add_parking(Stage& stage, Object& vehicle, std::string waiting_text) {
  auto& parking = vehicle.add<Parkingnew>();
  const WaitingBar bar = stage.hud.add_waiting_bar<Image>(icons::parking, std::move(waiting_text), palette::green);
  parking.bar = bar.panel;
  parking.fillingbar = bar.filling;
  parking.fadeImg = stage.hud.fade;
  parking.control = spare_slots(Parkingnew::control_slots);
  parking.control.put(Parkingnew::throttle, stage.hud.controls.driving);
  parking.passanger = spare_slots(Parkingnew::passenger_slots);
  parking.drops = spare_slots(Parkingnew::drop_slots);
  parking.cam = spare_slots(Parkingnew::camera_slots);
  parking.stops = spare_slots(Parkingnew::stop_slots);
  return parking;
}

// Needs at least one stop, and a step in the table for every one of them; a missing step throws.
// The bays are linked through the slots of the steps, except the first, which no step leads to and
// which is handed back for the caller to switch on.
BusService add_bus_service(Stage& stage, Object& parent, const BusRoute& route, int first_count) {
  Object& bus = stage.add_vehicle(parent, players_bus(), route.start);
  Parkingnew& parking = add_parking(stage, bus, "Wait at the stop");
  add_door_button(stage, parking);

  std::vector<Object*> bays;
  const BusStopStep* previous = nullptr;
  for (const Place& place : route.stops) {
    // `bays` still holds only the earlier stops here: with `first_count` 4, the third place asks
    // for step 4 + 2 = 6.
    const BusStopStep* step = Parkingnew::step_at(route.level, first_count + int(bays.size()));
    if (!step) throw_missing(formatted("a step for the stop at {}", place.name));
    bays.push_back(&add_bay(parent, place, vehicle_size(VehicleKind::bus), "Parking", signpost_of(*step, place.name)));
    cast_step(stage, parent, parking, route, *step, place);
    // The slot number belongs to the step before, but the bay that fills it exists only now, so
    // each link is made one round late.
    if (previous) parking.stops.put(previous->next_stop, bays.back());
    // The notice also belongs to the step before and names the place that comes next. The last
    // step gets none, having no next place.
    if (previous && previous->story_picture != BusStopStep::none) {
      parking.drops.put(Parkingnew::story_picture, add_story_picture(stage, *previous, place.name));
    }
    previous = step;
  }

  // A pump that is a stop of the route serves as that alone.
  std::vector<Place> pumps = stage.plan.pumps;
  // Only the first stop is compared, and its position has to be exactly that of the pump.
  std::erase_if(pumps, [&](const Place& pump) { return pump.position == route.stops.front().position; });
  Object& gauge = add_fuel(stage, parent, bus, pumps, route.fuel);
  // The gauge takes the slot only when the service opens with refuelling; otherwise the spare
  // stays in it.
  if (Parkingnew::step_at(route.level, first_count)->kind == Kind::refuel)
    parking.drops.put(Parkingnew::fuel_bar, gauge);

  // The way begins where the bus stands and then takes the stops in order.
  std::vector<Pose> places{route.start};
  places.insert(places.end(), route.stops.begin(), route.stops.end());
  return {bus, *bays.front(), stage.route_through(places)};
}

// Steps count from 1 here, and the first bay is switched on at once, since nothing has to happen
// before the drive.
void build(Stage& stage, const BusRoute& route) {
  const BusService service = add_bus_service(stage, stage.level, route, 1);
  service.first_stop.set_active(true);
  Stage::add_follow_camera(stage.vehicle_views, service.bus, driving_depth);

  add_route_supplies(stage, service.bus, service.way);
  stage.set_weather(route.weather);
  add_opening(stage, route.title, route.text);

  // The name tag of level 3 hangs over the bus.
  Object& tag =
      ui::add_sprite(stage.hud.playing, "tag1", {0, 0.35f}, {3.2f, 0.75f}, ui::key_look(palette::yellow, 1)).object();
  ui::add_text(tag, "School bus", Vec2{0}, {.size = 0.46f, .color = ui::ink});
  // Scaled to nothing rather than switched off, so the tag stays active while it can't be seen.
  tag.set_local_scale(0);
  stage.level.add<game::tagScrript>();
}

}  // namespace content
