/*
 * Three separate helpers: one re-parents children in sorted order, one walks an object tree and
 * changes components, and one keeps lock flags in the preferences. The sorter works in two delayed
 * steps that share parallel arrays, where index k means the same child in each. The gathering step
 * must run before the moving step, which reads what it stored.
 */
#include "game/scenery/scene_utilities.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "game/core/progress_store.h"

namespace game {

void SortMyWayQib::on_start() {
  total_length = int(object().children().size());
  const auto n = size_t(total_length);
  array1.assign(n, {});
  array2.assign(n, 0);
  array3.assign(n, 0);
  array4.assign(n, 0);
  gameOBJS.assign(n, {});
  debug_log("{}", total_length);
  call_after(gathering_after, &SortMyWayQib::sorter_alpha);
  call_after(moving_after, &SortMyWayQib::sorter_alpha_next2);
}

void SortMyWayQib::sorter_alpha() {
  // total_length counts this object's own children, so it caps how many are taken from fromThis.
  for (size_t k = 0; k < size_t(total_length); ++k) {
    // A short name, or a list that runs out, ends the gathering there.
    if (k >= fromThis->children().size()) return;
    Object& child = fromThis->child(k);
    const std::string& name = child.name();
    if (name.size() < 3) return;
    array1[k] = name;
    // The cast keeps bytes above 127 positive where plain char is signed.
    array2[k] = static_cast<unsigned char>(name[0]);
    array3[k] = static_cast<unsigned char>(name[1]);
    array4[k] = static_cast<unsigned char>(name[2]);
    gameOBJS[k] = child;
  }
}

void SortMyWayQib::sorter_alpha_next2() {
  // With the defaults, 60 to 124 pass: "Abc" (65, 98, 99) is moved, but "A1b" stays because "1" is
  // 49.
  const auto in_range = [&](int code) { return code >= min_ACCII && code < max_ACCII; };
  std::vector<size_t> order;
  for (size_t k = 0; k < gameOBJS.size(); ++k) {
    // Slots that the gathering did not reach are still null and are skipped.
    if (gameOBJS[k] && in_range(array2[k]) && in_range(array3[k]) && in_range(array4[k])) order.push_back(k);
  }
  const auto codes = [&](size_t k) { return std::tuple(array2[k], array3[k], array4[k]); };
  // Only indices are sorted, so the parallel arrays stay aligned.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return codes(a) < codes(b); });
  // Returning before the lookup means a missing parent is an error only when there is something to
  // move.
  if (order.empty()) return;
  const ObjectRef parent = find(NameOfParent);
  if (!parent) throw_missing("\"" + NameOfParent + "\"");
  for (const size_t k : order) gameOBJS[k]->set_parent(parent, Space::world);
}

void mesher::MESH_FOR_ALL() {
  if (!XXX) throw_missing("the root of the walk");
  (void)FindTransform(*XXX, end_of_walk);
  debug_log("{}", count_objects);
}

ObjectRef mesher::FindTransform(Object& parent, std::string_view name) {
  // Tested before the treatment, so the end object is neither changed nor counted. The non-null
  // result then ends the loops of all the callers above.
  if (parent.name() == name) return parent;
  checker(parent);
  ++count_objects;
  // A copy, since a child may be treated in ways that touch the list.
  const std::vector<Object*> children = parent.children();
  for (Object* child : children) {
    if (const ObjectRef found = FindTransform(*child, name)) return found;
  }
  return {};
}

void mesher::checker(Object& object) {
  const auto* drawn = object.try_get<MeshRenderer>();
  if (drawn && !object.try_get<Collider>()) object.add<MeshCollider>(drawn->mesh);
  if (auto* animator = object.try_get<Animator>()) animator->remove();
  if (auto* animation = object.try_get<Animation>()) animation->remove();
}

const std::string* prefs1::key_of(int i) const {
  // The list is public and may be shortened, hence the second bound. Number 1 maps to index 0.
  return i >= 1 && i <= jet_skis && size_t(i) <= JETS.size() ? &JETS[size_t(i - 1)] : nullptr;
}

void prefs1::setFIRST() {
  for (int i = 1; i <= jet_skis; ++i) preferences().set_int(*key_of(i), i > 1);
  preferences().set_int(world2, 1);
}

bool prefs1::check_jetski_locked(int i) const {
  const std::string* key = key_of(i);
  return key && PrefStoreX1::GetBool(*key);
}

bool prefs1::check_world2() const { return PrefStoreX1::GetBool(world2); }

void prefs1::unlock_jetski(int i) {
  if (const std::string* key = key_of(i)) preferences().set_int(*key, 0);
}

void prefs1::unlock_WORLD2() { preferences().set_int(world2, 0); }

}  // namespace game
