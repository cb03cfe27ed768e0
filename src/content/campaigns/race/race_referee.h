#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controllers/roads/road_graph.h"
#include "engine/scene/behaviour.h"

namespace game {
class AIpts;
class BOARD;
class RaceRider;
}  // namespace game

namespace content::race {
using namespace engine;

/// Runs a race: the lights once the title card has gone and the waypoints are in order, then the order in which the
/// racers finish: a computer rider once it has ridden the whole way round and crossed the line, the player at the
/// last of the checkpoints that the guide leads through. Each arrival goes on the board. The player's arrival in the
/// first three wins, and a third rider home before the player loses. Continue runs the race again from the grid.
/// Marshals put a rider who has left the circuit, or who stands stuck, back on it.
class RaceReferee final : public Behaviour {
 public:
  static constexpr int podium = 3;
  static constexpr float checkpoint_reach = 9;  ///< Metres.
  static constexpr float lights_seconds = 3, go_seconds = 1.2f;
  /// The board shows this long before the end dialog, time enough for the riders close behind to arrive.
  static constexpr float board_seconds = 5;
  /// A marshal looks at each rider this often, in seconds, and puts one that has left the circuit by this many metres,
  /// or that has stood still since the last look, back on it.
  static constexpr float marshal_every = 3, off_the_circuit = 12;

  struct Racer {
    ObjectRef bike{};
    std::string name{};
    controllers::Pose grid{};
    bool is_rider = false;
    Ref<game::RaceRider> rider{};  ///< While the race is on.
    int last_index = 0, waypoints_passed = 0;
    bool finished = false;
    float marshal_seconds = 0;
    Vec3 last_seen{0};  ///< At the marshal's last look.
  };

  void on_update() override;
  /// From the arrival that decides the race until it is run again.
  bool is_decided() const { return decided_; }
  /// Back to the grid, for the lights again.
  void again();

  std::vector<Racer> racers;           ///< The player first.
  std::vector<ObjectRef> checkpoints;  ///< The player's goals in order, the finish last; only the next is on.
  std::vector<Vec3> lane;              ///< The racing line round the circuit, points a metre or two apart.
  Vec3 line{0}, across{0}, ahead{0};   ///< The finish line's middle, its direction across the road, and onwards.
  int waypoints_per_race = 0;          ///< Reached by a rider in a whole race, the last of them just before the line.
  ObjectRef title_card, lights, waypoints;
  Ref<game::AIpts> points;
  Ref<game::BOARD> board;
  ObjectRef board_panel;
  std::function<void()> decided;               ///< Takes the controls away as the board comes up.
  std::function<void()> resumed;               ///< Gives them back.
  std::function<void(int place)> mark_player;  ///< Marks the player's row, from 0; below 0 clears the mark.
  std::function<void(int place)>
      still_riding;  ///< Tells where a player still out on the circuit rides, from 1; 0 clears.
  std::function<void(bool beside)>
      place_board;  ///< In the middle, or beside the end dialog (or away if it has no room).
  std::function<void()> win, lose;

 private:
  void run_the_lights();
  void go();
  bool has_crossed_the_line(const Object& bike) const;
  void arrive(Racer& racer);
  void marshal(Racer& racer);
  /// Where the player rides among the racers, from 1: behind those home and those who have passed more corners.
  int player_standing() const;

  float lights_on_ = -1;  ///< Seconds; below 0 until the title card has gone.
  bool racing_ = false, decided_ = false;
  int next_checkpoint_ = 0, arrivals_ = 0;
};

}  // namespace content::race
