/*
 * Builds a level that is played on foot and at the wheel: the walker may first fetch tickets, then
 * goes from vehicle to vehicle, parks each one and gets out, and may end on a bus route.
 * `ShiftBuilder` connects `CarEnter`, `CarOut` and `Ticket` by filling their numbered slots, and
 * `VehicleStage` says which slots belong to which move. Slots are given spares first, then the
 * moves are added, then the tickets and the last leg, which refer to what the moves made. The
 * walking part and the last leg hang under separate parents, so that each can be switched as a
 * whole.
 */
#include "content/campaigns/bus/depot_shift.h"

#include "content/art/pickups.h"
#include "content/art/vehicles/vehicle_kinds.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/sounds/sounds.h"
#include "controllers/roads/lane.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/tickets.h"
#include "game/missions/vehicle_changes.h"
#include "game/scenery/spinners.h"

namespace content {
namespace {

using game::CarEnter;
using game::CarOut;
using game::state;
using game::Ticket;

/// Builds a shift piece by piece, keeping what the later pieces refer to.
class ShiftBuilder {
 public:
  // Members are initialised in the order of their declaration, not of this list, and several use
  // earlier ones: the walker needs the first part, and its camera and `enter_` need the walker.
  // Keep both orders alike when adding a field.
  ShiftBuilder(Stage& stage, const DepotShift& shift)
      : stage_(stage),
        shift_(shift),
        first_part_(stage.level.add_child("FirstPart")),
        walker_(stage.add_walker(first_part_, shift.start)),
        walking_camera_(Stage::add_follow_camera(first_part_, walker_, walking_depth)),
        first_part_views_(stage.vehicle_views.add_child("FirstPartViews")),
        enter_(walker_.add<CarEnter>()),
        leave_(stage.level.add<CarOut>()),
        leave_offer_(stage.hud.actions.add_child("LeaveOffer")) {}

  void build() {
    wire_entering();
    wire_leaving();
    // Each ticket uses up one count, so the moves begin after them. Without tickets, two moves get
    // 1 and 2, and `count` is left at 3 for the first step of the last leg.
    int count = shift_.tickets.empty() ? 1 : Ticket::tickets_to_take + 1;
    ObjectRef first_door;
    for (const DepotShift::Move& move : shift_.moves) {
      // There must be a row for each move of the level, as the result is used unchecked.
      Object& door = add_move(move, *game::VehicleStage::at(shift_.level, count++));
      if (!first_door) first_door = door;
    }
    // Needs at least one move. Without tickets its ring shows from the start; with them `Ticket`
    // gets the ring as its final point.
    shift_.tickets.empty() ? first_door->set_active(true) : add_tickets(*first_door);
    if (shift_.last_leg) add_last_leg(count);

    // Comes after the last leg so that its way gets coins too. The number is one for each full 70
    // of length but at least two: a way of 300 gives 4, and one of 100 gives 2 instead of 1.
    for (const std::vector<Vec3>& way : ways_)
      add_coins(stage_, way, std::max(2, int(controllers::length_of(way) / 70)));
    stage_.set_weather(shift_.weather);
    add_opening(stage_, shift_.title, shift_.text);
  }

 private:
  // Fills in what all the vehicles share. The vehicles themselves, their cameras, rings and bays
  // are put into the spares by `add_move`.
  void wire_entering() {
    enter_.fadeImg = stage_.hud.fade;
    enter_.carbtn = Hud::add_action_button(stage_.hud.actions, "EnterBtn", icons::enter, "Get in", "Get in",
                                           {enter_, &CarEnter::carinbutton});
    enter_.carbtn->set_active(false);
    enter_.poinst = spare_slots(CarEnter::marker_slots);
    enter_.control = spare_slots(CarEnter::control_slots);
    enter_.control.put(CarEnter::walking_controls, stage_.hud.controls.walking);
    enter_.control.put(CarEnter::walking_camera, walking_camera_);
    enter_.control.put(CarEnter::throttle, stage_.hud.controls.driving);
    enter_.control.put(CarEnter::vehicle_view, stage_.vehicle_views);
  }

