#pragma once

#include "content/art/palette.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "content/worlds/road_meshes.h"

/// Where the Harbour's landmarks stand, and the steps that build its scenery.
namespace content::harbour {

namespace site {

constexpr Pose at(float x, float z, float heading = north) { return {{x, 0, z}, heading}; }

/// The gantry cranes stand astride the crane quay, their booms reaching out over the berth.
inline constexpr Pose gantries[] = {at(75, 6.5f), at(125, 6.5f)};
inline constexpr float gantry_boom_height = 22;
inline constexpr Pose lighthouse = at(205, 132);
inline constexpr Pose harbour_office = at(-20, 2.5f, south);
inline constexpr Pose fish_crane = at(-70, 6);

}  // namespace site

inline constexpr Color container_colors[] = {palette::red,
                                             palette::blue,
                                             palette::orange,
                                             palette::teal,
                                             palette::green,
                                             palette::yellow,
                                             palette::white.shaded(0.9f),
                                             palette::navy.shaded(1.4f)};
inline constexpr Vec3 container_size{2.5f, 2.6f, 12.2f};
/// A shipping container, ribbed along its sides, with doors at one end; it lies along Z.
Model shipping_container(Color paint);

/// The land height that the scenery stands on, just below the streets; the sea bed and the islands too.
float land_height(Vec2 point);

/// In this order: each takes only land that the earlier ones have left.
void build_quays(SceneryBuilder& builder);
void build_piers(SceneryBuilder& builder);
void build_docks(SceneryBuilder& builder);
void build_pen(SceneryBuilder& builder);
void build_market_hall(SceneryBuilder& builder);
void build_town(SceneryBuilder& builder);
void build_headland(SceneryBuilder& builder);
void build_shore(SceneryBuilder& builder);

void add_moving_props(Object& root);

}  // namespace content::harbour
