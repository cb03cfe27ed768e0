#include <optional>

#include "content/art/people.h"
#include "content/art/pickups.h"
#include "content/campaigns/docks/dock_course.h"
#include "content/campaigns/docks/docks_levels.h"
#include "content/campaigns/docks/foot_soldiers.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/sounds/sounds.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/paths/path_follower.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/parking_stop.h"
#include "game/missions/tickets.h"
#include "game/opponents/soldiers.h"
#include "game/scenery/spinners.h"

/// Soldiers among the containers: fights on foot (levels 3 and 10), the ticket walk that leads to one (6), the walk to
/// a car and the drive to its parking stop (4), and the drive that ends in a fight on foot (5).
namespace content::dock_wars {
namespace {

using game::enemycomplete;
using game::park;

/// Of the story: the car that the player walks to, and the parking stop that the drive ends at.
struct Drive {
  Pose car;   ///< Where the car is put.
  Pose stop;  ///< The parking bay.
};

struct SoldierJob {
  int level;
  std::string_view title, text;
  Pose start;                   ///< On foot, or at the wheel where the level begins with a drive.
  std::vector<Vec2> tickets{};  ///< Taken on foot before the fight.
  std::optional<Drive> drive{};
  Fight fight{};
  Weather weather = Weather::clear_day;
};

// The yard's stacks fill its west and east sides; the lane between them, from the gate on the quay street to the
// fence at the back, is where the soldiers keep watch, among containers set down on their own.
const Fight yard_watch{
    // The first comes up to the gate on its round: a player who stands about on the quay is shot at.
    .soldiers = {{{{84, -30}, {104, -30}, {104, -20}, {84, -20}}, 1.2f},
                 {{{97, -50}, {97, -66}}, 1.1f, 0.25f},
                 {{{110, -40}, {110, -76}}, 1.3f, 0.5f},
                 {{{80, -72}, {100, -76}}, 1.2f}},
    .cover = {{{88, -38}, 90}, {{103, -51}, 0}, {{85, -58}, 90, 2}, {{105, -68}, 90}},
};
// Soldiers on their own, spread through the yard and round it: by the stacks, in the lane, out on the crane quay
// and in the street on the east side.
const Fight yard_at_dusk{
    .soldiers = {{{{60, -19}, {76, -23}}, 1.4f},
                 {{{122, -18}, {140, -22}}, 1.4f, 0.5f},
                 {{{92, -48}, {100, -56}}, 1.2f},
                 {{{82, -78}, {98, -79}}, 1.5f, 0.3f},
                 {{{110, -64}, {112, -78}}, 1.4f, 0.6f},
                 {{{38, 5}, {54, 5}}, 1.3f, 0.5f},
                 {{{144, 5}, {158, 5}}, 1.3f},
                 {{{147, -34}, {147, -54}}, 1.4f, 0.4f},
                 {{{96, -30}, {104, -34}}, 1.2f, 0.5f}},
    .cover = {{{70, -36}, 90},
              {{86, -42}, 0, 2},
              {{104, -46}, 0},
              {{93, -68}, 90, 2},
              {{116, -28}, 0},
              {{130, -40}, 90},
              {{80, -27}, 0}},
};
const Fight yard_in_the_rain{
    .soldiers = {{{{86, -30}, {106, -30}}, 1.2f},
                 {{{90, -50}, {90, -66}}, 1.2f, 0.5f},
                 {{{104, -44}, {110, -70}}, 1.3f},
                 {{{80, -74}, {100, -78}}, 1.2f, 0.3f},
                 {{{120, -22}, {136, -26}}, 1.3f, 0.6f}},
    .cover = {{{95, -40}, 90}, {{98, -60}, 0, 2}, {{84, -62}, 90}, {{114, -34}, 0}},
};
const Fight quay_watch{
    .soldiers = {{{{86, -34}, {108, -38}}, 1.2f},
                 {{{94, -46}, {104, -60}}, 1.2f, 0.5f},
                 {{{80, -64}, {80, -44}}, 1.2f},
                 {{{108, -74}, {90, -78}}, 1.3f, 0.3f},
                 {{{112, -36}, {112, -56}}, 1.2f, 0.7f}},
    .cover = {{{96, -36}, 90}, {{88, -52}, 0, 2}, {{102, -66}, 90}},
};

const SoldierJob jobs[] = {
    {.level = 3,
     .title = "Yard Patrol",
     .text = "Soldiers have taken the container yard. Walk in through the gate and take three of them out. Aim "
             "towards one and hold FIRE; keep a container between you and the others.",
     .start = {{92, 0, 4}, 180},
     .fight = yard_watch},
    {.level = 4,
     .title = "The Borrowed Jeep",
     .text = "The soldiers want the harbour's jeep. Walk to it by the fish market before they do, and hide it "
             "up the lighthouse lane: stop right in the bay.",
     .start = {{70, 0, -97}, 90},
     .drive = Drive{.car = harbour::fish_market, .stop = harbour::lighthouse_lane.moved({0, 0, 8}, 0)}},
    {.level = 5,
     .title = "Drop at the Gate",
     .text = "Drive to the container gate and stop in the bay. Then get out and clear the yard: four soldiers "
             "must go down.",
     .start = {{-100, 0, -86.8f}, 90},
     .drive = Drive{.car = {}, .stop = harbour::container_gate},
     .fight = quay_watch},
    {.level = 6,
     .title = "Tickets, Then Trouble",
     .text = "Collect the three dock passes along the quay. Then soldiers come for you in the container yard: "
             "take four of them out.",
     .start = {{18, 0, -11.5f}, 90},
     .tickets = {{38, -12}, {52, -11}, {66, -12}},
     .fight = yard_in_the_rain,
     .weather = Weather::rainy_day},
    {.level = 10,
     .title = "Last Stand in the Yard",
     .text = "The whole platoon is in the yard tonight. Take out eight soldiers before they take you out. Move "
             "from cover to cover.",
     .start = {{96, 0, 6}, 180},
     .fight = yard_at_dusk,
     .weather = Weather::clear_night},
};

const SoldierJob& job_of(int level) {
  for (const SoldierJob& job : jobs) {
    if (job.level == level) return job;
  }
  return jobs[0];
}

void build_fight(Stage& stage, int level) {
  const SoldierJob& job = job_of(level);
  const Gunner gunner = add_gunner(stage, stage.level, job.start);
  Object& yard = stage.level.add_child("Yard");
  // Laid before the soldiers' markers, which coins keep clear of.
  add_coins(stage, way_in(job.start.position, job.fight), 6, {.gap = 1.2f});
  add_fight(stage, yard, job.fight, gunner);
  begin_with_the_countdown(stage, yard);
  set_the_scene(stage, {.weather = job.weather, .title = job.title, .text = job.text});
}

/// A docker who walks up and down the pavement, and stops to let the player by.
void add_dock_worker(Stage& stage, Object& player, const std::vector<Vec2>& beat) {
  std::vector<Vec3> loop;
  for (const Vec2 turn : beat) loop.push_back(on_ground(turn));
  Object& worker = stage.level.add_child("DockWorker", loop.front());
  make_person(worker, PersonLook::adult(6));
  worker.add<controllers::PathFollower>(loop, controllers::PathSettings{.looped = true, .braking = 20});
  worker.add<game::enemystop>().players = {player};
}

/// Three passes along the quay, on foot with the gun lowered; the third brings the soldiers, and the gun's keys.
void build_tickets_then_fight(Stage& stage, int level) {
  using game::Ticket;
  const SoldierJob& job = job_of(level);
  const Gunner gunner = add_gunner(stage, stage.level, job.start);
  std::vector<Vec3> walk{job.start.position};
  for (const Vec2 ticket : job.tickets) walk.push_back(on_ground(ticket));
  std::vector<Vec3> way;
  for (size_t i = 1; i < walk.size(); ++i) {
    const std::vector<Vec3> leg = straight_way(walk[i - 1], walk[i]);
    way.insert(way.end(), leg.begin(), leg.end());
  }
  add_coins(stage, way, 5, {.gap = 1.5f});

  Object& yard = stage.level.add_child("Yard");
  add_fight(stage, yard, job.fight, gunner);
  yard.set_active(false);

  auto& collector = gunner.walker.add<Ticket>();
  Object& button = Hud::add_action_button(stage.hud.actions, "TicketBtn", icons::ticket, "Take", "Take the pass",
                                          {collector, &Ticket::tickbtn});
  button.get<Button>().on_click.add([&chime = stage.level.add<AudioSource>(sounds::time_bonus())] { chime.play(); });
  button.set_active(false);
  collector.ticketbtn = button;
  collector.storybg =
      add_story_step(stage, "Soldiers in the yard! Aim towards them, hold FIRE, and take four of them out.");
  collector.storytext = spare_slots(Ticket::text_slots);
  collector.tickets = spare_slots(Ticket::ticket_slots);
  collector.points = spare_slots(Ticket::point_slots);
  collector.controls = spare_slots(Ticket::control_slots);
  const Ticket::Round& round = *Ticket::round_of(level);
  for (int i = 0; i < Ticket::tickets_to_take; ++i) {
    Object& ring =
        add_ring(stage.level, walk[size_t(i) + 1], "Ticket",
                 {icons::ticket, palette::pink, formatted("Fetch dock pass {} of {}", i + 1, Ticket::tickets_to_take)});
    Object& model = ring.add_child("Ticket", y_axis * 1.1f);
    model.add<MeshRenderer>(pickups::ticket());
    model.add<game::LoopRotateQib>();
    i == 0 ? ring.set_active(true) : collector.points.put(round.first_point + i - 1, ring);
    collector.tickets.put(round.first_ticket + i, stage.hud.add_badge(icons::ticket, palette::pink));
  }
  // The third pass brings the soldiers, and the gun: its keys and its bar, raised.
  collector.points.put(5, yard);
  Object& raised = stage.level.add_child("GunRaised");
  raised.add<OnStart>([&shooter = gunner.shooter] { shooter.set_enabled(true); });
  raised.set_active(false);
  const ObjectRef second_part[] = {gunner.controls.fire, gunner.controls.aim, gunner.controls.health, raised};
  for (int slot = 0; slot < 4; ++slot) {
    collector.controls.put(Ticket::second_part_controls.first() + slot, second_part[slot]);
    second_part[slot]->set_active(false);
  }
  gunner.shooter.set_enabled(false);
  add_dock_worker(stage, gunner.walker, {{24, -14}, {74, -14.5f}});
  set_the_scene(stage, {.weather = job.weather, .title = job.title, .text = job.text});
}

const VehicleChoice dock_car{.kind = VehicleKind::jeep, .paint = palette::orange};

/// The car's camera, which add_player_car puts last among the driving views.
Object& camera_of_car(Stage& stage) {
  const auto& views = stage.vehicle_views.children();
  return *views.back();
}

Object& add_parking_stop(Stage& stage, const Pose& stop, std::string hint) {
  Object& bay = add_bay(stage.level, stop, vehicle_size(VehicleKind::jeep), "Parking",
                        {icons::parking, palette::green, std::move(hint)});
  return bay;
}

/// The drive to the gate, the driver out behind the fade, and the fight on foot.
void build_drive_then_fight(Stage& stage, int level) {
  const SoldierJob& job = job_of(level);
  const Drive& drive = *job.drive;
  Object& car = add_player_car(stage, job.start, dock_car);
  Object& car_camera = camera_of_car(stage);
  Object& bay = add_parking_stop(stage, drive.stop, "Park in the bay by the container gate");
  bay.set_active(true);
  add_route_supplies(stage, car, stage.route_through({job.start, drive.stop}));

  // The driver gets out on the yard's side of the car, facing the gate.
  const Pose beside_car = drive.stop.moved({3, 0, 0}, 90);
  Object& anchor = add_anchor_for(stage.level, park::walker_spot, beside_car);
  const Gunner gunner = add_gunner(stage, anchor, beside_car);
  gunner.walker.set_active(false);
  gunner.camera.set_active(false);
  Object& yard = stage.level.add_child("Yard");
  add_fight(stage, yard, job.fight, gunner);
  yard.set_active(false);

  auto& stop = car.add<park>();
  stop.fadeImg = stage.hud.fade;
  stop.carc = spare_slots(park::car_slots);
  stop.carc.put(1, stage.hud.controls.driving);
  stop.parc = spare_slots(park::foot_slots);
  const ObjectRef on_foot[] = {stage.hud.controls.walking, gunner.controls.fire, gunner.controls.aim,
                               gunner.controls.health};
  for (int slot = 0; slot < 4; ++slot) {
    stop.parc.put(slot, on_foot[slot]);
    if (slot > 0) on_foot[slot]->set_active(false);
  }
  stop.parc.put(park::minimap_slot, stage.hud.minimap->object());
  Object& story = add_story_step(stage, "Out you get. Four soldiers must go down before they drive you off.");
  story.set_local_scale(1);
  story.set_active(false);
  // The car goes as the fade ends; a parked one like it stays in the bay.
  Object& afterwards = stage.level.add_child("Afterwards");
  gunner.camera.set_parent(afterwards);
  gunner.camera.set_active(true);
  stage.add_parked_vehicle(afterwards, dock_car, drive.stop);
  afterwards.set_active(false);
  stop.player = {car_camera, afterwards, gunner.walker, story, yard};
  set_the_scene(stage, {.weather = job.weather, .title = job.title, .text = job.text});
}

/// On foot to the jeep, which comes behind a fade, and the drive to the parking stop that ends the level.
void build_walk_then_drive(Stage& stage, int level) {
  const SoldierJob& job = job_of(level);
  const Drive& drive = *job.drive;
  Object& walker = stage.add_walker(stage.level, job.start);
  Object& walking_camera = Stage::add_follow_camera(stage.level, walker, walking_depth);

  Object& car = add_player_car(stage, drive.car);
  Object& car_camera = camera_of_car(stage);
  car_camera.set_active(false);
  const enemycomplete::HandOver& spot = *game::row_for_level(enemycomplete::hand_overs, level);
  car.set_parent(add_anchor_for(stage.level, spot.car, drive.car), Space::world);
  car.set_active(false);
  Object& bay = add_parking_stop(stage, drive.stop, "Park in the bay up the lighthouse lane");
  add_route_supplies(stage, car, stage.route_through({drive.car, drive.stop}));

  // On the pavement beside where the jeep will be, the walk ends, and a press brings it.
  const Vec3 door = drive.car.point({2.8f, 0, 0});
  Object& ring = add_ring(stage.level, door, "", {icons::car, palette::blue, "Walk to the jeep"});
  ring.get<game::Goal>().way = straight_way(job.start.position, door);
  ring.set_active(true);
  add_coins(stage, straight_way(job.start.position, door), 3, {.gap = 1.5f});

  auto& levels = stage.controller.object().add<enemycomplete>();
  levels.fadeImg = stage.hud.fade;
  levels.contr = spare_slots(enemycomplete::foot_slots);
  levels.contr1 = spare_slots(enemycomplete::car_slots);
  levels.contr1.put(0, stage.hud.controls.driving);
  levels.contr1.put(enemycomplete::minimap_slot, stage.hud.minimap->object());
  Object& offer = ui::add_shown_while(stage.hud.actions, "JeepOffer", [walker = ObjectRef(walker), door] {
    return walker->active() && flat_distance(walker->position(), door) < 2.2f;
  });
  Hud::add_action_button(offer, "JeepBtn", icons::enter, "Get in", "Take the jeep",
                         {levels, &enemycomplete::startfading});
  Object& story = add_story_step(stage, "Now drive it up the lighthouse lane and park it in the bay.");
  story.set_local_scale(1);
  story.set_active(false);
  levels.player = spare_slots(enemycomplete::story_slots);
  levels.player.put(enemycomplete::walking, walker);
  levels.player.put(enemycomplete::walking_view, walking_camera);
  levels.player.put(enemycomplete::driving_view, car_camera);
  levels.player.put(enemycomplete::car, car);
  levels.player.put(enemycomplete::extra_at_4, bay);
  levels.player.put(enemycomplete::removed, ring);
  levels.player.put(enemycomplete::panel, story);

  auto& stop = car.add<park>();
  stop.fadeImg = stage.hud.fade;
  stop.carc = spare_slots(park::car_slots);
  stop.parc = spare_slots(park::foot_slots);
  stop.player = spare_slots(park::story_slots);
  set_the_scene(stage, {.weather = job.weather, .title = job.title, .text = job.text});
}

}  // namespace

std::vector<FamilyLevel> soldier_levels() {
  std::vector<FamilyLevel> levels;
  for (const SoldierJob& job : jobs) {
    const auto build = job.level == 4   ? build_walk_then_drive
                       : job.level == 5 ? build_drive_then_fight
                       : job.level == 6 ? build_tickets_then_fight
                                        : build_fight;
    levels.push_back({{job.level, job.title, job.start}, build});
  }
  return levels;
}

}  // namespace content::dock_wars
