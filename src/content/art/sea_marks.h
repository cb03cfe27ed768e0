#pragma once

#include "content/art/mesh_kit.h"
#include "engine/base/random.h"

/// What marks a course on the water. Each stands on its origin at the waterline, facing +Z.
namespace content::sea_marks {

/// A can buoy that floats upright, some 1.6 m above the water: red to port, green to starboard, with a top mark and
/// a lamp that glows at night.
MeshPtr buoy(Color color);
/// A rock that breaks the surface, about `radius` across and high, weathered above the tide line.
MeshPtr rock(float radius, Random& random);
/// An upright floating hoop to drive through, `radius` metres from its centre to the middle of its tube, on a float.
MeshPtr ring(float radius, Color color);
/// A veil of light that fills a ring of that radius, centred on its origin and facing +Z: the next ring's glow.
MeshPtr ring_glow(float radius);
/// A floating boom, `length` long across X: a row of yellow and black floats.
MeshPtr boom(float length);
/// A ring of foam on the water.
MeshPtr foam_ring(float radius);
/// A ramp that rises ahead, `size` wide, high and long, on floats.
MeshPtr ramp(Vec3 size);

}  // namespace content::sea_marks
