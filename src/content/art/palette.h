/*
 * Named colours as compile-time constants for the code that paints meshes, so that a change here
 * recolours whatever uses the name. They are inline, so the files that include them share one
 * object for each. They hold colour only; gloss and glow are added where a Paint is made from
 * them.
 */
#pragma once

#include "engine/base/color.h"

/// Every colour of the game. Scenery is muted, so that vehicles and goals stand out.
namespace content::palette {
using engine::Color;
using engine::rgb;

// Land and water
inline constexpr Color grass = rgb(0x8fc46a);
inline constexpr Color leaf = rgb(0x5fa65a);
inline constexpr Color dark_leaf = rgb(0x3f8457);
inline constexpr Color sand = rgb(0xe6d3a3);
inline constexpr Color soil = rgb(0x9c7654);
inline constexpr Color rock = rgb(0x9a9aa2);
inline constexpr Color water = rgb(0x4fb4d8);

// Streets and buildings
inline constexpr Color asphalt = rgb(0x666c7a);
inline constexpr Color pavement = rgb(0xd3ccbd);
inline constexpr Color cream = rgb(0xf3e7cd);
inline constexpr Color peach = rgb(0xf0bf9b);
inline constexpr Color mint = rgb(0xb4dbc4);
inline constexpr Color powder = rgb(0xb0cde4);
inline constexpr Color brick = rgb(0xc57a62);
inline constexpr Color slate = rgb(0x5f6f87);
// Has to stand before `timber`, which is worked out from it. A new value here changes that shade
// as well, and with it the ships' decks and the boards of the targets.
inline constexpr Color wood = rgb(0xa97c50);
inline constexpr Color timber = wood.shaded(0.85f);  ///< Weathered, out of doors.
inline constexpr Color glass = rgb(0x3f6485);
inline constexpr Color lamplight = rgb(0xffe2a0);

// Vehicles, clothes and goals
inline constexpr Color red = rgb(0xe8453c);
inline constexpr Color orange = rgb(0xff8a2b);
inline constexpr Color yellow = rgb(0xffc928);
inline constexpr Color green = rgb(0x35bf62);
inline constexpr Color teal = rgb(0x16b5b0);
inline constexpr Color blue = rgb(0x2f83ea);
inline constexpr Color purple = rgb(0x8d5fe0);
inline constexpr Color pink = rgb(0xf774a8);
inline constexpr Color white = rgb(0xf8f8f4);
inline constexpr Color steel = rgb(0xb4bcc6);
inline constexpr Color charcoal = rgb(0x2d3039);
inline constexpr Color navy = rgb(0x1f2d4d);

}  // namespace content::palette
