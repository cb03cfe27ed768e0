#include "content/campaigns/race/bike_race.h"

#include "content/art/mesh_kit.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/market/banner_aside.h"
#include "content/campaigns/race/keeping_clear.h"
#include "content/campaigns/race/race_referee.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/level_dialogs.h"
#include "content/hud/widgets.h"
#include "controllers/bike/bike.h"
#include "controllers/roads/lane.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/menus/main_menu.h"
#include "game/opponents/bike_race.h"
#include "game/scenery/scene_utilities.h"

namespace content {
namespace {

using game::bikeAI1;
using game::RaceRider;
using game::Ranking_list;
using race::RaceReferee;

/// A race round one of the world's traffic loops, whose own traffic keeps off it.
struct Circuit {
  int level;
  Environment environment;
  float length;    ///< Metres: the loop that comes nearest is the circuit.
  float reach;     ///< Metres within which a rider counts a waypoint as reached, for the corners of this circuit.
  int grid_place;  ///< The player's, 0 at the front to 7 at the back.
  /// Whether the riders hold the higher gear all the way: on long straights a player who shifts would otherwise
  /// leave them far behind.
  bool riders_shift;
  std::string_view title, text;
  Weather weather;
};
constexpr Circuit circuits[] = {
    {25, town_environment, 620, 12, 7, false, "Town Circuit",
     "Race seven riders once round the blocks of the town. Finish in the first three!", Weather::clear_day},
    {26, farm_environment, 900, 12, 1, false, "Farm Circuit",
     "Race seven riders once round the country lanes. Finish in the first three!", Weather::clear_day},
    {27, harbour_environment, 800, 16, 7, true, "Harbour Circuit",
     "Race seven riders once round the harbour streets. Finish in the first three!", Weather::clear_night},
};

struct Rival {
  std::string_view name;
  Color paint;
};
constexpr Rival rivals[] = {{"Rosa", palette::blue},    {"Tariq", palette::green}, {"Mei", palette::yellow},
                            {"Jonas", palette::purple}, {"Ines", palette::orange}, {"Kofi", palette::teal},
                            {"Lena", palette::pink}};

constexpr float lane_offset = 2.5f, corner_radius = 5;
/// The riders' bikes turn on much the same circle at every pace they ride at, wider than the player's at a crawl and
/// tighter at speed, so that a turn begun at the right place comes out on the lane whoever rides it.
constexpr float riders_turning_radius = 6, riders_cornering = 120;  ///< Metres; metres a second, each second.
/// What a rider covers, in seconds at its pace, between coming within reach of a waypoint and turning in earnest:
/// it looks for the waypoint every fifth frame, and its steering and tyres take a moment.
constexpr float riders_turn_in = 0.12f;
/// The sideways pull, in metres a second each second, that a rider's tyres hold in a corner, with some to spare.
constexpr float riders_grip = 25;
constexpr float line_after_corner = 14;  ///< Metres along the first side, from its corner to the finish line.
constexpr float grid_pitch = 6, grid_width = 2.4f;

/// The world's loop of the nearest length, without the points where it runs on straight (which follow the lie of
/// the land), turned so that its longest side, on which the race starts, comes last.
WorldPlan::Loop circuit_loop(const WorldPlan& plan, float length, size_t& chosen) {
  const auto loop_length = [](const WorldPlan::Loop& loop) {
    WorldPlan::Loop closed = loop;
    closed.push_back(loop.front());
    return controllers::length_of(closed);
  };
  chosen = 0;
  for (size_t i = 1; i < plan.traffic_loops.size(); ++i) {
    if (std::abs(loop_length(plan.traffic_loops[i]) - length) <
        std::abs(loop_length(plan.traffic_loops[chosen]) - length))
      chosen = i;
  }
  const WorldPlan::Loop& all = plan.traffic_loops[chosen];
  WorldPlan::Loop loop;
  constexpr float least_bend = 15;  ///< Degrees.
  for (size_t i = 0; i < all.size(); ++i) {
    const Vec3 before = all[(i + all.size() - 1) % all.size()], at = all[i], after = all[(i + 1) % all.size()];
    if (std::abs(turn_between(heading_of(at - before), heading_of(after - at))) >= least_bend) loop.push_back(at);
  }
  size_t longest = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    if (flat_distance(loop[i], loop[(i + 1) % loop.size()]) >
        flat_distance(loop[longest], loop[(longest + 1) % loop.size()]))
      longest = i;
  }
  std::rotate(loop.begin(), loop.begin() + long(longest + 1), loop.end());
  return loop;
}

size_t nearest_index(const std::vector<Vec3>& line, Vec3 point) {
  size_t nearest = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    if (flat_distance(line[i], point) < flat_distance(line[nearest], point)) nearest = i;
  }
  return nearest;
}

