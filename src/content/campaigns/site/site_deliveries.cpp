/*
 * Turns a list of deliveries into the objects that a `pickitem` on the machine's sensor works
 * with, matching each delivery to the level's row of the same index. An item has a pick-up, a
 * carried look, a drop and a delivered look, and which of these are active is the only record of
 * progress. The guides, the tally and the sounds read those flags every frame and keep no link to
 * one another. `add_deliveries` comes first, since the tally and the sounds need its rig.
 */
#include "content/campaigns/site/site_deliveries.h"

#include <algorithm>
#include <map>

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/route_guide.h"

namespace content::site {
namespace {

using game::pickitem;

Object& add_look(Object& parent, std::string name, const MeshPtr& mesh, const Pose& pose) {
  Object& look = add_child_at(parent, std::move(name), pose);
  look.add<MeshRenderer>(mesh);
  return look;
}

Object& add_volume(Object& parent, std::string_view name, std::string tag, const Pose& pose, const Volume& volume) {
  Object& trigger = add_child_at(parent, std::string(name), pose);
  trigger.set_tag(std::move(tag));
  add_trigger<BoxCollider>(trigger, volume.size, volume.centre);
  return trigger;
}

/// The bay that the machine is led into to reach the item, or a ring on the item.
Object& add_guide(Object& parent, const DeliveryTool& tool, const Pose& item, const Signpost& signpost) {
  // A tool with no vehicle size gets a ring on the item itself; otherwise the bay is set back by
  // the tool's reach, so that the tool and not the vehicle meets the item.
  if (tool.vehicle_size == Vec3{0}) return add_ring(parent, item.position, "", signpost);
  return add_bay(parent, item.moved({0, 0, -tool.reach}), tool.vehicle_size, "", signpost);
}

}  // namespace

// An active drop means that its item is being carried, so drops are searched first: with item 2
// carried and pick-ups 0 and 1 still waiting, the answer is 2, not 0. It is -1 when nothing is
// carried or waiting, so check it before using it as an index.
int DeliveryRig::current() const {
  for (size_t item = 0; item < drops.size(); ++item) {
    if (drops[item]->active_self()) return int(item);
  }
  for (size_t item = 0; item < pick_ups.size(); ++item) {
    if (pick_ups[item]->active_self()) return int(item);
  }
  return -1;
}

DeliveryRig add_deliveries(Stage& stage, Object& sensor, const DeliveryTool& tool, std::span<const Delivery> items) {
  const int level = game::current_level();
  auto* found = sensor.try_get<pickitem>();
  pickitem& carrier = found ? *found : sensor.add<pickitem>();
  const std::span<const pickitem::Row> rows = pickitem::rows_of(level);
  // Rows and items pair up by index, and whichever list is longer loses its tail.
  const size_t count = std::min(rows.size(), items.size());

  // Every slot that a row of any level names holds at least a spare, and the level's own rows hold theirs.
  constexpr int group_slots = 24;
  const bool second = pickitem::is_second_group(level);
  Slots &pick_ups = second ? carrier.obj11 : carrier.obj, &carried = second ? carrier.obj12 : carrier.obj1,
        &drops = second ? carrier.stops1 : carrier.stops, &delivered = second ? carrier.activ1 : carrier.activ;
  // This replaces the contents of all eight groups, so it must come before the first `put`; a
  // second call on the same sensor drops the earlier wiring.
  for (Slots* slots : {&carrier.obj, &carrier.obj1, &carrier.stops, &carrier.activ, &carrier.obj11, &carrier.obj12,
                       &carrier.stops1, &carrier.activ1}) {
    *slots = spare_slots(group_slots);
  }
  // Callers put their own driving control in after this call, as one put in before it would be
  // lost here.
  carrier.controls = spare_slots(pickitem::control_slots);
  carrier.fadeImg = stage.hud.fade;

  Object& root = stage.level.add_child("Deliveries");
  Object& guides = root.add_child("Guides");
  DeliveryRig rig{carrier, guides, {}, {}, {}, {}};
  std::vector<ObjectRef> pick_up_goals, drop_goals;
  std::map<int, ObjectRef> carried_looks;
  for (size_t index = 0; index < count; ++index) {
    const pickitem::Row& row = rows[index];
    const Delivery& item = items[index];

    Object& pick_up = add_volume(root, row.pick_up, "Collect", item.pick_up, item.pick_up_volume);
    add_look(pick_up, "Waiting", item.look, {});
    pick_ups.put(row.pick_up_slot, pick_up);

    // Rows that share a carried slot share the look of the first of them.
    ObjectRef& held = carried_looks[row.carried_slot];
    if (!held) {
      held = add_look(tool.carrier, "Carried", item.look, {tool.carried_at, 0});
      held->set_active(false);
      carried.put(row.carried_slot, held);
    }

    Object& drop = add_volume(root, row.drop, "Drop", item.drop, item.drop_volume);
    // An active drop would count as a load already carried.
    drop.set_active(false);
    drops.put(row.drop_slot, drop);

    Object& set_down = add_look(root, "Delivered", item.delivered_look ? item.delivered_look : item.look, item.drop);
    set_down.set_active(false);
    delivered.put(row.delivered_slot, set_down);

    rig.pick_ups.emplace_back(pick_up);
    rig.drops.emplace_back(drop);
    // Items that share a look have the same object here, so moving it for one moves it for the
    // others.
    rig.carried.push_back(held);
    rig.delivered.emplace_back(set_down);
    Object &to_pick_up = add_guide(guides, tool, item.pick_up, item.pick_up_sign),
           &to_drop = add_guide(guides, tool, item.drop, item.drop_sign);
    to_pick_up.get<game::Goal>().way = item.pick_up_way;
    to_drop.get<game::Goal>().way = item.drop_way;
    pick_up_goals.emplace_back(to_pick_up);
    drop_goals.emplace_back(to_drop);
  }
  // A pick-up that another delivery brings out waits until then.
  for (const pickitem::Row& row : rows.first(count)) {
    // `shown_after` is a pick-up's slot, not a row index, and negative for none. The loop above
    // must have ended first, or the slot might still hold a spare.
    if (row.shown_after >= 0) pick_ups[row.shown_after]->set_active(false);
  }

  // At most one goal shows: the drop of the current item if it is carried, else its pick-up, and
  // none while the sensor is inactive. Only the goals are switched, which leaves their parent
  // `guides` free for a job to hide them all.
  root.add<ui::EachFrame>([rig, pick_up_goals, drop_goals, &sensor] {
    const int next = sensor.active() ? rig.current() : -1;
    for (size_t item = 0; item < pick_up_goals.size(); ++item) {
      const bool carried = rig.drops[item]->active_self();
      drop_goals[item]->set_active(int(item) == next && carried);
      pick_up_goals[item]->set_active(int(item) == next && !carried);
    }
  });
  return rig;
}

Object& add_delivery_tally(Stage& stage, const DeliveryRig& rig, char32_t icon, Color color) {
  constexpr Vec2 above_the_speed{0, -1};
  const ui::Tally tally =
      ui::add_tally(stage.hud.playing, "DeliveryTally", int(rig.delivered.size()), icon, color, above_the_speed);
  // A filling belongs to its item, not to the count: if the third item is delivered first, the
  // third filling lights.
  tally.row.add<ui::EachFrame>([fillings = tally.fillings, delivered = rig.delivered] {
    for (size_t item = 0; item < fillings.size(); ++item) fillings[item]->set_active(delivered[item]->active_self());
  });
  return tally.row;
}

void add_delivery_sounds(Stage& stage, const DeliveryRig& rig) {
  Object& cues = stage.level.add_child("DeliverySounds");
  auto& taken = cues.add<AudioSource>(sounds::bump());
  auto& delivered = cues.add<AudioSource>(sounds::time_bonus());
  // The lambda keeps the last frame's count and carrying state, so a sound plays on the change
  // alone: going from 2 delivered to 3 plays once, and a falling count is silent.
  cues.add<ui::EachFrame>([&taken, &delivered, rig, carrying = false, count = 0]() mutable {
    int now = 0;
    for (const ObjectRef& look : rig.delivered) now += look->active_self() ? 1 : 0;
    if (now > count) delivered.play();
    if (rig.is_carrying() && !carrying) taken.play();
    count = now;
    carrying = rig.is_carrying();
  });
}

}  // namespace content::site
