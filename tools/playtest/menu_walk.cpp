/*
 * Steers a Session through menus and levels by asking its hands for touches and running frames.
 * The loops test their condition before each frame and give up after a number of frames counted in
 * game time, not wall-clock time. Names that were not found and the number of pictures add up
 * until finish() reports them.
 */
#include "playtest/menu_walk.h"

#include "engine/scene/dispatcher.h"
#include "engine/time/clock.h"
#include "playtest/autopilot/autopilot.h"

namespace playtest {

MenuWalk::MenuWalk(const Options& options, std::string album_name)
    : session_(options.seed, options.screen), steering_(options.steering) {
  if (!options.shots.empty()) album_.emplace(options.shots, std::move(album_name));
}

bool MenuWalk::tap(std::string_view name) {
  if (!is_reachable(name)) close_tip_card();
  const Control* control = showing_control(name);
  if (!control) {
    missing_.push_back(std::string(name));
    return false;
  }
  // The request must be renewed before each frame. These three send down, move, move; the first
  // frame of the wait below sends the up.
  for (int frame = 0; frame < 3; ++frame) {
    session_.hands.hold(control);
    session_.run_frame();
  }
  session_.run_seconds(0.2f);
  return true;
}

void MenuWalk::close_tip_card() {
  if (!is_reachable("CloseAdvertBtn")) return;
  if (!std::exchange(tip_card_seen_, true)) shoot("tip_card");
  // This does not recurse further: tap() calls back here only for a name out of reach, and the
  // button was just found reachable.
  tap("CloseAdvertBtn");
}

bool MenuWalk::is_reachable(std::string_view name) {
  const Control* control = showing_control(name);
  return control && control->is_reachable();
}

void MenuWalk::wait_for(std::string_view name, float seconds) {
  wait_until([name] { return is_reachable(name); }, seconds);
}

void MenuWalk::wait_until(const std::function<bool()>& condition, float seconds) {
  // Running out of time is not reported, so a caller that cares must test the condition again.
  for (int frame = 0; frame < int(seconds * Clock::frames_per_second) && !condition(); ++frame) session_.run_frame();
}

void MenuWalk::back_key() {
  session_.hands.press_back();
  session_.run_frame();
}

bool MenuWalk::wait_for_dialog(std::string_view dialog, bool drive, float seconds) {
  Autopilot autopilot(steering_);
  for (int frame = 0; frame < int(seconds * Clock::frames_per_second); ++frame) {
    if (open_dialog() == dialog) return true;
    // Once the level is decided the autopilot keeps its hands off, and the end dialog slides in
    // untouched.
    if (drive && !is_decided()) autopilot.act(session_.hands);
    session_.run_frame();
  }
  missing_.push_back(std::string(dialog));
  return false;
}

std::string_view MenuWalk::play_to_the_end(float seconds) {
  Autopilot autopilot(steering_);
  for (int frame = 0; frame < int(seconds * Clock::frames_per_second); ++frame) {
    const std::string_view dialog = open_dialog();
    // A pause is not an end, so the loop carries on through it. Running out of time gives an empty
    // name and, unlike wait_for_dialog(), notes nothing as missing.
    if (!dialog.empty() && dialog != "PauseDialog") return dialog;
    if (!is_decided()) autopilot.act(session_.hands);
    session_.run_frame();
  }
  return {};
}

void MenuWalk::drive_until(const std::function<bool()>& condition, float seconds) {
  Autopilot autopilot(steering_);
  for (int frame = 0; frame < int(seconds * Clock::frames_per_second) && !condition(); ++frame) {
    autopilot.act(session_.hands);
    session_.run_frame();
  }
}

void MenuWalk::open_level(const std::string& campaign, int level) {
  // front() has an element to return, since shipped_levels() throws rather than give an empty
  // list.
  session_.open_level(shipped_levels(campaign, level).front());
}

void MenuWalk::shoot(const std::string& caption) {
  if (album_) album_->take(caption);
  // Counted without an album too, so the total in finish() does not depend on --shots.
  ++shots_;
}

Json MenuWalk::finish() {
  if (album_) album_->save_contact_sheet();
  return {{"screens", shots_}, {"missing", missing_}, {"aborted_handlers", dispatcher().aborted_handlers()}};
}

}  // namespace playtest
