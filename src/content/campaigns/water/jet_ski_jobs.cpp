#include "content/art/sea_marks.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/campaigns/water/water_levels.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/sounds/sounds.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/boat/floating.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/missions/rings.h"
#include "game/scenery/cameras.h"
#include "game/scenery/effects.h"
#include "game/scenery/guide_arrows.h"
#include "game/scenery/pulsing_markers.h"
#include "game/scenery/route_guide.h"
#include "game/scenery/scene_utilities.h"
#include "game/vehicles/jet_ski_stunt.h"

namespace content::water_taxi {
namespace {

using harbour::sea_level;

/// The jet ski through a course of floating rings; the last one ends the level.
struct RingCourse {
  int level;
  std::string_view title, text;
  Pose start;
  std::vector<Vec2> rings;
  Weather weather = Weather::clear_day;
};

/// The jet ski along a buoyed course to a ramp, over it in slow motion, and on to a finish.
struct RampJump {
  int level;
  std::string_view title, text;
  Pose start;
  Course course;  ///< From the start to the foot of the ramp.
  Pose ramp;      ///< Its foot, facing up the slope.
  Place finish;
  Weather weather = Weather::clear_day;
};

const RingCourse ring_courses[] = {{
    .level = 4,
    .title = "Ring Run",
    .text = "Take the jet ski through all twelve rings off Gull Island. The arrow points to the next ring.",
    .start = {{-185, 0, 55}, 40},
    .rings = {{-168, 78},
              {-150, 104},
              {-120, 120},
              {-100, 146},
              {-96, 184},
              {-112, 212},
              {-146, 222},
              {-178, 204},
              {-196, 172},
              {-214, 140},
              {-222, 104},
              {-205, 72}},
}};

const RampJump ramp_jumps[] = {{
    .level = 5,
    .title = "Big Jump",
    .text = "Race the jet ski out to the ramp, fly over the floating boom, and land in one piece at the finish buoy.",
    .start = {{120, 0, 30}, 20},
    .course = {.turns = {{120, 30}, {152, 44}, {148, 72}, {130, 100}, {92, 82}, {56, 100}, {40, 126}, {40, 140}},
               .gate_width = 14,
               .gates_apart = 45,
               .rocks = {{110, 62}, {160, 95}, {72, 120}, {24, 112}}},
    .ramp = {{40, 0, 145}, north},
    .finish = harbour::at("Finish Buoy", {30, 248}, north),
}};

constexpr float ring_radius = 2.4f;

Object& add_jet_ski(Stage& stage, const Pose& start) {
  Object& jet_ski = add_player_boat(stage, BoatKind::jet_ski, start);
  jet_ski.add<game::slow_motion>();
  // The store's locks of the jet skis and of a second world go with the jet ski's levels. No screen offers those yet.
  stage.controller.object().add<game::prefs1>();
  return jet_ski;
}

/// Each ring is a trigger tagged "point" that counts itself; its goal, in the course's arrows, is live while it is
/// the next ring.
void build_rings(Stage& stage, int level) {
  const RingCourse& run = *game::row_for_level(ring_courses, level);
  Object& jet_ski = add_jet_ski(stage, run.start);
  Object& course = stage.level.add_child("RingCourse");
  course.add<AudioSource>(sounds::chime());
  static const MeshPtr hoop = sea_marks::ring(ring_radius, palette::orange);

  Slots goals = spare_slots(game::rings_collect::arrow_slots);
  Slots points = spare_slots(game::arrrows::point_slots);
  std::vector<Vec2> route{{run.start.position.x, run.start.position.z}};
  const size_t count = run.rings.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = i == 0 ? Vec2{run.start.position.x, run.start.position.z} : run.rings[i - 1];
    const Vec2 after = i + 1 < count ? run.rings[i + 1] : run.rings[i] * 2.f - before;
    const Vec2 through = glm::normalize(glm::normalize(run.rings[i] - before) + glm::normalize(after - run.rings[i]));
    const float heading = heading_of({through.x, 0, through.y});
    Object& ring = course.add_child(formatted("Ring{}", i + 1), on_water(run.rings[i]), {0, heading, 0});
    ring.set_tag("point");
    add_trigger<BoxCollider>(ring, Vec3{ring_radius * 2, 4, 1.5f}, y_axis * 1.5f);
    Object& model = ring.add_child("Hoop");
    model.add<MeshRenderer>(hoop).draw_distance = 320;
    model.add<controllers::Floating>().tilt = 0.4f;
    // The next ring pulses, to its own size at each level.
    Object& next = ring.add_child("Next");
    next.add<game::Goal>(formatted("Ride through ring {} of {}", i + 1, count)).look_ahead = 14;
    next.add<controllers::MapIcon>(icons::flag, palette::orange, 0.5f).stays_on_rim = true;
    // The glow pulses to a size of its own at each level, which its anchor undoes.
    Object& anchor = next.add_child("GlowAnchor", y_axis * (ring_radius + 0.3f));
    Object& glow = anchor.add_child("Glow");
    glow.add<MeshRenderer>(sea_marks::ring_glow(ring_radius), Material{.shading = Shading::unlit, .translucent = true});
    const std::optional<Vec3> own_size = glow.add<game::scale2>().target_at(level);
    const Vec3 full = own_size.value_or(Vec3{1});
    anchor.set_local_scale(1.f / full);
    glow.set_local_scale(full * 0.85f);
    if (!own_size) game::PulsingMarker::pulse(glow, full);
    next.set_active(i == 0);
    goals.put(int(i), next);
    points.put(int(i), ring);
    route.push_back(run.rings[i]);

    auto& counter = ring.add<game::rings_collect>();
    counter.sound = course;
  }
  for (int slot = int(count); slot < game::arrrows::point_slots; ++slot) points.put(slot, points[int(count) - 1]);
  for (Object* ring : course.children()) ring->get<game::rings_collect>().arrows = goals;

