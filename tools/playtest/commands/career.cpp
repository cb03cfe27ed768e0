#include <algorithm>

#include "engine/base/text.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/progress_store.h"
#include "playtest/commands/runs.h"
#include "playtest/menu_walk.h"

namespace playtest {
namespace {

/// The mode buttons, by mode.
constexpr std::string_view mode_buttons[] = {"", "BikeMode", "CycleMode", "CarMode", "TukTukMode"};

/// A whole career, as a new player would have it: from an empty store, through the menus, each campaign in turn with
/// the game restarted between them, the Farm and the Harbour bought with the coins that the levels paid.
class Career {
 public:
  explicit Career(const Options& options) : walk_(options, "career") {}

  void begin() {
    walk_.wait(2.5f);
    walk_.tap("PrivacyAccept");
    walk_.tap("ConsentAcceptBtn");
    walk_.wait(2.5f);
  }

  /// Plays every level of the campaign in order; false at the first that is not won, since a career has no replays.
  bool play(const content::Campaign& campaign) {
    if (std::exchange(played_one_, true)) {
      walk_.restart();
      walk_.wait(2.5f);
    }
    for (size_t next = 0; next < campaign.levels.size(); ++next) {
      const int level = campaign.levels[next].level;
      if (campaign.scene == game::bike_scene) {
        // A race is chosen by its world alone.
        if (!go_to_levels(campaign) || !is_chosen(campaign, level)) return false;
      } else {
        if (!walk_.is_reachable("PlayBtn") && !go_to_levels(campaign)) return false;
        if (!choose(campaign, level)) return false;
      }
      const std::string_view end = walk_.play_to_the_end();
      print_line({{"campaign", campaign.key},
                  {"level", level},
                  {"won", end.ends_with("CompleteDialog")},
                  {"coins", game::coins::balance()}});
      if (!end.ends_with("CompleteDialog")) {
        walk_.shoot(formatted("{}_{:02}_{}", campaign.key, level, end.empty() ? "unended" : end));
        walk_.note_missing(formatted("a win of {} {}", campaign.key, level));
        return false;
      }
      ++levels_won_;
      walk_.wait(1);
      walk_.close_tip_card();
      walk_.shoot(formatted("{}_{:02}_won", campaign.key, level));
      // Next leads back to this campaign's levels, where there is a next level; otherwise the menu.
      const bool has_next = next + 1 < campaign.levels.size() && campaign.levels[next + 1].level == level + 1;
      if (has_next && walk_.is_reachable("NextBtn")) {
        walk_.tap("NextBtn");
      } else {
        walk_.tap("MenuBtn");
      }
      // Either may bring a tip card.
      walk_.wait(1.5f);
      walk_.close_tip_card();
      walk_.wait_for(has_next ? "PlayBtn" : "PlayButton", 6);
    }
    return true;
  }

  Json finish() {
    Json result = walk_.finish();
    return {{"levels_won", levels_won_},
            {"coins", game::coins::balance()},
            {"missing", result["missing"]},
            {"aborted_handlers", result["aborted_handlers"]}};
  }

 private:
  /// From the main menu to the campaign's level chooser, buying its place when it is for sale.
  bool go_to_levels(const content::Campaign& campaign) {
    walk_.wait_for("PlayButton", 6);
    walk_.tap("PlayButton");
    walk_.wait(1);
    walk_.tap(mode_buttons[campaign.mode]);
    walk_.tap("ModeNext");
    walk_.wait(0.5f);
    walk_.tap(formatted("Environment{}", int(campaign.environment)));
    if (walk_.is_reachable("BuyEnvironment")) walk_.tap("BuyEnvironment");
    walk_.wait(0.5f);
    if (!walk_.tap("EnvironmentGo")) return false;
    if (campaign.scene == game::bike_scene) {
      walk_.wait(3);
      return true;
    }
    walk_.wait_for("PlayBtn", 6);
    return walk_.is_reachable("PlayBtn");
  }

  bool is_chosen(const content::Campaign& campaign, int level) {
    const game::GameManager& record = game::state();
    if (record.i_CurrentLevel == level && content::campaign_for(record.mode, record.environment) == &campaign)
      return true;
    walk_.note_missing(formatted("the level {} {} chosen", campaign.key, level));
    return false;
  }

  /// Brings the level's card or stop into reach with the chooser's forward arrow, chooses it and presses Play.
  bool choose(const content::Campaign& campaign, int level) {
    const std::string card = formatted("Card{}", level), stop = formatted("Stop{}", level);
    // A slide's pages are not buttons: the page in the middle is the one that Play plays.
    const auto centred = [&] {
      const ObjectRef page = find(card);
      return page && !page->collapsed() && std::abs(page->position().x) < 0.5f;
    };
    const auto in_reach = [&] { return walk_.is_reachable(card) || walk_.is_reachable(stop) || centred(); };
    const auto arrow_or_card = [&] { return in_reach() || walk_.is_reachable("NextArrow"); };
    // A chooser slides in, and slides again after each press of its arrow.
    walk_.wait_until(in_reach, 3);
    for (int step = 0; step < 16 && !in_reach(); ++step) {
      walk_.wait_until(arrow_or_card, 3);
      if (in_reach() || !walk_.tap("NextArrow")) break;
      walk_.wait_until(in_reach, 2.5f);
    }
    const std::string_view button = walk_.is_reachable(stop) ? stop : card;
    if (walk_.is_reachable(button)) {
      walk_.tap(button);
    } else if (!centred()) {
      walk_.shoot(formatted("{}_{:02}_not_found", campaign.key, level));
      return false;
    }
    walk_.wait(0.3f);
    walk_.shoot(formatted("{}_{:02}_chosen", campaign.key, level));
    // A card of the row starts its level at once; the other choosers have a Play button.
    if (walk_.is_reachable("PlayBtn")) walk_.tap("PlayBtn");
    walk_.wait(2);
    return is_chosen(campaign, level);
  }

  MenuWalk walk_;
  int levels_won_ = 0;
  bool played_one_ = false;
};

}  // namespace

bool career(const Options& options) {
  std::vector<const content::Campaign*> order;
  for (const content::Campaign& campaign : content::campaigns()) order.push_back(&campaign);
  // The Town's campaigns first, since the other places are bought with what they pay.
  std::stable_sort(order.begin(), order.end(), [](const content::Campaign* a, const content::Campaign* b) {
    return a->environment < b->environment;
  });
  Career career(options);
  career.begin();
  bool all_won = true;
  for (const content::Campaign* campaign : order) {
    if (!options.campaign.empty() && campaign->key != options.campaign) continue;
    if (!(all_won = career.play(*campaign))) break;
  }
  const Json result = career.finish();
  print_line(result);
  return all_won && result["missing"].empty() && result["aborted_handlers"] == 0;
}

}  // namespace playtest
