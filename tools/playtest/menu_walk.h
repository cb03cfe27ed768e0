#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/album.h"
#include "playtest/commands/commands.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {

/// A player's way through the front end, by touch: taps, waits, the back key, and levels played by the autopilot.
/// What it looked for and did not find is kept, and so is a picture of each screen when it has an album.
class MenuWalk {
 public:
  explicit MenuWalk(const Options& options, std::string album_name = "screens");

  /// Holds a finger on a control for a moment, then lets go and lets the game answer. Closes a tip card in the way.
  bool tap(std::string_view name);
  /// A tip card stands in for an advert, and closes with one tap. The first is kept in a picture.
  void close_tip_card();
  static bool is_reachable(std::string_view name);
  /// Waits, as a player would, for a control to be within reach.
  void wait_for(std::string_view name, float seconds = 4);
  /// Lets the game run until the condition holds, or for so many seconds at most.
  void wait_until(const std::function<bool()>& condition, float seconds);
  void back_key();
  void wait(float seconds) { session_.run_seconds(seconds); }
  /// Runs until a dialog has slid in, with the autopilot at the wheel or with nothing touched.
  bool wait_for_dialog(std::string_view dialog, bool drive, float seconds = 600);
  /// Runs, with the autopilot at the wheel, until one of the end dialogs has slid in: the one it was.
  std::string_view play_to_the_end(float seconds = 600);
  /// Has the autopilot drive until the condition holds.
  void drive_until(const std::function<bool()>& condition, float seconds = 300);
  /// Straight into a level, as the tests' shortcut; the menus are not used.
  void open_level(const std::string& campaign, int level);
  void shoot(const std::string& caption);
  /// Closes the game and launches it again on the same store.
  void restart() { session_.restart(); }
  void note_missing(std::string what) { missing_.push_back(std::move(what)); }
  const std::vector<std::string>& missing() const { return missing_; }

  Json finish();

 private:
  Session session_;
  game::SteeringMode steering_;
  bool tip_card_seen_ = false;
  std::optional<Album> album_;
  int shots_ = 0;
  std::vector<std::string> missing_;
};

}  // namespace playtest
