/*
 * Builds the levels in which one car drives by road to a slipway, sails round the harbour and
 * comes ashore again. Each level is a row of a table, whose legs become a chain of bays: reaching
 * one switches it off and wakes the next, and the last wins. The car carries a boat's hull besides
 * its wheels, and steps run each frame pass the driver's pedals to the hull and to the paddle
 * wheel. The bays are made before the coins, which keep clear of them.
 */
#include "content/art/vehicles/boats.h"
#include "content/art/vehicles/fittings.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/campaigns/water/water_levels.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/boat/boat.h"
#include "controllers/boat/boat_effects.h"
#include "controllers/car/car_recovery.h"
#include "controllers/car/driver_controls.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/props.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/amphibious_car.h"

namespace content::water_taxi {
namespace {

using harbour::sea_level;

/// One step of the way: a bay that the car reaches, by the roads or along a way of its own over the water.
struct Leg {
  Place to;
  std::vector<Vec2> over_water{};  ///< Empty for a leg by the roads.
  std::string_view hint;
  // Independent of `over_water`: the leg up a slipway has a way of its own, yet ends on land. This
  // sets the bay's height and icon, and helps decide how near the car must come.
  bool at_sea = false;  ///< The bay floats.
};

/// The amphibious car over land and water, collecting coins.
struct AmphibiousRun {
  int level;
  std::string_view title, text;
  Pose start;
  // In the order of travel, and at least two: the first is taken as a drive by road from the
  // start, and the second's bay stands as the level's place. One leg needs more than two points
  // over water, to carry the coins.
  std::vector<Leg> legs;
  // Rows on the way round the bay only; the road to the first bay gets its own number from its
  // length.
  int coin_rows;
  Weather weather = Weather::clear_day;
};

constexpr float west_slipway = harbour::slipway_lanes[0], east_slipway = harbour::slipway_lanes[1];
// Z grows from the land out to sea, so this bay lies 3 m inland of the slipway's top, and the next
// helper's lies 4 m beyond its foot. Without `harbour::`, the name inside would mean this function
// and not the constant.
constexpr Place slipway_top(std::string_view name, float x, float heading) {
  return harbour::at(name, {x, harbour::slipway_top - 3}, heading);
}
constexpr Place slipway_foot(std::string_view name, float x, float heading) {
  return harbour::at(name, {x, harbour::slipway_foot + 4}, heading);
}

// Within a run, each way over water after the first starts at the point where the one before it
// ended, so the guided way has no gap between legs.
const AmphibiousRun runs[] = {
    {.level = 3,
     .title = "Splash Down",
     .text = "Drive the amphibious car down the slipway and into the sea. Collect the coins round the bay, and come "
             "back up the other slipway.",
     .start = {{-205, 0, -8.5f}, east},
     .legs = {{.to = slipway_top("Slipway", west_slipway, north), .hint = "Drive to the slipway"},
              {.to = slipway_foot("Sea", west_slipway, north),
               .over_water = {{west_slipway, 5}, {west_slipway, 42}},
               .hint = "Drive down the slipway into the sea",
               .at_sea = true},
              {.to = slipway_foot("East Slipway", east_slipway, south),
               .over_water = {{west_slipway, 42},
                              {-145, 85},
                              {-165, 118},
                              {-205, 112},
                              {-208, 72},
                              {-160, 56},
                              {east_slipway, 56},
                              {east_slipway, 42}},
               .hint = "Sail round the bay to the other slipway",
               .at_sea = true},
              {.to = slipway_top("Slipway Yard", east_slipway, south),
               .over_water = {{east_slipway, 42}, {east_slipway, 5}},
               .hint = "Drive up the slipway"}},
     .coin_rows = 6},
    {.level = 8,
     .title = "Round the Pier",
     .text = "From Warehouse Row, drive to the slipway, sail round the West Pier and Gull Island's shoals, then bring "
             "the car ashore and on to the Fish Quay.",
     .start = {{25, 0, -8.5f}, west},
     .legs = {{.to = slipway_top("Slipway", east_slipway, north), .hint = "Drive to the slipway"},
              {.to = slipway_foot("Sea", east_slipway, north),
               .over_water = {{east_slipway, 5}, {east_slipway, 42}},
               .hint = "Drive down the slipway into the sea",
               .at_sea = true},
              {.to = slipway_foot("West Slipway", west_slipway, south),
               .over_water = {{east_slipway, 42},
                              {-122, 88},
                              {-95, 100},
                              {-72, 86},
                              {-68, 112},
                              {-100, 132},
                              {-150, 130},
                              {-185, 100},
                              {-170, 62},
                              {west_slipway, 56},
                              {west_slipway, 42}},
               .hint = "Sail round the West Pier and back",
               .at_sea = true},
              {.to = slipway_top("Slipway Yard", west_slipway, south),
               .over_water = {{west_slipway, 42}, {west_slipway, 5}},
               .hint = "Drive up the slipway"},
              {.to = harbour::fish_quay, .hint = "Drive to the Fish Quay"}},
     .coin_rows = 8,
     .weather = Weather::rainy_day},
};

/// The car with a hull that floats it, the water set of folded wheels and a paddle wheel, and the spray.
Object& add_amphibian(Stage& stage, const Pose& start) {
  Object& car = stage.add_vehicle(stage.level, {.kind = VehicleKind::amphibian, .paint = palette::orange}, start);
  // It collects coins, but they pay it the amphibious car's own way.
  car.get<game::addpoint>().set_enabled(false);
  const VehicleFrame& frame = design_of(VehicleKind::amphibian).frame;
  // The hull is a little smaller than the car's frame: one of 4 by 2 m would float on 3.4 by 1.8
  // m.
  auto& hull = car.add<controllers::Boat>(controllers::BoatSettings{.length = frame.size.z * 0.85f,
                                                                    .beam = frame.size.x * 0.9f,
                                                                    .draught = 0.8f,
                                                                    .water_level = sea_level,
                                                                    .top_speed = 24,
                                                                    .reverse_speed = 8,
                                                                    .acceleration = 2.5f,
                                                                    .turning_radius = 6});
  hull.steered_by_driver = true;
  // Afloat, the pedals work the paddle wheel, and the car is not put back on the road for having no ground under it.
  car.add<ui::EachFrame>([&hull, &recovery = car.get<controllers::CarRecovery>()] {
    const controllers::DriverControls& controls = controllers::driver_controls();
    // The brake alone drives the hull astern, and pedals pressed equally cancel out. This is
    // written on land too; only the recovery depends on being afloat.
    hull.input.throttle = controls.throttle - controls.brake;
    recovery.set_enabled(!hull.is_afloat());
  });

  auto& amphibious = car.add<game::floatingcar>();
  amphibious.cartryes = spare_slots(8);
  Object& body = car.child("Body");
  // The folded wheels take slots in a row from here, and each land wheel goes `land_set_first`
  // slots above its folded twin. The eight slots leave room for two sets of four.
  int slot = game::floatingcar::water_set_first;
  for (Object* wheel : car.child("Wheels").children()) {
    const Vec3 hub = wheel->local_position();
    const float side = hub.x < 0 ? -1.f : 1.f;
    // Moves the wheel inwards and up, and tips it almost flat, mirrored by side. A right hub at x
    // 0.8 and y 0.35 folds to 0.68 and 0.77 at 80 degrees; a left one at -0.8 goes to -0.68 at
    // -80.
    Object& folded = body.add_child("FoldedWheel", hub + Vec3{-side * 0.12f, 0.42f, 0}, {0, 0, side * 80});
    folded.add<MeshRenderer>(fittings::wheel(frame, side));
    // The car starts on land, so the folded set begins hidden.
    folded.set_active(false);
    amphibious.cartryes.put(slot, folded);
    amphibious.cartryes.put(slot + game::floatingcar::land_set_first, *wheel);
    ++slot;
  }
  Object& paddle = body.add_child("Paddle", {0, 0.5f, frame.tail() - 0.25f});
  paddle.add<MeshRenderer>(paddle_wheel(0.42f));
  auto& turning = paddle.add<game::yroatation>();
  turning.player = car;
  for (const Vec3 spot : {Vec3{-0.6f, 0.45f, frame.tail()}, Vec3{0.6f, 0.45f, frame.tail()},
                          Vec3{-0.8f, 0.5f, frame.nose() - 0.5f}, Vec3{0.8f, 0.5f, frame.nose() - 0.5f}}) {
    auto settings = controllers::BoatEffects::spray_of(0.8f);
    settings.rate = 30;
    settings.plays_at_start = true;
    Object& spray = car.add_child("Spray", spot);
    spray.add<ParticleSystem>(settings);
    spray.set_active(false);
    // Both the car and its paddle wheel are given the same four sprays, two at the tail and two
    // near the nose.
    amphibious.particles.append(spray);
    turning.particles.append(spray);
  }
  // The pedals say which way the paddle turns, from the moment that one is pressed.
  car.add<ui::EachFrame>([&amphibious, held = 0]() mutable {
    const controllers::DriverControls& controls = controllers::driver_controls();
    // The throttle wins if both pedals are down.
    const int now = controls.throttle > 0 ? 1 : controls.brake > 0 ? -1 : 0;
    const int was = std::exchange(held, now);
    if (was == now) return;
    // Only changes get this far. Going straight from throttle to brake calls `forwadup` and then
    // `backdown`; letting go of the brake calls nothing.
    if (was > 0) amphibious.forwadup();
    if (now > 0) amphibious.forwaddown();
    if (now < 0) amphibious.backdown();
  });
  Stage::add_follow_camera(stage.vehicle_views, car, driving_depth);
  return car;
}

void build_run(Stage& stage, int level) {
  // The row is taken as found, since `amphibious_levels` pairs this function only with levels from
  // the table.
  const AmphibiousRun& run = *game::row_for_level(runs, level);
  Object& car = add_amphibian(stage, run.start);

  std::vector<ObjectRef> goals;
  std::vector<Vec3> water_way;
  std::vector<Pose> land_stops{run.start};
  for (const Leg& leg : run.legs) {
    // The bay's own height is replaced, so that it lies just above the water or the ground.
    const float height = leg.at_sea ? sea_level + 0.05f : 0.02f;
    const Pose at{Vec3{leg.to.position.x, height, leg.to.position.z}, leg.to.heading};
    Object& bay = add_bay(stage.level, at, vehicle_size(VehicleKind::amphibian), "",
                          {leg.at_sea ? icons::boat : icons::car, palette::blue, std::string(leg.hint)});
    if (!leg.over_water.empty()) {
      bay.get<game::Goal>().way = way_over(leg.over_water, 12);
      // The slipway legs have two points each, so only the long way round the bay passes this test
      // and gets the coins.
      if (leg.over_water.size() > 2) water_way = bay.get<game::Goal>().way;
    } else {
      land_stops.push_back(leg.to);
    }
    goals.emplace_back(bay);
  }
  // The rest wait until the bay before them is reached.
  goals.front()->set_active(true);

  // Each bay, once reached, hands over to the next; the last wins.
  const auto win = stage.win_on_arrival();
  for (size_t i = 0; i < goals.size(); ++i) {
    const bool last = i + 1 == goals.size();
    // At sea 7 m is near enough, on land 3.5 m, and the last bay always asks for 3.5 m. "Splash
    // Down" thus uses 3.5, 7, 7 and 3.5 m.
    const float arrived = run.legs[i].at_sea && !last ? 7 : 3.5f;
    goals[i]->add<ui::EachFrame>(
        [bay = goals[i], next = last ? ObjectRef() : goals[i + 1], car = ObjectRef(car), arrived, win] {
          // Height is left out, so the car's rise and fall on the water does not matter.
          if (flat_distance(car->position(), bay->position()) > arrived) return;
          bay->set_active(false);
          // The last bay holds an empty reference, which tests false and so leads to the win.
          next ? next->set_active(true) : win();
        });
  }
  // A gap of 9 m also widens the space kept free round each bay to 27 m.
  add_coins(stage, water_way, run.coin_rows, {.gap = 9});
  // Covers only the road from the start to the first bay; time pick-ups come with it if that is
  // longer than 600 m.
  add_route_supplies(stage, car, stage.route_through({run.start, run.legs.front().to}));
  set_the_scene(stage, run.weather, run.title, run.text);
}

}  // namespace

std::vector<WaterLevel> amphibious_levels() {
  std::vector<WaterLevel> levels;
  // The second leg's bay, at the foot of the slipway, is given as the place of the level.
  for (const AmphibiousRun& run : runs) levels.push_back({{run.level, run.title, run.legs[1].to}, build_run});
  return levels;
}

}  // namespace content::water_taxi
