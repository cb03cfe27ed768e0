/*
 * Joins the level lists of several families into one sorted table, from which a campaign takes its
 * cards and builds a level by number.
 */
#include "content/campaigns/level_families.h"

#include <algorithm>

#include "game/core/level_steps.h"

namespace content {

std::vector<FamilyLevel> gather(std::initializer_list<Family> families) {
  std::vector<FamilyLevel> all;
  for (const Family family : families) {
    for (const FamilyLevel& level : family()) all.push_back(level);
  }
  // The sort is not stable, so level numbers must be unique across the families for the order to
  // be defined.
  std::sort(all.begin(), all.end(),
            [](const FamilyLevel& a, const FamilyLevel& b) { return a.card.level < b.card.level; });
  return all;
}

std::vector<LevelCard> cards_of(const std::vector<FamilyLevel>& levels) {
  std::vector<LevelCard> cards;
  for (const FamilyLevel& level : levels) cards.push_back(level.card);
  return cards;
}

void build_level_of(const std::vector<FamilyLevel>& levels, Stage& stage, int level) {
  // The result is used unchecked, so the level has to be in the table.
  game::row_where(levels, [level](const FamilyLevel& row) { return row.card.level == level; })->build(stage, level);
}

}  // namespace content
