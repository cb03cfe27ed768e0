#pragma once

#include "engine/render/mesh.h"

/// Things to collect. Each is about 1.2 m tall, stands upright round its origin and looks right from both sides, so
/// that it can spin about Y. They glow at night.
namespace content::pickups {

engine::MeshPtr coin();
/// The coin's plain disc, which casts the same shadow from a third of the triangles.
engine::MeshPtr coin_shadow();
engine::MeshPtr stopwatch();
engine::MeshPtr ticket();
engine::MeshPtr fuel_can();

}  // namespace content::pickups
