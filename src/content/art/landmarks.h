#pragma once

#include "content/art/buildings.h"

/// The buildings that a town has one of. Like all buildings they reach back from the middle of their front.
namespace content {

/// 30 by 17 m, and its portico.
Model town_hall_building(Random& random);
inline constexpr Vec3 town_hall_clock{0, 19, -1.9f}, town_hall_spire{0, 27.5f, -5};
/// 26 by 15 m: a hall behind columns, for a library or a museum.
Model hall_with_columns(std::u32string_view name, Color wall, bool domed, Random& random);
/// 13 by 27 m.
Model church_building(Random& random);
inline constexpr Vec3 church_spire{0, 29, -3};
/// 46 by 14 m.
Model school_building(Random& random);
/// 50 by 20 m.
Model hospital_building(Random& random);
inline constexpr float hospital_height = 19.5f;
/// 22 by 20 m.
Model cinema_building(Random& random);
/// The middle of the front of the canopy over its doors.
inline constexpr Vec3 cinema_marquee{0, 4.6f, 2.3f};
/// A pitch of that size, long on Z, with its lines and goals. Its origin is the centre spot.
Model football_pitch(Vec2 size);
/// Rows of seats under a roof, 9 m deep.
Model grandstand(float length, Color color);
Model floodlight();
/// A roof over a pump. It stops short of the bay, where it would come between a vehicle and its camera.
Model pump_canopy();

}  // namespace content
