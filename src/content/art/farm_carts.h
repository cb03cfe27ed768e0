#pragma once

#include "engine/render/mesh.h"

/// The fruit cart and what it carries, and the gates on the way. Each faces +Z with its origin on the ground.
namespace content::farm_carts {

enum class Fruit { apples, pears, oranges, cherries };
inline constexpr int fruits = 4;
/// What fruit is carried in. An empty bucket goes back to be filled.
enum class Container { crate, bucket, empty_bucket };
inline constexpr int containers = 3;

/// The cart's body and drawbar, without its wheels; the hitch eye is at `hitch_eye`, the axle at the origin.
inline constexpr float axle_height = 0.3f, wheel_radius = 0.3f, bed_height = 0.62f;
inline constexpr engine::Vec3 hitch_eye{0, 0.44f, 1.75f};
inline constexpr engine::Vec3 bed_size{1.3f, 0.5f, 1.5f};
engine::MeshPtr cart_body();
/// About its hub, facing +X.
engine::MeshPtr cart_wheel();

/// A slatted crate heaped with fruit, about 0.55 by 0.4 m and 0.4 m tall.
engine::MeshPtr crate(Fruit fruit);
inline constexpr engine::Vec3 crate_size{0.55f, 0.4f, 0.4f};
/// A bucket of fruit, or an empty one.
engine::MeshPtr bucket(Fruit fruit, bool full = true);
/// A crate or a bucket, made once.
const engine::MeshPtr& goods(Fruit fruit, Container container);

/// A trestle table under an awning, for a stop where fruit changes hands; the table top is at `stall_table_height`.
inline constexpr float stall_table_height = 0.8f;
engine::MeshPtr fruit_stall(engine::Color canopy);

/// A five-barred gate leaf, `width` metres long, its foot at the origin, running along +X.
engine::MeshPtr gate_leaf(float width);
/// A gatepost.
engine::MeshPtr gate_post();
/// A striped barrier arm running along `direction` from its hinge at the origin, and its post.
engine::MeshPtr barrier_arm(engine::Vec3 direction, float length);
engine::MeshPtr barrier_post();

}  // namespace content::farm_carts