/// The points of a closed lane from one index round to another.
std::vector<Vec3> stretch(const std::vector<Vec3>& lane, size_t from, size_t to) {
  std::vector<Vec3> points;
  for (size_t i = from;; i = (i + 1) % lane.size()) {
    points.push_back(lane[i]);
    if (i == to) return points;
  }
}

/// A low stack of tyres, drawn only: the track's walk gives it its collider.
void add_tyres(Object& parent, Vec3 position) {
  MeshKit kit;
  for (int layer = 0; layer < 3; ++layer)
    kit.lathe({0, 0.3f * float(layer), 0}, {{0.3f, 0}, {0.45f, 0.05f}, {0.45f, 0.25f}, {0.3f, 0.3f}}, palette::charcoal,
              10);
  parent.add_child("Tyres", position).add<MeshRenderer>(kit.finish());
}

/// Posts either side of the road and a chequered banner over it, across `ahead` at `line`.
void add_gantry(Object& parent, Vec3 line, float heading) {
  Object& gantry = parent.add_child("Gantry", line, {0, heading, 0});
  constexpr float half_span = 7.5f, height = 5.2f;
  for (const float x : {-half_span, half_span}) {
    MeshKit kit;
    kit.box({0, height / 2, 0}, {0.35f, height, 0.35f}, palette::white);
    gantry.add_child("Post", {x, 0, 0}).add<MeshRenderer>(kit.finish());
  }
  MeshKit banner;
  constexpr int squares = 20;
  for (int i = 0; i < squares; ++i) {
    for (int row = 0; row < 2; ++row) {
      const float x = -half_span + (float(i) + 0.5f) * 2 * half_span / squares;
      banner.box({x, height - 0.3f - 0.5f * float(row), 0}, {2 * half_span / squares, 0.5f, 0.12f},
                 (i + row) % 2 ? palette::white : palette::charcoal);
    }
  }
  // High over the road: nothing rides into it, so it is left out of the walk that gives colliders.
  parent.add_child("Banner", line, {0, heading, 0}).add<MeshRenderer>(banner.finish());
}

/// The finish effect: a glowing veil across the line, shown once the player crosses it.
Object& add_finish_effect(Object& parent, Vec3 line, float heading) {
  Object& effect = parent.add_child("FXinish", line, {0, heading, 0});
  MeshKit kit;
  kit.box({0, 2.5f, 0}, {15, 5, 0.05f}, glowing(palette::yellow));
  auto& veil = effect.add_child("Veil").add<MeshRenderer>(kit.finish());
  veil.casts_shadow = false;
  veil.set_enabled(false);
  parent.add_child("finish0", line, {0, heading, 0});
  return effect;
}

/// The board of places, hidden until the race is decided, in front of the end dialog so that it can stand beside it.
struct Board {
  static constexpr Vec2 size{5.6f, 6.9f}, middle{0, 0.3f};
  static constexpr float first_row = 2.1f, row_pitch = 0.62f;
  static float row(int place) { return first_row - row_pitch * float(place); }

  Object& panel;
  game::BOARD& places;
  Object& player_mark;
  TextMesh& footer;
};

