#pragma once

#include "content/worlds/moving_props.h"
#include "content/worlds/road_meshes.h"
#include "content/worlds/town/town_plan.h"

/// Where the Town's landmarks stand, and the steps that build its scenery.
namespace content::town {

namespace site {

constexpr Pose at(float x, float z, float heading = north) { return {{x, verge_level, z}, heading}; }

inline constexpr Pose town_hall = at(-63, 29, east), fountain = at(-34, 28.5f);
inline constexpr Pose cinema = at(11.5f, 58, west);
inline constexpr Pose barber = at(-10.3f, -45, east);
inline constexpr Pose church = at(50, 110, south);
inline constexpr Pose hospital = at(150, 110, south);
inline constexpr Pose tallest_flats = at(187, 64, east);
inline constexpr int tallest_flats_floors = 10;
inline constexpr Pose fuel_sign = at(111, -79);
inline constexpr Pose billboard = at(88, -104, 45);
inline constexpr Pose works_chimney = at(12.5f, -124);
inline constexpr Pose carousel = at(-118, 68), swings = at(-119, -70, east);
inline constexpr Pose big_wheel = at(0, -197);
inline constexpr Pose windmill = at(0, 232, south);
inline constexpr Pose lighthouse = at(100, -250);
inline constexpr Vec2 pond_centre{-150, 0};
/// The promenade's land train: its front runs along `z` from `from_x` to `to_x`, the coaches trailing behind it.
struct LandTrain {
  float z, from_x, to_x, length;
};
inline constexpr LandTrain land_train{-195.5f, 30, 178, 12.4f};

}  // namespace site

inline constexpr float lake_level = -1;

float land_height(Vec2 point);

/// In this order: each takes only land that the earlier ones have left.
void build_yards(SceneryBuilder& builder);
void build_landmarks(SceneryBuilder& builder);
void build_park(SceneryBuilder& builder);
void build_lakeside(SceneryBuilder& builder);
void build_shops(SceneryBuilder& builder);
void build_homes(SceneryBuilder& builder);
void build_street_signs(SceneryBuilder& builder);
void build_countryside(SceneryBuilder& builder);

/// The corners of the crossroads that have traffic lights, each facing the traffic that arrives beside it.
std::vector<Pose> traffic_light_poses();
void add_moving_props(Object& root);

/// Metres: how far off the Town's moving props are drawn.
inline constexpr float prop_distance = 130;
/// A mesh under an anchor, so that its component can move it about its own origin.
inline Object& add_prop(Object& root, std::string name, const Pose& pivot, MeshPtr mesh,
                        float draw_distance = prop_distance) {
  return add_moving_prop(root, std::move(name), pivot, std::move(mesh), draw_distance);
}
/// The promenade's land train, the boats far out on the lake, the Motor Works' yard, a dog walk in the park and the
/// pigeons of the square.
void add_street_props(Object& root);

}  // namespace content::town
