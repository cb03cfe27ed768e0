/*
 * Makes markers pulse in size. At the start a marker looks up its member number and the current
 * level in one table, and begins a repeating scale tween to the size found there. In each frame a
 * second table can start a tween to another size, depending on the level and on the game state's
 * point. The markers share no state with each other beyond these constant tables.
 */
#include "game/scenery/pulsing_markers.h"

#include "engine/scene/slots.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

// One row gives a member's size at every level in its set. No member has the same level in two
// rows, so the order of the rows does not matter as long as that holds.
struct Pulse {
  int member;
  SlotSet levels;
  Vec3 target;
};

constexpr Pulse pulses[] = {
    {0, {1, 3, 7}, {0.69f, 0.203f, 1.94f}},   {0, {2, 12}, {0.0195f, 0.0057f, 0.0544f}},
    {0, {5, 8}, {1.0545f, 1.0545f, 1.0545f}}, {0, {6}, {0.416f, 0.67f, 0.3644f}},
    {0, {9}, {0.405f, 0.652f, 0.354f}},       {0, {10}, {0.6237f, 0.2191f, 2.094f}},
    {0, {11}, {0.01937f, 0.00565f, 0.054f}},  {1, {2}, {0.69f, 0.2f, 1.92f}},
    {1, {3, 4, 6}, {0.73f, 0.21f, 2.04f}},    {1, {5}, {0.033f, 0.033f, 0.033f}},
    {1, {7}, {0.028f, 0.028f, 0.028f}},       {1, {8}, {0.019f, 0.0056f, 0.054f}},
    {1, {9}, {0.021f, 0.0061f, 0.0585f}},     {1, {10}, {0.02f, 0.0056f, 0.053f}},
    {1, {11}, {0.0287f, 0.0287f, 0.0287f}},   {1, {12}, {0.015f, 0.0043f, 0.055f}},
    {2, {2}, {0.69f, 0.2f, 1.92f}},           {2, {3, 12}, {0.73f, 0.73f, 0.73f}},
    {2, {4, 9}, {0.0195f, 0.0048f, 0.046f}},  {2, {6, 8}, {0.019f, 0.0055f, 0.0525f}},
    {2, {7}, {0.656f, 0.722f, 0.581f}},       {2, {10}, {0.01872f, 0.0055f, 0.0522f}},
    {2, {11}, {0.01886f, 0.0055f, 0.0526f}},  {3, {2}, {0.69f, 0.2f, 1.92f}},
    {3, {3}, {0.73f, 0.73f, 0.73f}},          {3, {4}, {0.673f, 0.196f, 1.88f}},
    {3, {7}, {0.448f, 0.672f, 0.448f}},       {3, {8}, {0.7933f, 0.58f, 0.58f}},
    {3, {9}, {0.0178f, 0.0052f, 0.04968f}},   {3, {10}, {0.253f, 0.235f, 0.3375f}},
    {3, {11}, {0.7427f, 0.7427f, 0.7427f}},   {3, {12}, {0.022f, 0.0051f, 0.0487f}},
    {4, {2}, {0.69f, 0.2f, 1.92f}},           {4, {3}, {0.73f, 0.73f, 0.73f}},
    {4, {4}, {0.524f, 0.844f, 0.46f}},        {4, {8}, {0.65f, 0.65f, 0.6f}},
    {4, {9}, {0.3909f, 0.655f, 0.223f}},      {4, {10}, {0.02f, 0.0057f, 0.0546f}},
    {4, {11}, {0.022f, 0.022f, 0.022f}},      {4, {12}, {0.508f, 0.69f, 0.531f}},
    {5, {2}, {0.69f, 0.2f, 1.92f}},           {5, {3}, {0.73f, 0.73f, 0.73f}},
    {5, {4}, {0.524f, 0.844f, 0.46f}},        {5, {8}, {0.65f, 0.65f, 0.6f}},
    {5, {9}, {0.785f, 0.785f, 0.785f}},       {5, {10}, {0.654f, 0.5785f, 0.604f}},
    {5, {11}, {0.019f, 0.0056f, 0.0536f}},    {5, {12}, {0.47f, 0.752f, 0.41f}},
    {6, {9}, {0.785f, 0.785f, 0.785f}},       {6, {10, 12}, {0.48f, 0.48f, 0.48f}},
    {6, {11}, {0.878f, 0.878f, 0.878f}},      {7, {9}, {0.785f, 0.785f, 0.785f}},
    {7, {10}, {0.48f, 0.48f, 0.48f}},         {7, {11}, {0.3597f, 0.35967f, 0.161f}},
    {7, {12}, {0.029f, 0.0086f, 0.082f}},     {8, {9}, {0.785f, 0.785f, 0.785f}},
    {8, {10}, {0.48f, 0.48f, 0.48f}},         {8, {11}, {0.3597f, 0.35967f, 0.161f}},
    {8, {12}, {0.5151f, 0.5151f, 0.5151f}},   {9, {9}, {0.785f, 0.785f, 0.785f}},
    {9, {10}, {0.48f, 0.48f, 0.48f}},         {9, {11}, {0.3597f, 0.35967f, 0.161f}},
    {9, {12}, {0.6425f, 0.1875f, 1.79f}},
};

/// A change of target while `point` has a certain value.
struct Retarget {
  // The rule applies at levels up to and including last_level.
  int member, last_level, point;
  Vec3 target;
};

// Member 0 has no row for level 4 in the table above, so there it rests at first and begins to
// pulse only when point is 2 or 3.
constexpr Retarget retargets[] = {
    {0, 4, 2, {0.69f, 0.203f, 1.94f}},
    {0, 4, 3, {0.0195f, 0.0057f, 0.0544f}},
    {1, GameManager::level_sets, 3, {0.69f, 0.2f, 1.92f}},
};

}  // namespace

std::optional<Vec3> PulsingMarker::target_at(int level) const {
  for (const Pulse& pulse : pulses) {
    // The first match is returned, so a second row for the same member and level would be ignored.
    if (pulse.member == member_ && pulse.levels.contains(level)) return pulse.target;
  }
  return std::nullopt;
}

void PulsingMarker::pulse(Object& marker, Vec3 target) {
  // The elastic ease overshoots before it settles, so the marker briefly passes the size given in
  // the table.
  tween::scale_to(marker, Tween{.time = 0.5f, .ease = Ease::easeOutElastic, .loop = Loop::ping_pong}.to(target));
}

void PulsingMarker::on_start() {
  // Without a target no tween is started, and the marker keeps its scene scale.
  if (const auto target = target_at(current_level())) pulse(object(), *target);
}

void PulsingMarker::on_update() {
  for (const Retarget& rule : retargets) {
    if (rule.member == member_ && current_level() <= rule.last_level && state().point == rule.point) {
      pulse(object(), rule.target);
    }
  }
}

}  // namespace game
