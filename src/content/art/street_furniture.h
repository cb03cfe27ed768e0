#pragma once

#include "content/art/model.h"
#include "content/art/vehicles/vehicles.h"

namespace content {

/// The icons that signs use.
namespace sign_icon {
inline constexpr std::u32string_view bus = U"\ue530", fuel = U"\ue546", parking = U"P";
}

/// Its arm reaches out along +Z.
const Model& street_lamp();
/// A lantern on a post, for parks and squares.
const Model& lantern();
const Model& bench();
const Model& litter_bin();
const Model& post_box();
const Model& hydrant();
/// A café table under a parasol.
Model parasol_table(Color color);
/// 1.3 m deep, with its back at the origin and the stop's flag beside it.
Model bus_shelter(std::u32string_view name);
/// A plate on a post that reads the same from both sides.
Model signpost(std::u32string_view text, Vec2 size, Color board, float height = 3);
/// Where the amber lens of traffic_light() is.
inline constexpr Vec3 amber_lens{0, 3.6f, 0.3f};
const Model& traffic_light();
/// A pump on its island, which is long on X.
const Model& fuel_pump();
/// Solid, along X.
Model picket_fence(float length, Color color);
/// Solid, along X.
Model railing(float length, Color color);
/// A string of pennants between two poles on X, high enough for the camera behind a bus.
Model bunting(float span);
Model market_stall(Color canopy, Color goods);
/// A vehicle that is only scenery.
Model parked(const VehicleChoice& choice);
/// A stack of crates and a barrel.
const Model& crates();
/// A sloping striped cloth with a valance, fixed along X at `top` and reaching `reach` metres out.
void add_awning(MeshKit& kit, Vec3 top, float width, float reach, Color color);

}  // namespace content
