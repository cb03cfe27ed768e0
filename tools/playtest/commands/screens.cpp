#include "engine/scene/dispatcher.h"
#include "playtest/album.h"
#include "playtest/commands/commands.h"
#include "playtest/parallel.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// A walk through the front end by touch, with a picture of every screen on the way.
class Walk {
 public:
  Walk(const Options& options) : session_(options.seed, options.screen), album_(options.shots, "screens") {}

  /// Holds a finger on a control for a moment, then lets go and lets the game answer.
  bool tap(std::string_view name) {
    const Control* control = showing_control(name);
    if (!control) {
      missing_.push_back(std::string(name));
      return false;
    }
    for (int frame = 0; frame < 3; ++frame) {
      session_.hands.hold(control);
      session_.run_frame();
    }
    session_.run_seconds(0.2f);
    return true;
  }
  void back_key() {
    session_.hands.press_back();
    session_.run_frame();
  }
  void wait(float seconds) { session_.run_seconds(seconds); }
  void shoot(const std::string& caption) {
    album_.take(caption);
    ++shots_;
  }

  bool finish() {
    album_.save_contact_sheet();
    const bool all_there = missing_.empty() && dispatcher().aborted_handlers() == 0;
    print_line({{"screens", shots_}, {"missing", missing_}, {"aborted_handlers", dispatcher().aborted_handlers()}});
    return all_there;
  }

 private:
  Session session_;
  Album album_;
  int shots_ = 0;
  std::vector<std::string> missing_;
};

}  // namespace

bool screens(const Options& options) {
  if (options.shots.empty()) throw std::runtime_error("`screens` needs --shots DIR");
  Walk walk(options);
  walk.wait(2.5f);
  walk.shoot("menu_privacy_notice");
  walk.tap("PrivacyAccept");
  walk.wait(2.5f);
  walk.shoot("menu");
  walk.tap("BtnName");
  walk.shoot("name_entry");
  walk.tap("NameBack");
  walk.wait(3);
  walk.tap("StripRight");
  walk.wait(0.5f);
  walk.shoot("menu_second_bus");
  walk.back_key();
  walk.wait(3);
  walk.shoot("quit_panel");
  walk.tap("QuitNo");
  walk.wait(3);
  walk.shoot("menu_after_quit_panel");
  walk.tap("PlayButton");
  walk.wait(1);
  walk.shoot("modes");
  walk.tap("CarMode");
  walk.shoot("mode_chosen");
  walk.tap("ModeNext");
  walk.shoot("places");
  walk.tap("Environment2");
  walk.shoot("place_for_sale");
  walk.tap("BuyEnvironment");
  walk.shoot("not_enough_coins");
  walk.wait(1);
  walk.tap("Environment1");
  walk.tap("EnvironmentGo");
  walk.wait(0.5f);
  walk.shoot("levels");
  return walk.finish();
}

}  // namespace playtest