  void wire_leaving() {
    // The button needs two things at once: its parent `leave_offer_`, which is also the stop offer
    // of every vehicle, must be on, and the record must say that the player sits in a parked
    // vehicle and hasn't won yet.
    const auto has_parked = [] { return state().carin && state().firsttimeparking && !state().gamewin; };
    Hud::add_action_button(ui::add_shown_while(leave_offer_, "Parked", has_parked), "LeaveBtn", icons::leave, "Get out",
                           "Parked! Now get out", {leave_, &CarOut::caroutbutton});
    leave_.fadeImg = stage_.hud.fade;
    leave_.caroutbtn = leave_offer_;
    leave_.poinst = spare_slots(CarOut::marker_slots);
    leave_.control = spare_slots(CarOut::control_slots);
    leave_.control.put(CarOut::walking_controls, stage_.hud.controls.walking);
    leave_.control.put(CarOut::walking_camera, walking_camera_);
    leave_.control.put(CarOut::vehicle_view, stage_.vehicle_views);
    leave_.control.put(CarOut::throttle, stage_.hud.controls.driving);
    leave_.control.put(CarOut::walker, walker_);
  }

  /// Returns the ring at the vehicle's door.
  Object& add_move(const DepotShift::Move& move, const game::VehicleStage& slots) {
    const VehicleChoice choice = move.vehicle.kind == VehicleKind::bus ? players_bus() : move.vehicle;
    const Vec3 size = vehicle_size(choice.kind);
    Object& vehicle = stage_.add_parked_vehicle(first_part_, choice, move.from);
    add_parking(stage_, vehicle, "Hold still to park").control.put(game::Parkingnew::offered_at_stop, leave_offer_);
    Object& camera = Stage::add_follow_camera(first_part_views_, vehicle, driving_depth);
    camera.set_active(false);

    // On the left side, 1.3 outside the body and a little ahead of the middle: a vehicle 2 wide
    // and 4 long gives x = -2.3 and z = 0.6. The ring uses it from the starting pose, while the
    // exit spot is a child and travels with the vehicle.
    const Vec3 drivers_door{-size.x / 2 - 1.3f, 0, size.z * 0.15f};
    // The name goes into the middle of a sentence, so its first letter is lowered; it must not be
    // empty.
    std::string name = design_of(choice.kind).name;
    name[0] = char(std::tolower(name[0]));
    if (choice.kind == VehicleKind::sports || choice.kind == VehicleKind::vintage) name += " car";
    Object& door = add_ring(first_part_, move.from.point(drivers_door), "Collect",
                            {icons::car, palette::blue, "Walk to the " + name});
    Object& bay = add_bay(first_part_, move.to, size, "Parking",
                          {icons::parking, palette::green, formatted("Park at the {}", move.to.name)});

    enter_.cars.put(slots.vehicle, vehicle);
    // The first vehicle's camera has a slot of its own among the controls, so the others move down
    // by one: vehicle 2 uses camera slot 1.
    slots.vehicle == 0 ? enter_.control.put(CarEnter::first_camera, camera)
                       : enter_.camer.put(slots.vehicle - 1, camera);
    // The bay always takes the slot right after its ring, so a stage names only the ring's.
    enter_.poinst.put(slots.enter_marker, door);
    enter_.poinst.put(slots.enter_marker + 1, bay);
    leave_.poinst.put(slots.leave_marker, door);
    leave_.control.put(slots.exit_spot, vehicle.add_child("ExitSpot", drivers_door));
    // This list is numbered one higher than the one in `CarEnter`: vehicle 0 goes to slot 1.
    stage_.controller.cars.put(slots.vehicle + 1, vehicle);
    ways_.push_back(stage_.route_through({move.from, move.to}));
    return door;
  }

