/*
 * Owns the object tree and decides when its parts are deleted. Requests for removal are queued,
 * and carry_out_removals() works through them, components before objects. Every deletion of an
 * object goes through delete_tree(), whose destructor call also takes the object out of roots_ and
 * the indexes. The indexes answer lookups by name and tag.
 */
#include "engine/scene/scene.h"

#include "engine/time/clock.h"

namespace engine {
namespace {

void visit_tree(const Object& object, const std::function<void(const Object&)>& visit) {
  visit(object);
  for (const Object* child : object.children()) visit_tree(*child, visit);
}

}  // namespace

Scene::~Scene() {
  while (!roots_.empty()) delete_tree(*roots_.back());
}

Object& Scene::create(std::string name, Object* parent, Vec3 local_position, Vec3 local_euler) {
  // The tree owns its objects: each is deleted by delete_tree().
  Object& object = *new Object(std::move(name), parent);
  object.set_local_position(local_position);
  object.set_local_euler(local_euler);
  return object;
}

std::vector<ObjectRef> Scene::find_all_tagged(std::string_view tag) const {
  std::vector<ObjectRef> found;
  for (Object* object : by_tag_.all(tag)) {
    if (object->active()) found.push_back(object);
  }
  return found;
}

Object& Scene::instantiate(std::string_view name, Vec3 position, Quat rotation) {
  const auto entry = templates_.find(name);
  if (entry == templates_.end()) throw_missing("the template \"" + std::string(name) + "\"");
  Object& copy = spawn(entry->first + "(Clone)", position);
  // Set before the template's function runs, so the components it adds find the object already
  // turned.
  copy.set_local_rotation(rotation);
  entry->second(copy);
  return copy;
}

void Scene::remove_after(Object& object, float seconds) {
  const double due = game_clock().now() + seconds;
  // One entry for each object: at time 10, requests for 2 and then 5 seconds leave it due at 12.
  for (Removal& removal : removals_) {
    if (removal.object.get() != &object) continue;
    removal.due = std::min(removal.due, due);
    return;
  }
  removals_.push_back({object, due});
}

void Scene::carry_out_removals() {
  // The list is emptied first, so requests made while detaching wait for the next call. A
  // component listed twice is already gone the second time.
  for (const Ref<Component> component : std::exchange(doomed_components_, {})) {
    if (component) component->object().detach(*component);
  }
  for (size_t i = 0; i < removals_.size(); ++i) {
    // A copy, and a walk by index, because callbacks during a deletion may queue more removals.
    // Those already due are carried out in this same pass.
    const Removal removal = removals_[i];
    if (removal.object && has_come(removal.due, game_clock().now())) delete_tree(*removal.object);
  }
  // Also drops requests for objects that went with their parent.
  std::erase_if(removals_, [](const Removal& removal) { return !removal.object; });
}

void Scene::unload() {
  // Backwards, since deleting a root shifts those after it, which have been visited.
  for (size_t i = roots_.size(); i-- > 0;) {
    if (!roots_[i]->kept_across_loads_) delete_tree(*roots_[i]);
  }
  templates_.clear();
}

void Scene::for_each(const std::function<void(const Object&)>& visit) const {
  for (const Object* root : roots_) visit_tree(*root, visit);
}

// Depends on the order of siblings, but not on names, tags or components.
uint64_t Scene::state_hash() const {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  const auto mix = [&hash](const auto& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;
  };
  for_each([&](const Object& object) {
    mix(object.active_self());
    mix(object.local_position());
    mix(object.local_rotation());
    mix(object.local_scale());
  });
  return hash;
}

void Scene::delete_tree(Object& object) {
  // Deactivates the whole tree while it is intact, so callbacks still find parents and children.
  // Each child then unlinks itself in its destructor, which ends the loop below.
  object.set_active(false);
  while (!object.children_.empty()) delete_tree(*object.children_.back());
  delete &object;
}

void Scene::Index::add(const std::string& key, Object& object) {
  // Untagged and unnamed objects are not indexed, and remove() ignores a key that it does not
  // find.
  if (!key.empty()) objects_[key].push_back(&object);
}

void Scene::Index::remove(const std::string& key, Object& object) {
  const auto entry = objects_.find(key);
  if (entry == objects_.end()) return;
  std::erase(entry->second, &object);
  if (entry->second.empty()) objects_.erase(entry);
}

// The reference is into the index: adding or removing objects under the key changes the list, and
// removing the last one destroys it.
const std::vector<Object*>& Scene::Index::all(std::string_view key) const {
  static const std::vector<Object*> none;
  const auto entry = objects_.find(key);
  return entry == objects_.end() ? none : entry->second;
}

// In order of registration, so a renamed object comes last among its namesakes.
ObjectRef Scene::Index::first_active(std::string_view key) const {
  for (Object* object : all(key)) {
    if (object->active()) return object;
  }
  return {};
}

}  // namespace engine
