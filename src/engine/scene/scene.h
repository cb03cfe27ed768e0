#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns every object, finds them by name and tag, and removes them between frames.
class Scene : public Current<Scene> {
 public:
  using Template = std::function<void(Object&)>;

  ~Scene();

  Object& create(std::string name, Object* parent, Vec3 local_position, Vec3 local_euler);
  const std::vector<Object*>& roots() const { return roots_; }

  ObjectRef find(std::string_view name) const { return by_name_.first_active(name); }
  ObjectRef find_tagged(std::string_view tag) const { return by_tag_.first_active(tag); }
  std::vector<ObjectRef> find_all_tagged(std::string_view tag) const;

  /// A template is a function that furnishes a new object. Templates last until the next scene is loaded.
  void define_template(std::string name, Template furnish) { templates_[std::move(name)] = std::move(furnish); }
  /// A new top object, named like the template with "(Clone)" behind it.
  Object& instantiate(std::string_view name, Vec3 position, Quat rotation = no_rotation);

  void remove_after(Object& object, float seconds);
  void remove_at_frame_end(Component& component) { doomed_components_.push_back(component); }
  void carry_out_removals();
  /// Removes all but the objects kept across loads.
  void unload();

  /// Visits every object, parents before their children.
  void for_each(const std::function<void(const Object&)>& visit) const;
  /// A digest of every object's switch and transform: equal in two runs that went the same way.
  uint64_t state_hash() const;

 private:
  friend class Object;

  /// Objects by a text of theirs, oldest first. The empty text is not indexed.
  class Index {
   public:
    void add(const std::string& key, Object& object);
    void remove(const std::string& key, Object& object);
    const std::vector<Object*>& all(std::string_view key) const;
    ObjectRef first_active(std::string_view key) const;

   private:
    std::map<std::string, std::vector<Object*>, std::less<>> objects_;
  };

  struct Removal {
    ObjectRef object;
    double due;
  };

  void delete_tree(Object& object);

  std::vector<Object*> roots_;
  Index by_name_, by_tag_;
  std::map<std::string, Template, std::less<>> templates_;
  std::vector<Removal> removals_;
  std::vector<Ref<Component>> doomed_components_;
};

inline Scene& scene() { return Scene::current(); }

/// A new object at the top of the scene.
inline Object& spawn(std::string name, Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}) {
  return scene().create(std::move(name), nullptr, position, euler);
}
/// The oldest active object of that name; an empty reference when there is none.
inline ObjectRef find(std::string_view name) { return scene().find(name); }

}  // namespace engine
