#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "controllers/bike/bike.h"
#include "engine/scene/behaviour.h"

namespace game {
using namespace engine;

/// The waypoints of a race and the riders' tuning, published for every rider when it starts.
class AIpts final : public Behaviour {
 public:
  /// One set for the whole process, as the last race to start left it.
  struct Shared {
    std::vector<ObjectRef> AI_points;
    int size = 0;
    float turnPoints_offset = 7, time_to_recover_MIN = 0, time_to_recover_MAX = 0, distanceFindFromPoint = 25;
  };
  static Shared& shared();

  void on_start() override;

  float turnPoints_offset = 7;                             ///< Metres either way of the aim of a rider that re-aims.
  float time_to_recover_MIN = 0, time_to_recover_MAX = 0;  ///< Seconds between re-aims.
  float distanceFindFromPoint = 25;                        ///< Metres within which a waypoint counts as reached.
  /// In race order. Each one's heading is the one to take after it; its tag, "turn_left", "turn_right" or
  /// "turn_straight", is the way that a rider of the first kind turns there.
  std::vector<ObjectRef> AI_points_give;
};

/// What both kinds of computer rider share: the bike on their own object, the waypoint they ride to, and the
/// straightening that follows a turn.
class RaceRider : public Behaviour {
 public:
  /// The inputs that a rider sets.
  static constexpr float turning_throttle = 0.1f, lined_up_throttle = 0.8f, straightening_throttle = 0.9f;
  static constexpr float least_throttle = 0.68f, most_throttle = 1.1f;
  static constexpr float least_power = 25, most_power = 35, least_speed_limit = 35;

  int index = 0;  ///< The waypoint ridden to.
  float turnPoints_offset = 7, time_to_recover_MIN = 0, time_to_recover_MAX = 0, distanceFindFromPoint = 25;
  float distance = 0;            ///< To the waypoint ridden to, at the last test.
  int count = 0;                 ///< Frames.
  bool check_direction = false;  ///< Turning: a waypoint was reached and the rider has not lined up with it yet.
  Vec3 vold{0}, vnew{0};         ///< Where it was at the last stuck test that found it moving, and at the latest.

 protected:
  controllers::Bike& bike() const { return *bike_; }
  /// At the start: the bike on its own object, a throttle of its own, and a first stuck test that finds it moving.
  void take_the_bike();
  /// At a stuck test: whether it has moved less than `below` metres since the last test that found it moving.
  bool has_stuck(float below);
  /// Waypoint `index` - 1; before waypoint 0 comes the last one.
  Object& previous_waypoint() const;
  Object& waypoint() const;
  void copy_shared_values();
  /// The throttle, power and limit of a rider of its own, the limit drawn up to `most_speed_limit`.
  void draw_tuning(float most_speed_limit);
  /// Steering straight and heading as the waypoint just passed says.
  void line_up(float throttle);
  /// Degrees from the previous waypoint's heading to its own, through the smaller arc: positive to the right.
  float heading_off() const;
  /// Turns the rider through `degrees` about the vertical, its pitch and roll kept.
  void turn_by(float degrees);
  /// Whether the waypoint ridden to is within reach, measured now.
  bool has_reached_waypoint();
  /// Whether a turning rider has lined up with the waypoint just passed: its heading within `within` degrees of the
  /// waypoint's, or carried past it since the last test. At speed a turn sweeps a degree or more between two tests,
  /// past a window of half a degree, and a rider that only looked for the window would ride on round in a circle.
  bool has_lined_up(float within);
  /// A turn begins: its first test has no heading before it to compare with.
  void begin_turn() { last_off_.reset(); }

  Ref<controllers::Bike> bike_;

 private:
  std::optional<float> last_off_;  ///< `heading_off` at the last test of this turn.
};

/// A computer rider of the first kind: turns at each waypoint the way its tag says, lines up within half a degree,
/// and when it is stuck turns aside and then re-aims at the waypoint again and again.
class bikeAI1 final : public RaceRider {
 public:
  static constexpr int stuck_test_frames = 150, waypoint_test_frames = 5;
  static constexpr float stuck_below = 1, aside = 80, lined_up_within = 0.5f, most_speed_limit = 50;

  void on_start() override;
  void on_update() override;

  /// Riding to the last waypoint.
  bool getIndex() const;
  /// Faces the waypoint ridden to, give or take `turnPoints_offset`, and does it again after a while.
  void dont_change_my_rot();

  int flag_vold = 0;  ///< Stuck tests acted on.

 private:
  void init_values() { copy_shared_values(); }
  void straight();
  void straight2();
  void straight3();
};

/// A computer rider of the second kind: turns towards the heading of the waypoint just passed, lines up within five
/// degrees, and when it is stuck turns a quarter to the left.
class bikeAIv2 final : public RaceRider {
 public:
  static constexpr int stuck_test_frames = 100, test_frames = 5;
  static constexpr float stuck_below = 0.5f, aside = -90, straight_within = 1, lined_up_within = 5,
                         most_speed_limit = 55;

  void on_start() override;
  void on_update() override;

 private:
  void straight();
  void straight2();
  void straight3();
};

/// On the finish line's trigger: counts the riders that cross it and puts the finish effect at its place, and shows
/// the effect once for the player.
class collider_to_create_finish_line final : public Behaviour {
 public:
  static constexpr std::string_view place_key = "levelConditions";

  void on_trigger_enter(Collider& other) override;

  bool second = true;  ///< The player's first crossing is still to come.
  bool once = true;
  int rank = 0;  ///< Riders that have crossed.
};

/// The ranking's ranks and names, eight of each, shared by every board; an entry may hold no value at all.
struct Ranking_list {
  static constexpr int places = 8;
  using Table = std::array<std::optional<std::string>, places>;
  static Table& RANKS_();
  static Table& NAMES_();
  static void SetData() {}
};

/// On the ranking panel: shows the shared names with their places, in the texts "rank1".."rank8" and
/// "name1".."name8".
class BOARD final : public Behaviour {
 public:
  void on_start() override;
  void SetData();

  std::vector<std::string> RANKS_ = std::vector<std::string>(Ranking_list::places);
  const Ranking_list::Table* NAMES_ = nullptr;
};

}  // namespace game
