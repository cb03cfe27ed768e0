#pragma once

#include <string_view>

#include "content/campaigns/stage.h"

/// What every level of Dock Wars is built with.
namespace content::dock_wars {

/// The player's car, a sturdy jeep unless a level says otherwise, at a pose with its camera. It collects coins,
/// answers to the arrows, the wheel or tilt, and is put back on the road when it overturns or leaves the world.
/// The car is tagged "myCar", and its "Bumpers", a solid shell just outside its body, "Player".
Object& add_player_car(Stage& stage, const Pose& start,
                       const VehicleChoice& choice = {.kind = VehicleKind::jeep, .paint = palette::orange});

/// What every Dock Wars level ends its building with: the shipping in the bay (unless the level has its own), the
/// weather, and the opening card with the typed mission text. The streets' traffic and people come with the stage.
struct Scene {
  Weather weather = Weather::clear_day;
  std::string_view title, text;
  bool shipping = true;
};
void set_the_scene(Stage& stage, const Scene& scene);

}  // namespace content::dock_wars
