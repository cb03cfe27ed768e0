/*
 * Steers two kinds of computer rider round a loop of waypoints, and runs the finish line and the
 * ranking board. The waypoints and tuning are published in one process-wide record, from which
 * riders look up waypoints by index and copy their tuning. Reaching a waypoint moves the index on
 * and may begin a turn; from then on the rider's heading is compared with that of the waypoint
 * before the index, and once they agree, timed calls straighten the bike and raise its throttle.
 * The board reads a separate shared table of names.
 */
#include "game/opponents/bike_race.h"

#include <utility>

#include "controllers/bike/bike.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "engine/ui/text_mesh.h"

namespace game {

AIpts::Shared& AIpts::shared() {
  static Shared values;
  return values;
}

void AIpts::on_start() {
  // The values go in by the order of the members of `Shared`, so the two lists must be changed
  // together. The size comes from the same list as the waypoints, which keeps wrapping indices
  // inside it.
  shared() = {AI_points_give,      int(AI_points_give.size()), turnPoints_offset,
              time_to_recover_MIN, time_to_recover_MAX,        distanceFindFromPoint};
}

Object& RaceRider::waypoint() const { return *AIpts::shared().AI_points.at(size_t(index)); }

Object& RaceRider::previous_waypoint() const {
  const int size = AIpts::shared().size;
  // In a race of 5 waypoints, index 0 gives waypoint 4 and index 3 gives waypoint 2.
  return *AIpts::shared().AI_points.at(size_t(index == 0 ? size - 1 : index - 1));
}

void RaceRider::copy_shared_values() {
  const AIpts::Shared& values = AIpts::shared();
  turnPoints_offset = values.turnPoints_offset;
  time_to_recover_MIN = values.time_to_recover_MIN;
  time_to_recover_MAX = values.time_to_recover_MAX;
  distanceFindFromPoint = values.distanceFindFromPoint;
}

void RaceRider::draw_tuning(float most_speed_limit) {
  bike().power = chance().between(least_power, most_power);
  bike().speed_limit = chance().between(least_speed_limit, most_speed_limit);
}

void RaceRider::line_up(float throttle) {
  bike().steering = 0;
  // The index has moved on by now, so the waypoint just passed is the previous one. Pitch and roll
  // are set to 0 here, unlike in `turn_by`.
  object().set_rotation(from_euler({0, previous_waypoint().heading(), 0}));
  bike().throttle = throttle;
}

float RaceRider::heading_off() const { return turn_between(previous_waypoint().heading(), object().heading()); }

void RaceRider::turn_by(float degrees) {
  const Vec3 euler = object().euler();
  object().set_rotation(from_euler({euler.x, euler.y + degrees, euler.z}));
}

bool RaceRider::has_reached_waypoint() {
  distance = glm::distance(object().position(), waypoint().position());
  return distance < distanceFindFromPoint;
}

bool RaceRider::has_lined_up(float within) {
  const float off = heading_off();
  // Stores this test's heading for the next one while taking out the last, so it must run once a
  // test.
  const std::optional<float> before = std::exchange(last_off_, off);
  // Across 0, not across the far side of the circle, where the difference jumps from +180 to -180.
  constexpr float quarter = 90;
  // From 3 degrees to -2 the product is -6 and both are under 90, so the rider has passed the
  // heading even though 2 is outside a window of 0.5. From 170 to -175 the sign changes too, but
  // that is the far side of the circle.
  const bool passed = before && *before * off <= 0 && std::abs(*before) < quarter && std::abs(off) < quarter;
  return std::abs(off) < within || passed;
}

void RaceRider::take_the_bike() {
  // Ten metres exceeds both kinds' `stuck_below`, so a bike that has not left its starting place
  // is not judged stuck at the first test.
  vold = object().position() + z_axis * 10.f;
  bike_ = object().get<controllers::Bike>();
  bike().throttle = chance().between(least_throttle, most_throttle);
}

bool RaceRider::has_stuck(float below) {
  vnew = object().position();
  // `vold` stays put while the rider is stuck, so slow creeping adds up. With a limit of 1 m and
  // 0.4 m gained a test, it is stuck at 0.4 and 0.8, and moving at 1.2.
  if (glm::distance(vold, vnew) < below) return true;
  vold = vnew;
  return false;
}

void bikeAI1::on_start() {
  take_the_bike();
  // The wait gives `AIpts` time to publish, whichever of them starts first. Until then the member
  // defaults apply, such as a reach of 25 m.
  call_after(0.1f, &bikeAI1::init_values);
  draw_tuning(most_speed_limit);
}

void bikeAI1::on_update() {
  ++count;
  // The throttle is tested last, so `vold` is kept up to date even for a rider with no throttle,
  // which is not turned.
  if (count % stuck_test_frames == 0 && has_stuck(stuck_below) && bike().throttle != 0) {
    ++flag_vold;
    // The first, third and later odd counts turn the rider aside; even counts re-aim it at the
    // waypoint.
    flag_vold % 2 == 1 ? turn_by(aside) : dont_change_my_rot();
  }
  if (count % waypoint_test_frames == 0 && has_reached_waypoint()) {
    if (!check_direction) {
      check_direction = true;
      begin_turn();
      bike().throttle = turning_throttle;
      const std::string& way = waypoint().tag();
      if (way == "turn_left") bike().steering = -1;
      if (way == "turn_right") bike().steering = 1;
    }
    // Moves on only after the tag has been read, and even during a turn. The line-up test below
    // then measures against the waypoint just reached.
    index = (index + 1) % AIpts::shared().size;
  }
  if (check_direction && has_lined_up(lined_up_within)) {
    line_up(lined_up_throttle);
    check_direction = false;
    call_after(0.3f, &bikeAI1::straight);
  }
}

bool bikeAI1::getIndex() const { return index == AIpts::shared().size - 1; }

void bikeAI1::dont_change_my_rot() {
  const float x = chance().between(-turnPoints_offset, turnPoints_offset);
  const float z = chance().between(-turnPoints_offset, turnPoints_offset);
  object().look_at(waypoint().position() + Vec3{x, 0, z});
  // Books itself again, so a single call starts a chain of re-aims that goes on after the rider is
  // free.
  call_after(chance().between(time_to_recover_MIN, time_to_recover_MAX), &bikeAI1::dont_change_my_rot);
}

void bikeAI1::straight() {
  line_up(straightening_throttle);
  check_direction = false;
  call_after(0.3f, &bikeAI1::straight2);
}

void bikeAI1::straight2() {
  line_up(chance().between(least_throttle, most_throttle));
  call_after(0.2f, &bikeAI1::straight3);
}

// Keeps the throttle drawn in `straight2` and only squares up the steering and heading once more.
void bikeAI1::straight3() { line_up(bike().throttle); }

void bikeAIv2::on_start() {
  take_the_bike();
  copy_shared_values();
  draw_tuning(most_speed_limit);
}

void bikeAIv2::on_update() {
  ++count;
  if (count % stuck_test_frames == 0 && has_stuck(stuck_below)) turn_by(aside);
  if (count % test_frames != 0) return;
  if (has_reached_waypoint()) {
    // Moves on before the turn is worked out, because `heading_off` measures from the waypoint
    // before the index.
    index = (index + 1) % AIpts::shared().size;
    if (!check_direction) {
      check_direction = true;
      begin_turn();
      bike().throttle = turning_throttle;
      const float off = heading_off();
      // A heading 20 degrees too far right gives -1, which steers left; under 1 degree off, the
      // bike goes straight.
      bike().steering = std::abs(off) < straight_within ? 0.f : off > 0 ? -1.f : 1.f;
    }
  }
  if (check_direction && has_lined_up(lined_up_within)) {
    line_up(lined_up_throttle);
    call_after(0.3f, &bikeAIv2::straight);
  }
}

void bikeAIv2::straight() {
  line_up(straightening_throttle);
  call_after(0.3f, &bikeAIv2::straight2);
}

void bikeAIv2::straight2() {
  line_up(chance().between(least_throttle, most_throttle));
  call_after(0.2f, &bikeAIv2::straight3);
}

void bikeAIv2::straight3() {
  line_up(bike().throttle);
  // The turn ends here, about 0.8 s after lining up (0.3 + 0.3 + 0.2). Until then a reached
  // waypoint moves the index on without beginning another turn.
  check_direction = false;
}

void collider_to_create_finish_line::on_trigger_enter(Collider& other) {
  if (other.object().tag() == "collider_bike") {
    ++rank;
    debug_log("{}", rank);
    debug_log("chal gya ye");
    once = false;
    Object& effect = *find("FXinish");
    // A stored 3 picks the object "finish3", which must be in the scene, as must the effect.
    const Object& place = *find("finish" + std::to_string(preferences().get_int(place_key)));
    effect.set_position(place.position());
    effect.set_rotation(place.rotation());
  } else if (other.object().tag() == "myCar" && second) {
    second = false;
    find("FXinish")->child(0).get<MeshRenderer>().set_enabled(true);
  }
}

Ranking_list::Table& Ranking_list::RANKS_() {
  static Table ranks;
  return ranks;
}

Ranking_list::Table& Ranking_list::NAMES_() {
  static Table names;
  return names;
}

void BOARD::on_start() {
  NAMES_ = &Ranking_list::NAMES_();
  for (int k = 0; k < Ranking_list::places; ++k) RANKS_.at(size_t(k)).clear();
  for (int k = 0; k < Ranking_list::places; ++k) {
    // An entry that holds no value is unequal to any string, so it passes this test and gets its
    // number too.
    if ((*NAMES_)[size_t(k)] != "") RANKS_.at(size_t(k)) = std::to_string(k + 1);
  }
  SetData();
}

void BOARD::SetData() {
  if (!NAMES_) NAMES_ = &Ranking_list::NAMES_();  // Called before its start.
  for (int k = 0; k < Ranking_list::places; ++k) {
    const std::optional<std::string>& name = (*NAMES_)[size_t(k)];
    const bool shown = name != "";
    const std::string place = std::to_string(k + 1);
    find("rank" + place)->get<TextMesh>().text = shown ? RANKS_.at(size_t(k)) + "." : "";
    find("name" + place)->get<TextMesh>().text = shown ? name.value_or("") : "";
  }
}

}  // namespace game