Board add_board() {
  Object& anchor = ui::add_anchor(ui::add_canvas("RaceBoard", ui::dialog_layer), {0, 0});
  Object& board = ui::add_sprite(anchor, "Ranking", Board::middle, Board::size, ui::paper_look(0.5f)).object();
  ui::add_text(board, "RESULTS", {0, 2.85f}, {.size = 0.6f, .color = ui::ink});
  Object& mark = ui::add_sprite(board, "PlayerRow", {0, 0}, {Board::size.x - 0.4f, 0.58f},
                                {.fill = palette::yellow, .corner = 0.29f})
                     .object();
  mark.set_active(false);
  for (int k = 0; k < Ranking_list::places; ++k) {
    const std::string place = std::to_string(k + 1);
    const Color colour = k < RaceReferee::podium ? palette::green : palette::slate;
    ui::add_text(board, "", {-2.1f, Board::row(k)}, {.size = 0.45f, .color = colour}, "rank" + place);
    ui::add_text(board, "", {0.35f, Board::row(k)}, {.size = 0.45f, .color = ui::ink, .fit_width = 3.9f},
                 "name" + place);
  }
  TextMesh& footer = ui::add_text(board, "", {0, -2.95f}, {.size = 0.38f, .color = palette::red, .fit_width = 5});
  board.set_active(false);
  return {board, board.add<game::BOARD>(), mark, footer};
}

