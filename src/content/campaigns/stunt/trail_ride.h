#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/campaigns/level_families.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/stunt/raised_trail.h"
#include "game/core/game_controller.h"

/// A level of the Stunt Trail as a row of a table: its story, its trail and what stands on it, and how it is built.
namespace content::stunt_trail {

/// Something on the deck, `metres` from the first corner of leg `leg` (the stretch from corner `leg` to the next) and
/// on the half that `side` names (+1 right, -1 left). Pads and ramps lie across the whole deck.
struct Spot {
  int leg;
  float metres, side = 1;
};

/// A stretch of one leg, in metres from its first corner.
struct Stretch {
  int leg;
  float from, to;
};

/// The gander that guards its field: it crosses the field ahead of the rider from `from` to `to` while the mission
/// text goes, in sight, then turns and flies at the rider.
struct GanderRun {
  Vec2 from, to;
};

struct Ride {
  int level;
  std::string_view title, text;
  std::vector<Bend> bends;
  std::vector<Spot> boosts{};  ///< Boost pads across the deck.
  std::vector<Spot> ramps{};   ///< Launch the bike, with nets either side of the landing.
  std::vector<Spot> posts{};   ///< Red padded posts that knock the bike sideways and dent it.
  std::vector<Spot> straw{};   ///< Burning straw: riding into it loses the level.
  std::vector<Spot> jacks{}, rakes{}, drums{}, resets{}, carts{}, mines{};
  std::vector<Spot> slows{};        ///< Slow-motion pads across the deck.
  std::vector<Stretch> gaps{};      ///< Flown weightless from a boost pad at their start.
  std::optional<Stretch> bridge{};  ///< Falls away once the rider rides onto it.
  /// Where a reset post or a catch net sends the bike back to.
  std::optional<Spot> reset_to{};
  std::optional<GanderRun> gander{};
  int coin_rows;
  float countdown;  ///< Seconds.
  Weather weather = Weather::clear_day;
  void (game::GameController::*cue)() = &game::GameController::camer;  ///< At the end of the finish camera's swing.
};

void build_ride(Stage& stage, const Ride& ride);
/// The levels of a family whose rides are in `rides`, each built by `build`.
std::vector<FamilyLevel> levels_of(std::span<const Ride> rides, void (*build)(Stage& stage, int level));

}  // namespace content::stunt_trail