  // Must run after the moves, because it takes the first vehicle out of the slot that `add_move`
  // filled. The level needs a ticket round, and at least `tickets_to_take` places in the shift,
  // since neither is checked.
  void add_tickets(Object& first_door) {
    const Ticket::Round& round = *Ticket::round_of(shift_.level);
    auto& collector = walker_.add<Ticket>();
    Object& button = Hud::add_action_button(stage_.hud.actions, "TicketBtn", icons::ticket, "Take", "Take the ticket",
                                            {collector, &Ticket::tickbtn});
    button.get<Button>().on_click.add([&chime = first_part_.add<AudioSource>(sounds::time_bonus())] { chime.play(); });
    button.set_active(false);
    collector.ticketbtn = button;
    collector.storybg = add_story_step(stage_, shift_.later_text);
    collector.storytext = spare_slots(Ticket::text_slots);
    collector.controls = spare_slots(Ticket::control_slots);

    for (int i = 0; i < Ticket::tickets_to_take; ++i) {
      Object& ring =
          add_ring(first_part_, shift_.tickets[size_t(i)], "Ticket",
                   {icons::ticket, palette::pink, formatted("Fetch ticket {} of {}", i + 1, Ticket::tickets_to_take)});
      Object& model = ring.add_child("Ticket", y_axis * 1.1f);
      model.add<MeshRenderer>(pickups::ticket());
      model.add<game::LoopRotateQib>();
      // The first ring is on from the start and needs no slot, so the later ones sit one lower. If
      // there were three tickets, rings 1 and 2 would take offsets 0 and 1, and the door ring
      // below offset 2.
      i == 0 ? ring.set_active(true) : collector.points.put(round.first_point + i - 1, ring);
      collector.tickets.put(round.first_ticket + i, stage_.hud.add_badge(icons::ticket, palette::pink));
    }
    collector.points.put(round.first_point + Ticket::tickets_to_take - 1, first_door);

    // The first vehicle arrives with the last ticket.
    Object& vehicle = *enter_.cars[0];
    // The vehicle moves under an anchor made for `vehicle_pose` at the start of the first move.
    // Its exit spot is a child and goes along.
    vehicle.set_parent(add_anchor_for(first_part_, Ticket::vehicle_pose, shift_.moves.front().from), Space::world);
    vehicle.set_active(false);
    collector.cars = {vehicle};
  }

  // Everything here is built at once but left switched off, and handed to `CarOut` through its
  // slots. `first_count` must be the count after the last move, or the stops would be matched with
  // the wrong steps.
  void add_last_leg(int first_count) {
    Object& second_part = stage_.level.add_child("SecondPart");
    const BusService service = add_bus_service(stage_, second_part, *shift_.last_leg, first_count);
    ways_.push_back(service.way);
    Object& camera = Stage::add_follow_camera(stage_.vehicle_views, service.bus, driving_depth);
    camera.set_active(false);
    // The camera hangs under the shared views, so it shows only when both are active.
    second_part.add<OnStart>([&camera, &views = stage_.vehicle_views] {
      views.set_active(true);
      camera.set_active(true);
    });
    second_part.set_active(false);

    Object& departure = stage_.level.add_child("Departure");
    // Nothing to look at, just a switch: when it starts, the driving controls return to full
    // scale.
    departure.add<OnStart>([&driving = *stage_.hud.controls.driving] { driving.set_local_scale(1); });
    departure.set_active(false);
    leave_.control.put(CarOut::second_part_controls, departure);
    // The bay stays off here, unlike on a plain route, where `build` switches it on.
    leave_.poinst.put(CarOut::second_part_marker, service.first_stop);
    leave_.levels = {first_part_, second_part};
    leave_.storytex = spare_slots(2);
    // One entry covers the cameras of all the moves, since they share this parent.
    leave_.camer = {first_part_views_};
    leave_.storybg = add_story_step(stage_, shift_.later_text);
  }

  Stage& stage_;
  const DepotShift& shift_;
  Object &first_part_, &walker_, &walking_camera_, &first_part_views_;
  CarEnter& enter_;
  CarOut& leave_;
  Object& leave_offer_;
  std::vector<std::vector<Vec3>> ways_;
};

}  // namespace

// The builder is gone when this returns, so the callbacks it leaves on the stage must capture
// parts of the stage and never `this`.
void build(Stage& stage, const DepotShift& shift) { ShiftBuilder(stage, shift).build(); }

}  // namespace content
