#pragma once

#include "content/art/buildings.h"

/// The buildings, crops, beasts and machines of the country (its work yards are in `work_yards.h`). Models stand on
/// their origin and face +Z.
namespace content {

/// A big timber barn with its doors in the gable end that faces the front.
Model barn(Color wall, Random& random);
/// A farmhouse with a porch, a chimney and a dormer or two.
Model farmhouse(Random& random);
Model silo(Color band);
/// A feed store on legs, with a ladder.
Model granary();
/// A fruit tree, about four metres high, heavy with fruit.
Model fruit_tree(Color fruit);
/// A round bale of hay, lying on its side.
const Model& hay_bale();
/// A drystone wall, made to length along X, about a metre high.
Model stone_wall(float length);
/// A post-and-rail fence, made to length along X.
Model rail_fence(float length, Color color);
/// A five-bar field gate, closed, with its posts; `width` along X.
Model field_gate(float width);
/// The shop of a farm: a stall under a striped canopy with crates of fruit.
Model farm_stall(Color canopy, Color fruit);
/// A water trough.
const Model& trough();
/// A scarecrow.
Model scarecrow(Color coat);
/// A timber road bridge, deck at height 0 across a gap along Z of `span`, `width` wide.
Model bridge(float span, float width);

/// Animals: each mesh faces +Z and stands on its origin.
MeshPtr sheep_mesh();
MeshPtr cow_mesh(Color patches);
MeshPtr hen_mesh(Color feathers);
/// A farm tractor, about 3.6 m long, facing +Z.
MeshPtr tractor_mesh(Color paint);
inline constexpr Vec3 tractor_size{2.2f, 2.9f, 3.8f};
/// A water wheel turning about X, its axle at the origin.
MeshPtr water_wheel(float radius);
/// A sack on a rope, for the mill's hoist.
MeshPtr sack();

}  // namespace content
