#pragma once

#include <string_view>

#include "content/art/vehicles/vehicle_kinds.h"

/// The parts that every vehicle is fitted with. What has a side is the right-hand one.
namespace content::fittings {

inline constexpr Paint trim = palette::charcoal;
inline constexpr Paint shadow = rgb(0x1b1d24);
inline constexpr Paint chrome{rgb(0xd5dbe2), 0.9f};
inline constexpr Paint window{rgb(0x2c5378).with_alpha(0.55f), 1};
inline constexpr Paint head_lamp = glowing(rgb(0xfff6d6));
inline constexpr Paint tail_lamp = glowing(rgb(0xcf1f28));
inline constexpr Paint indicator{rgb(0xffa51f), 0.6f};
inline constexpr Paint brake_light = rgb(0xff4a38);
/// Turns a frame so that what faces +Z in it faces the rear, or the right.
inline constexpr Vec3 to_rear{0, 180, 0}, to_right{0, 90, 0};
/// How far paint stands off what it is painted on, so that the two do not flicker.
inline constexpr float coat = 0.012f;

/// About its hub, with the hub cap towards `side`: -1 or 1.
MeshPtr wheel(const VehicleFrame& frame, float side);

/// The corners of a wheel arch as (z, y), from the rear to the front.
std::vector<Vec2> arch(const VehicleFrame& frame, float axle, float radius, float sill);
/// How high the body's lower edge is at `z`: on the sill, or over a wheel.
float lower_edge(const VehicleFrame& frame, float z, float sill);
/// A lip round a wheel arch, reaching from `inner_x` to `outer_x`.
void mudguard(MeshKit& kit, const VehicleFrame& frame, float axle, float sill, float inner_x, float outer_x,
              Paint paint);

// These face +Z.
void disc(MeshKit& kit, Vec3 centre, float radius, Paint paint, int sides = 8);
/// A rectangle with its corners cut off.
void lozenge(MeshKit& kit, Vec3 centre, Vec2 size, float cut, Paint paint);
/// A round lamp in a chrome shell.
void round_lamp(MeshKit& kit, Vec3 centre, float radius);
/// Centred. It knows the digits 1 to 4 and the letters of TOWN and TAXI.
void lettering(MeshKit& kit, Vec3 centre, float height, std::string_view text, Paint paint);

/// A red lamp on the rear that brightens with the brake, and a white one for reversing. Both are made on both sides.
void tail_lamps(VehicleKits& kits, Vec3 centre, Vec2 size);
void reversing_lamps(VehicleKits& kits, Vec3 centre, Vec2 size);

}  // namespace content::fittings
