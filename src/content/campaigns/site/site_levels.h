#pragma once

#include <vector>

#include "content/campaigns/campaigns.h"
#include "content/campaigns/level_families.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/stage.h"

/// The levels of the building site, by the family of machines they play. Each family keeps its own list, and the
/// campaign puts the lists together in level order.
namespace content::site {

using SiteLevel = FamilyLevel;

/// In the right-hand lane of a lane or a street.
constexpr Pose lane(Vec2 road_point, float heading) { return beside("", road_point, heading, 2.2f); }

/// The bay where the machine stops to work. Once the machine stands in it, it is set square on the spot and held
/// there, its keys take over from the driving, and `work` (goals of the work, switched off until then) comes on.
void add_work_bay(Stage& stage, const Machine& machine, VehicleKind kind, const Place& spot,
                  std::vector<ObjectRef> work);

/// Digging, tipping and crushing: levels 1, 2, 3, 5 and 10.
std::vector<SiteLevel> machine_work_levels();
/// The forklift's deliveries: levels 4 and 8.
std::vector<SiteLevel> forklift_levels();
/// Deliveries by the loader's bucket and the crane's hook: levels 6 and 7.
std::vector<SiteLevel> loader_and_crane_levels();

/// Two stops for the mobile crane, with its work at the first shown as a cut-scene: level 9.
std::vector<SiteLevel> cut_scene_levels();

}  // namespace content::site
