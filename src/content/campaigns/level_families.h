#pragma once

#include <initializer_list>
#include <vector>

#include "content/campaigns/campaigns.h"

namespace content {

/// A level of a campaign whose levels come in families, each family in a file of its own: its card, and how it is
/// built.
struct FamilyLevel {
  LevelCard card;
  void (*build)(Stage& stage, int level);
};
/// The list of one family's levels.
using Family = std::vector<FamilyLevel> (*)();

/// The levels of all these families, in level order.
std::vector<FamilyLevel> gather(std::initializer_list<Family> families);
/// The cards of those levels, in the same order.
std::vector<LevelCard> cards_of(const std::vector<FamilyLevel>& levels);
/// Builds the level of that number; there must be one.
void build_level_of(const std::vector<FamilyLevel>& levels, Stage& stage, int level);

}  // namespace content
