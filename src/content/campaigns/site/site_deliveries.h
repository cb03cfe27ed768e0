#pragma once

#include <span>
#include <vector>

#include "content/campaigns/markers.h"
#include "content/campaigns/stage.h"
#include "game/missions/deliveries.h"

/// The pick-ups and drop points of a delivery level of the building site, for a machine whose tool carries the
/// items: the forklift's forks, the loader's bucket, the crane's hook.
namespace content::site {

/// A trigger box, about its place.
struct Volume {
  Vec3 size{1.2f, 1, 1.2f};
  Vec3 centre{0, 0.5f, 0};
};

/// One item, in the order of the level's rows.
struct Delivery {
  Pose pick_up;                      ///< Where it waits, facing the way that the machine takes it.
  Pose drop;                         ///< Where it is set down, facing the way that the machine brings it.
  MeshPtr look;                      ///< As it waits, and as it is carried.
  MeshPtr delivered_look = nullptr;  ///< Once it is set down; the same as `look` if none.
  Volume pick_up_volume{}, drop_volume{};
  Signpost pick_up_sign, drop_sign;
  /// The ways to the pick-up and to the drop, where they are off the roads (see game::Goal::way).
  std::vector<Vec3> pick_up_way{}, drop_way{};
};

/// How the machine meets the items.
struct DeliveryTool {
  Object& carrier;    ///< What the carried item hangs from, as the tool moves.
  Vec3 carried_at{};  ///< Where it hangs there.
  /// The machine's size, for the bay that it is led to; with none, it is led to a ring on the item itself.
  Vec3 vehicle_size{};
  /// From the middle of the machine in that bay to the item, straight ahead.
  float reach = 0;
};

struct DeliveryRig {
  game::pickitem& items;
  /// The goals of the items; the level may switch it off to hold them back.
  Object& guides;
  /// By item: the pick-up and drop triggers, the carried and delivered looks.
  std::vector<ObjectRef> pick_ups, drops, carried, delivered;

  bool is_carrying() const { return items.check; }
  /// The item carried, or the next to fetch: its index, or -1 once all are delivered.
  int current() const;
};

/// Makes the level's "Collect" and "Drop" triggers, named as its rows name them, puts them and the looks in the
/// slots of the `pickitem` on `sensor` (a trigger on the tool, so that it is the tool that must reach each item),
/// with spares in every other slot, and leads the player to each in turn. Only one goal is live at a time: the drop
/// point of the item carried, or else the first pick-up still waiting. The pickitem's controls are all spares.
DeliveryRig add_deliveries(Stage& stage, Object& sensor, const DeliveryTool& tool, std::span<const Delivery> items);

/// A place on the HUD for each item, filled as it is delivered, above the speed: clear of the guide and the hint at
/// the top, which a machine's work keeps busy, and of the story card as the level opens.
Object& add_delivery_tally(Stage& stage, const DeliveryRig& rig, char32_t icon, Color color);
/// A thud as the tool takes an item, and a chime as one is delivered.
void add_delivery_sounds(Stage& stage, const DeliveryRig& rig);

}  // namespace content::site