  // The course indicator is the guide arrow, turned by the count of rings.
  auto& indicator = stage.guide_arrow.add<game::arrrows>();
  indicator.arrows = points;
  indicator.indicat = {stage.guide_arrow, stage.guide_arrow};

  // The last ring ends the level.
  const auto win = stage.win_on_arrival();
  course.add<ui::EachFrame>([win, count, done = false]() mutable {
    if (done || game::state().rings_collected < int(count)) return;
    done = true;
    win();
  });
  add_route_supplies(stage, jet_ski, way_over(route, 10));
  set_the_scene(stage, run.weather, run.title, run.text);
}

/// The ramp on its floats, with its "JET" trigger up the slope, the boom of tiles beyond it, the foam dome where the
/// jump begins and the camera that watches the jump from the side.
void add_ramp(Stage& stage, const Pose& foot, Object& jet_ski) {
  constexpr Vec3 size{5.5f, 2.2f, 9};
  const float slope = glm::degrees(std::atan2(size.y, size.z));
  Object& ramp = add_child_at(stage.level, "Ramp", foot.moved({0, sea_level - foot.position.y - 0.5f, size.z / 2}));
  ramp.add<MeshRenderer>(sea_marks::ramp(size));
  Object& deck = ramp.add_child("Slope", y_axis * (size.y / 2), {-slope, 0, 0});
  deck.add<BoxCollider>(Vec3{size.x, 0.6f, std::hypot(size.y, size.z)}, y_axis * -0.3f).friction = 0.02f;
  Object& jet = ramp.add_child("JetTrigger", y_axis * (size.y / 2 + 1));
  jet.set_tag("JET");
  add_trigger<BoxCollider>(jet, Vec3{size.x, 3, size.z});

  // The boom floats across the way beyond the ramp: solid, except while a jump is under way.
  for (int n = 1; n <= game::jet_ski_stunt_1::tiles; ++n) {
    const float across = (float(n) - 2.5f) * 6;
    Object& tile = add_child_at(stage.level, formatted("Tile{}", n),
                                foot.moved({across, sea_level - foot.position.y, size.z + 7}));
    tile.add<BoxCollider>(Vec3{5.8f, 1.6f, 1}, y_axis * 0.2f);
    Object& model = tile.add_child("Float");
    model.add<MeshRenderer>(sea_marks::boom(5.8f));
    model.add<controllers::Floating>().tilt = 0.3f;
  }
  Object& dome = add_child_at(stage.level, "Dome", foot.moved({0, sea_level - foot.position.y + 0.05f, -4}));
  dome.add<MeshRenderer>(sea_marks::foam_ring(3), Material{.translucent = true});

  Object& stand = add_child_at(stage.level, "0A", foot.moved({14, 4 - foot.position.y, size.z + 4}, -90));
  Object& camera = stand.add_child("CameraX");
  camera.add<Camera>().depth = cut_scene_depth;
  camera.add<game::lookat>().target = jet_ski;
  camera.set_active(false);

  // The marker that the stunt watches rides on the jet ski, high enough that it is "low" until the jet ski has
  // climbed a metre and a half above its rest on the water.
  const float rest = sea_level - 0.22f;
  jet_ski.add_child("JETSKI", y_axis * (game::jet_ski_stunt_1::low - rest - 1.5f));
  jet_ski.add<game::jet_ski_stunt_1>();
}

void build_jump(Stage& stage, int level) {
  const RampJump& jump = *game::row_for_level(ramp_jumps, level);
  Object& jet_ski = add_jet_ski(stage, jump.start);
  std::vector<Vec3> way = add_course(stage, jump.course);
  add_ramp(stage, jump.ramp, jet_ski);
  // The way leads on up the ramp and over the boom.
  for (float ahead = 2; ahead <= 30; ahead += 2)
    way.push_back(jump.ramp.point({0, 0, ahead}) * Vec3{1, 0, 1} + y_axis * sea_level);

  Object& ramp_goal =
      add_bay(stage.level, {on_water({jump.ramp.position.x, jump.ramp.position.z}) + y_axis * 0.05f, jump.ramp.heading},
              boat_size(BoatKind::jet_ski), "", {icons::star, palette::orange, "Ride up the ramp at full speed"});
  ramp_goal.get<game::Goal>().way = way;
  ramp_goal.set_active(true);

  Object& finish = add_bay(
      stage.level, {on_water({jump.finish.position.x, jump.finish.position.z}) + y_axis * 0.05f, jump.finish.heading},
      boat_size(BoatKind::jet_ski), "", {icons::flag, palette::blue, "Ride on to the finish buoy"});
  const auto win = stage.win_on_arrival();
  const auto& stunt = jet_ski.get<game::jet_ski_stunt_1>();
  // Once the jet ski has left the ramp behind, in the air, the finish is next.
  ramp_goal.add<ui::EachFrame>([&ramp_goal, &finish, &stunt, was_low = false]() mutable {
    was_low = was_low || stunt.b_coll_on2;
    if (!was_low || stunt.b_coll_on || stunt.b_coll_on2) return;
    ramp_goal.set_active(false);
    finish.set_active(true);
  });
  finish.add<ui::EachFrame>([&finish, rider = ObjectRef(jet_ski), win, done = false]() mutable {
    if (done || flat_distance(rider->position(), finish.position()) > 6) return;
    done = true;
    win();
  });
  add_coins(stage, way, 9);
  set_the_scene(stage, jump.weather, jump.title, jump.text);
}

}  // namespace

std::vector<WaterLevel> jet_ski_levels() {
  std::vector<WaterLevel> levels;
  for (const RingCourse& run : ring_courses)
    levels.push_back({{run.level, run.title, {on_water(run.rings.front()), 0}}, build_rings});
  for (const RampJump& jump : ramp_jumps) levels.push_back({{jump.level, jump.title, jump.ramp}, build_jump});
  return levels;
}

}  // namespace content::water_taxi
