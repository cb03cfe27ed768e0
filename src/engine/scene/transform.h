#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Space { local, world };

/// Position, rotation and scale within a parent. World values are worked out when they are asked for.
class Transform {
 public:
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const;
  /// Each angle in 0..360.
  Vec3 local_euler() const;
  /// The angles as they were last given, whole turns and signs included.
  Vec3 unwrapped_euler() const;
  Vec3 local_scale() const { return local_scale_; }

  void set_local_position(Vec3 position);
  void set_local_rotation(Quat rotation);
  void set_local_euler(Vec3 degrees);
  void set_local_scale(Vec3 scale);
  void set_local_scale(float scale) { set_local_scale(Vec3{scale}); }

  Vec3 position() const { return world_matrix()[3]; }
  Quat rotation() const { return world().rotation; }
  /// Each angle in 0..360.
  Vec3 euler() const;
  /// The direction it faces seen from above, in 0..360.
  float heading() const { return wrap_degrees(heading_of(forward())); }
  /// The product of the scales up to the root; true to the picture unless a stretched parent has a turned child.
  Vec3 scale() const { return world().scale; }
  /// Scale 0 on X or Y, here or on an ancestor: it is not drawn and takes no touches.
  bool collapsed() const { return scale().x == 0 || scale().y == 0; }

  void set_position(Vec3 position);
  void set_rotation(Quat rotation);

  Vec3 right() const { return rotation() * x_axis; }
  Vec3 up() const { return rotation() * y_axis; }
  Vec3 forward() const { return rotation() * z_axis; }

  /// Moves along its own axes, in metres.
  void translate(Vec3 offset) { set_position(position() + rotation() * offset); }
  /// Turns about its own axes.
  void rotate(Vec3 degrees) { set_local_rotation(glm::normalize(local_rotation() * from_euler(degrees))); }
  /// Points +Z at a world position, upright. Does nothing when it stands there.
  void look_at(Vec3 target);

  const Mat4& world_matrix() const { return world().matrix; }
  Vec3 to_world(Vec3 local_point) const { return world_matrix() * Vec4{local_point, 1}; }
  /// An axis with scale 0 gives 0.
  Vec3 to_local(Vec3 world_point) const;
  /// Differs from its last value whenever the world transform may have changed.
  uint32_t revision() const { return world().revision; }

 protected:
  void set_parent_transform(Transform* parent);

 private:
  struct World {
    Mat4 matrix{1};
    Quat rotation = no_rotation;
    Vec3 scale{1};
    uint32_t revision = 0;
  };

  const World& world() const {
    if (world_stale_) compute_world();
    return world_;
  }
  void compute_world() const;
  void invalidate();

  Vec3 local_position_{0};
  Vec3 local_scale_{1};
  // Whichever form of the rotation was given last is the truth, and the other is derived on demand.
  mutable Quat local_rotation_ = no_rotation;
  mutable Vec3 local_euler_{0};
  mutable bool rotation_stale_ = false;
  mutable bool euler_stale_ = false;
  mutable bool world_stale_ = true;
  mutable World world_;
  Transform* parent_transform_ = nullptr;
  std::vector<Transform*> dependents_;
};

}  // namespace engine
