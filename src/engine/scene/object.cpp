/*
 * Keeps the scene tree consistent: an object's links, its entries in the scene's name and tag
 * indexes, its components and its activation. link() and unlink() make every change of parent,
 * attach() and detach() every change of components. Activation flows down from
 * refresh_activation(), through an object's components first and then its children.
 */
#include "engine/scene/object.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace engine {

// An object begins inactive, so linking it under an active parent, or at the top, is what
// activates it.
Object::Object(std::string name, Object* parent) : name_(std::move(name)) {
  scene().by_name_.add(name_, *this);
  link(parent);
}

// Components go newest first, while the object still has its name and its place in the tree.
Object::~Object() {
  while (!components_.empty()) detach(*components_.back());
  unlink();
  scene().by_name_.remove(name_, *this);
  scene().by_tag_.remove(tag_, *this);
}

void Object::set_name(std::string name) {
  // The index finds the entry by the old name, so this precedes the change.
  scene().by_name_.remove(name_, *this);
  name_ = std::move(name);
  scene().by_name_.add(name_, *this);
}

void Object::set_tag(std::string tag) {
  scene().by_tag_.remove(tag_, *this);
  tag_ = std::move(tag);
  scene().by_tag_.add(tag_, *this);
}

void Object::set_active(bool active) {
  active_self_ = active;
  refresh_activation();
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

bool Object::is_within(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

Object& Object::child(size_t index) const {
  if (index >= children_.size()) throw_missing("child " + std::to_string(index) + " of \"" + name_ + "\"");
  return *children_[index];
}

ObjectRef Object::find_child(std::string_view path) const {
  // For "Arm/Hand" the slash is at 3: the child "Arm" is matched, then searched for "Hand". The
  // first match decides, so a second "Arm" is not tried.
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    return slash == path.npos ? ObjectRef(child) : child->find_child(path.substr(slash + 1));
  }
  return {};
}

Object& Object::child(std::string_view path) const {
  const ObjectRef found = find_child(path);
  if (!found) throw_missing("child \"" + std::string(path) + "\" of \"" + name_ + "\"");
  return *found;
}

Object& Object::add_child(std::string name, Vec3 local_position, Vec3 local_euler) {
  return scene().create(std::move(name), this, local_position, local_euler);
}

void Object::set_parent(ObjectRef parent, Space keep) {
  // A cycle would make root() and the activation walk recurse without end.
  if (parent && parent->is_within(*this)) throw std::logic_error("\"" + name_ + "\" cannot be its own ancestor");
  // Read before unlink(), which clears the parent transform.
  const Vec3 world_position = position();
  const Quat world_rotation = rotation();
  unlink();
  link(parent.get());
  if (keep == Space::local) return;
  set_position(world_position);
  set_rotation(world_rotation);
}

void Object::send(std::string_view message) {
  // By index, as a listener may add behaviours.
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->receive(message);
}

void Object::destroy(float seconds) { scene().remove_after(*this, seconds); }

void Object::attach(std::unique_ptr<Component> component, ComponentType& type) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.type_ = &type;
  ++type.instances;
  // Needs object_ set, since Behaviour::attached() uses it. The liveness refresh comes last, so a
  // component hears of being live after it is attached.
  added.attached();
  added.refresh_liveness();
}

void Object::detach(Component& component) {
  // Disabled first, so that a live component gets its liveness_changed() while still attached.
  component.set_enabled(false);
  std::erase_if(behaviours_, [&](Behaviour* behaviour) { return behaviour == &component; });
  const auto place =
      std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
  // Taken out of the list first, so that its destructor finds the object in order.
  const std::unique_ptr<Component> doomed = std::move(*place);
  components_.erase(place);
}

void Object::link(Object* parent) {
  parent_ = parent;
  (parent ? parent->children_ : scene().roots_).push_back(this);
  set_parent_transform(parent);
  refresh_activation();
}

// Leaves active_ alone: a move from one active parent to another then triggers no activation
// callbacks.
void Object::unlink() {
  std::erase(parent_ ? parent_->children_ : scene().roots_, this);
  set_parent_transform(nullptr);
  parent_ = nullptr;
}

void Object::refresh_activation() {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // An unchanged object ends the walk: a child switched off itself stays inactive when its parent
  // wakes, and its subtree is not visited.
  if (active == active_) return;
  active_ = active;
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->activation_changed();
    components_[i]->refresh_liveness();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_activation();
}

}  // namespace engine