void build_race(Stage& stage, const Circuit& circuit) {
  size_t chosen = 0;
  const WorldPlan::Loop loop = circuit_loop(stage.plan, circuit.length, chosen);
  stage.quiet_loops.push_back(chosen);
  stage.has_countdown = false;
  const std::vector<Vec3> lane = controllers::lane_round(stage.plan.traffic_loops[chosen], lane_offset, corner_radius);

  // The start: the finish line a little way along the longest side, the grid after it.
  const Vec3 side_start = loop.back(), side_end = loop.front();
  const Vec3 ahead = glm::normalize(flat(side_end - side_start));
  const Vec3 across = glm::cross(ahead, y_axis);
  const Vec3 line = lane[nearest_index(lane, side_start + ahead * line_after_corner)];
  const float heading = heading_of(ahead);
  Object& track = stage.level.add_child("Track");

  // A waypoint for each corner, facing along the lane's next side and tagged with the way it turns. A rider turns
  // as it comes within reach, on its bike's circle, and rides on as the waypoint faces: so each lies where that
  // circle, begun in reach of it, meets both sides of the lane. They are made out of order and put in order by
  // their names.
  std::vector<size_t> corner_at;
  for (const Vec3 corner : loop) corner_at.push_back(nearest_index(lane, corner));
  Object& unsorted = stage.level.add_child("RaceWaypointsUnsorted");
  stage.level.add_child("RaceWaypoints");
  const size_t corners = loop.size();
  // The pace at which the riders come into a corner, and the circle that they turn on at it, as the chassis has it.
  const float riders_pace =
      std::min((RaceRider::least_speed_limit + bikeAI1::most_speed_limit) / 2 *
                   (circuit.riders_shift ? controllers::motorbike.shift_gear : 1) / kmh_per_metre_a_second,
               std::sqrt(riders_grip * riders_turning_radius));
  const float riders_circle = std::hypot(riders_turning_radius, riders_pace * riders_pace / riders_cornering);
  std::vector<std::pair<std::string, Pose>> waypoints;
  for (size_t k = 0; k < corners; ++k) {
    const Vec3 in = glm::normalize(flat(loop[k] - loop[(k + corners - 1) % corners])),
               out = glm::normalize(flat(loop[(k + 1) % corners] - loop[k]));
    const float turn = turn_between(heading_of(in), heading_of(out));
    const std::string way = std::abs(turn) < 5 ? "turn_straight" : turn > 0 ? "turn_right" : "turn_left";
    // Where the lane's two sides, beside the road's, would meet.
    const Vec3 arriving = loop[k] + right_of(in) * lane_offset, leaving = loop[k] + right_of(out) * lane_offset;
    const Vec3 meet = arriving - in * glm::dot(leaving - arriving, right_of(out)) / glm::dot(right_of(in), out);
    const float turn_begins = riders_circle * std::tan(glm::radians(std::abs(turn)) / 2) + riders_pace * riders_turn_in;
    // Two letters, which sort as the order does: "Aa", "Ab" .. "Az", "Ba" ..
    const std::string order{char('A' + k / 26), char('a' + k % 26)};
    waypoints.push_back({order + "_" + way, {meet + in * (circuit.reach - turn_begins), heading_of(out)}});
    const Vec3 at = lane[corner_at[k]], before = lane[corner_at[(k + corners - 1) % corners]],
               after = lane[corner_at[(k + 1) % corners]];
    add_tyres(track, at + glm::normalize(flat(at - before)) * 9.f + glm::normalize(flat(after - at)) * 1.5f);
  }
  // Made last first, so that only their names say the order.
  for (auto waypoint = waypoints.rbegin(); waypoint != waypoints.rend(); ++waypoint) {
    Object& point = unsorted.add_child(waypoint->first, waypoint->second.position, {0, waypoint->second.heading, 0});
    point.set_tag(std::string(waypoint->first.substr(3)));
  }
  auto& sorter = unsorted.add<game::SortMyWayQib>();
  sorter.fromThis = unsorted;
  sorter.NameOfParent = "RaceWaypoints";

  // Over the middle of the road, which the lane keeps to one side of.
  add_gantry(track, side_start + ahead * glm::dot(line - side_start, ahead) + y_axis * line.y, heading);
  add_finish_effect(stage.level, line, heading);
  Object& finish = stage.level.add_child("FinishLine", line, {0, heading, 0});
  add_trigger<BoxCollider>(finish, Vec3{16, 4, 1}, y_axis * 2.f);
  finish.add<game::collider_to_create_finish_line>();
  track.add<game::mesher>().XXX = track;

  // The grid, two abreast: the riders in the places that the player leaves.
  const auto slot = [&](int place) {
    const float along = line_after_corner + grid_pitch * float(4 - place / 2) + 4;
    const float aside = (place % 2 ? 1 : -1) * grid_width / 2;
    const Vec3 on_lane = lane[nearest_index(lane, side_start + ahead * along)];
    return Pose{on_lane + across * aside, heading};
  };
  Object& bike = stage.add_bike(stage.level, BikeKind::motorbike, palette::red, slot(circuit.grid_place));
  bike.set_tag("myCar");
  Stage::add_follow_camera(stage.vehicle_views, bike, driving_depth);

  auto& referee = stage.level.add<RaceReferee>();
  const std::string name = preferences().get_string(game::textfield::name_key);
  referee.racers.push_back({.bike = bike, .name = name.empty() ? "You" : name, .grid = slot(circuit.grid_place)});
  for (int k = 0; k < int(std::size(rivals)); ++k) {
    const Pose grid = slot(k < circuit.grid_place ? k : k + 1);
    Object& rider = make_bike(stage.level, BikeKind::motorbike, rivals[k].paint, grid);
    rider.set_tag("collider_bike");
    auto& ridden = rider.get<controllers::Bike>();
    ridden.shift = circuit.riders_shift;
    ridden.settings().turning_radius = riders_turning_radius;
    ridden.settings().cornering = riders_cornering;
    referee.racers.push_back({.bike = rider, .name = std::string(rivals[k].name), .grid = grid, .is_rider = true});
  }

  // Riders give way to a slower bike in their path, the player's too.
  std::vector<ObjectRef> bikes;
  for (const RaceReferee::Racer& racer : referee.racers) bikes.push_back(racer.bike);
  for (const RaceReferee::Racer& racer : referee.racers) {
    if (!racer.is_rider) continue;
    auto& keeping_clear = racer.bike->add<race::KeepingClear>();
    keeping_clear.bikes = bikes;
    keeping_clear.lane = lane;
    keeping_clear.corner_pace = std::sqrt(riders_grip * riders_circle);
  }

  // The player's checkpoints: each corner, then the line.
  size_t from = nearest_index(lane, slot(circuit.grid_place).position);
  for (size_t k = 0; k < corners; ++k) {
    Object& goal = add_pointer_goal(stage.level, lane[corner_at[k]], 1.6f,
                                    {icons::flag, palette::orange, "Race round the circuit"});
    goal.get<game::Goal>().way = stretch(lane, from, corner_at[k]);
    from = corner_at[k];
    referee.checkpoints.push_back(goal);
  }
  const size_t line_index = nearest_index(lane, line);
  Object& last = add_pointer_goal(stage.level, line, 2.2f, {icons::flag, palette::green, "Race to the finish line"});
  auto& finish_goal = last.get<game::Goal>();
  finish_goal.way = stretch(lane, from, (line_index + 8) % lane.size());
  referee.checkpoints.push_back(last);
  referee.line = line;
  referee.ahead = ahead;
  referee.across = across;
  referee.waypoints_per_race = int(corners);
  referee.lane = lane;

  const Board board = add_board();
  referee.board = board.places;
  referee.board_panel = board.panel;
  referee.mark_player = [mark = ObjectRef(board.player_mark)](int place) {
    mark->set_local_position({0, Board::row(std::max(place, 0)), 0});
    mark->set_active(place >= 0);
  };
  referee.still_riding = [footer = Ref(board.footer)](int place) {
    footer->text = place > 0 ? formatted("You are riding in place {}", place) : "";
  };
  referee.place_board = [panel = ObjectRef(board.panel)](bool beside) {
    if (!beside) {
      move_end_cards(0);
      panel->set_local_scale(1);
      panel->set_local_position({Board::middle, 0});
      return;
    }
    // Beside the end dialog, at a size that can still be read: the dialog moves aside where the middle leaves too
    // little room.
    constexpr float dialog_half_width = 3.8f, gap = 0.3f, least_scale = 0.65f;
    const float half = input().screen().safe_area().width / 2 - ui::margin;
    float scale = std::min(1.f, (half - dialog_half_width - gap) / Board::size.x), dialog_x = 0;
    if (scale < least_scale) {
      scale = std::min(1.f, (2 * half - 2 * dialog_half_width - gap) / Board::size.x);
      if (scale < least_scale) return panel->set_active(false);
      dialog_x = -half + scale * Board::size.x + gap + dialog_half_width;
    }
    move_end_cards(dialog_x);
    panel->set_local_scale(scale);
    panel->set_local_position(
        {dialog_x - dialog_half_width - gap - scale * Board::size.x / 2, Board::middle.y * scale, 0});
  };
  referee.decided = [driving = stage.hud.controls.driving] {
    driving->set_local_scale(0);
    game::hud::show(false);
  };
  referee.resumed = [driving = stage.hud.controls.driving] { driving->set_local_scale(1); };
  // The banner would cover the board's rows on a narrow screen.
  stage.level.add<BannerAside>([&referee] { return referee.is_decided(); });
  referee.win = stage.win_on_arrival();
  referee.lose = game::lose_level;
  Ranking_list::NAMES_() = {};

  stage.set_weather(circuit.weather);
  add_opening(stage, circuit.title, circuit.text);

  // The lights, once the title card has gone and the waypoints are in order.
  referee.title_card = stage.controller.storybg;
  referee.lights = add_story_step(stage, "Get ready!");
  referee.waypoints = find("RaceWaypoints");
  auto& points = stage.level.add<game::AIpts>();
  points.set_enabled(false);
  points.distanceFindFromPoint = circuit.reach;
  points.time_to_recover_MIN = 2;
  points.time_to_recover_MAX = 4;
  referee.points = points;
  game::hold_body(bike);
  stage.controller.object().add<OnMessage>("afterover", [&referee] { referee.again(); });

  const std::vector<Vec3> lap = stretch(lane, nearest_index(lane, slot(circuit.grid_place).position), line_index);
  add_coins(stage, lap, std::max(5, int(controllers::length_of(lap) / 110)));
}

}  // namespace

std::vector<Campaign> bike_races() {
  std::vector<Campaign> races;
  for (const Circuit& circuit : circuits) {
    // The start of the circuit is the level's picture.
    size_t chosen = 0;
    const Vec3 start = circuit_loop(world_of(circuit.environment).plan(), circuit.length, chosen).back();
    races.push_back({"race", "Bike Race", bike_mode, circuit.environment,
                     std::vector<LevelCard>{{circuit.level, circuit.title, {start, 0}}}, [](Stage& stage, int level) {
                       build_race(stage,
                                  *game::row_where(circuits, [&](const Circuit& c) { return c.level == level; }));
                     }});
    races.back().scene = game::bike_scene;
  }
  return races;
}

SceneRecipe bike_scene() {
  return {.name = "BikeRace",
          .preparations = [] { return world_of(game::state().environment).preparations(); },
          .build =
              [] {
                Stage stage(world_of(game::state().environment));
                const Circuit* circuit =
                    game::row_where(circuits, [](const Circuit& c) { return c.level == game::current_level(); });
                if (!circuit) throw_missing("the chosen race");
                build_race(stage, *circuit);
                stage.finish();
              }};
}

}  // namespace content
