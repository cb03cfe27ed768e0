#pragma once

#include "content/art/model.h"

/// The small things of the lanes and the farmyards. Models stand on their origin and face +Z.
namespace content {

/// A white stone with a rounded top, about 0.8 m high, that gives the miles to the village.
const Model& milestone();
/// A white box hive on a stand, about a metre high.
const Model& beehive();
/// A wheelbarrow, its wheel at the front.
Model wheelbarrow(Color paint);
/// A tuft of reeds about 1.5 m high, for the edges of ponds and the river.
const Model& reeds();

}  // namespace content
