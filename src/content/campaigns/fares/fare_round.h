#pragma once

#include "content/campaigns/stage.h"

namespace content {

/// A level of parking the rickshaw on one spot after another. Who gets in or out at each is checkDistance's to say.
struct FareRound {
  int level;
  std::string_view title, text;
  Pose start;
  std::vector<Place> spots;
  int already_aboard = 0;
  float fuel = 1;
  Weather weather = Weather::clear_day;
};

void build(Stage& stage, const FareRound& round);

}  // namespace content
