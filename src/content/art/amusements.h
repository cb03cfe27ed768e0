#pragma once

#include "content/art/model.h"

/// Things with a part that moves. The fixed part is a model; the moving part is a mesh about its pivot.
namespace content {

/// Turns about Y.
MeshPtr carousel();
/// Turns about Z, `big_wheel_hub` above the foot of its frame.
MeshPtr big_wheel();
Model big_wheel_frame();
inline constexpr Vec3 big_wheel_hub{0, 14.5f, 0};
/// Blades round Z, for a windmill, a fan or a pinwheel.
MeshPtr rotor(int blades, float length, float width, Color even, Color odd);
Model windmill_tower();
inline constexpr Vec3 windmill_hub{0, 13, 3.6f};
Model swing_frame();
inline constexpr Vec3 swing_bar{0, 3, 0};
MeshPtr swing_seats();
Model slide();
Model fountain();
inline constexpr Vec3 fountain_spout{0, 3, 0};
MeshPtr hot_air_balloon();
MeshPtr sailing_boat(Color color);
/// What is solid of a sailing boat whose mesh sits 0.35 below the point that floats on the water, from that point.
inline constexpr Vec3 sailing_boat_hull{1.8f, 2.2f, 5.1f}, sailing_boat_hull_centre{0, -0.75f, 0.25f};
Model lighthouse();
inline constexpr Vec3 lighthouse_lamp{0, 16.2f, 0};
MeshPtr weather_vane();
MeshPtr barber_pole();
/// Points up.
MeshPtr clock_hand(float length);
/// Turns about Z.
MeshPtr film_reel();

}  // namespace content
