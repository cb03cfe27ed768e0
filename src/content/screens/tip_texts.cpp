#include "content/campaigns/campaigns.h"
#include "content/screens/tip_cards.h"
#include "game/core/game_manager.h"
#include "game/core/level_steps.h"
#include "game/core/player.h"

// What the tip cards say, by campaign and by where the player is.
namespace content {
namespace {

/// The tips for the levels of a campaign. The first set is the road campaigns' and free drive's, and any driver's.
struct TipSet {
  /// Who the tips are for: a set for the helm or for a walker serves only while the player is there, and a driver in
  /// a campaign that has no set for anyone gets the road's.
  enum class For { anyone, at_the_helm, on_foot };

  std::string_view campaign;  ///< Its key.
  For who;
  std::string_view title;
  std::vector<std::string_view> tips;
};

const std::vector<TipSet>& tip_sets() {
  static const std::vector<TipSet> all{
      {"",
       TipSet::For::anyone,
       "Driving tip",
       {"Brake early with a heavy load!", "Follow the yellow arrow.", "Slow down before a bend, not in it.",
        "Coins on the road add up. Grab them!", "Stuck? Back out and try again.", "A blinking clock: time is short!",
        "Long route? Keep an eye on the fuel.", "Try the camera button!", "Honk the horn to say hello!"}},
      {"water",
       TipSet::For::at_the_helm,
       "Sailing tip",
       {"Lever up: ahead. Down: back.", "Lever to STOP as the berth nears.", "Boats drift: ease off early.",
        "Sail between red and green buoys.", "Rocks and piers don't move!", "Coins float by the buoys!",
        "Fire when the sight turns green.", "Steamers fire back. Keep moving!",
        "Sound the horn as you leave the quay!"}},
      {"market",
       TipSet::For::anyone,
       "Shopping tip",
       {"Drag each item into the basket.", "Follow the arrow from shelf to shelf.", "Swing wide of shelves in turns.",
        "Get your cash before you shop.", "Fast cash is the quickest way.", "Keep your PIN to yourself!",
        "Take your card and your notes.", "Drag notes onto the bill to pay at the till."}},
      {"docks",
       TipSet::For::on_foot,
       "Fighting tip",
       {"FIRE aims at the nearest soldier.", "Soldiers spot you from 25 metres.", "RUN lowers the gun to run freely.",
        "AIM raises the gun again.", "Follow the arrow to the next soldier.", "Hold FIRE while it pulses."}},
      {"docks",
       TipSet::For::anyone,
       "Fighting tip",
       {"Ram with your nose, not your side.", "Back off, then ram again!", "Keep moving: missiles home in!",
        "Low on ammo? Follow the arrow.", "Low on health? Fetch the repair kit.", "A car on fire is nearly done for.",
        "Park slowly: 5 km/h or less."}},
      {"stunt",
       TipSet::For::anyone,
       "Riding tip",
       {"Stay on the boards!", "Ride straight onto yellow pads.", "A blue pad slows the world.",
        "Hit a ramp square and hold on!", "Weave past the red posts.", "Four knocks wreck the bike.",
        "Steer clear of burning straw!", "Hold SHIFT for a higher gear.", "Chased? Keep pedalling!"}},
      {"race",
       TipSet::For::anyone,
       "Racing tip",
       {"Hold SHIFT on the straights!", "Brake before the corner, then go.", "Ride through every checkpoint.",
        "The first three take the prize!", "Pass on the inside of a bend.", "Coins line the circuit. Grab them!"}},
  };
  return all;
}

/// The set for the level being played and the vehicle in it, or the road's between levels and in free drive.
const TipSet& tips_in_play() {
  const game::GameManager& record = game::state();
  const Ref<game::Player> player = first_live<game::Player>();
  // The menus keep the mode and place of the last level, but they are between levels.
  const Campaign* playing =
      player && record.i_GameMode == game::story_mode ? campaign_for(record.mode, record.environment) : nullptr;
  const TipSet::For where = !player                    ? TipSet::For::anyone
                            : player->is_at_the_helm() ? TipSet::For::at_the_helm
                            : player->is_walking()     ? TipSet::For::on_foot
                                                       : TipSet::For::anyone;
  const TipSet* set = playing ? game::row_where(tip_sets(),
                                                [playing, where](const TipSet& each) {
                                                  return each.campaign == playing->key &&
                                                         (each.who == TipSet::For::anyone || each.who == where);
                                                })
                              : nullptr;
  return set ? *set : tip_sets().front();
}

}  // namespace

const std::vector<std::string_view>& TipCards::tips() { return tips_in_play().tips; }

std::string_view TipCards::title() { return tips_in_play().title; }

}  // namespace content
