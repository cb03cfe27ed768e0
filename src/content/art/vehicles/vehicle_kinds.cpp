/*
 * Holds the table that turns a VehicleKind into its builder, measures, weight class and handling,
 * and answers questions about it. design_of is the way in: vehicles.cpp uses it to build meshes,
 * place wheels and set up physics, and the size and doorstep functions read the same frame, so
 * looks and handling cannot drift apart. Values shared by a group sit in a VehicleClass, which a
 * design refers to rather than copies. The rows must stay in the order of the enumerators, because
 * the kind is used as the index.
 */
#include "content/art/vehicles/vehicle_kinds.h"

#include "content/art/vehicles/models.h"
#include "content/sounds/sounds.h"

namespace content {
namespace {

// clang-format off
//                           engine                   horn                   brake corner steer  spring  roll   pitch  sway idle   top
constexpr VehicleClass heavy{sounds::bus_engine,      sounds::bus_horn,      9,    9.5f,  0.42f, 10,    {0.34f, 0.11f, 6,   1,     2.1f}};
// Sounds are kept as functions and called when a vehicle is made, which lets these tables be
// constexpr. This class also serves the forklift and the amphibian, so retuning it for vans
// changes those too.
constexpr VehicleClass tall {sounds::car_engine,      sounds::car_horn,      11,   11,    0.33f, 11,    {0.38f, 0.18f, 8,   0.85f, 2.0f}};
constexpr VehicleClass plain{sounds::car_engine,      sounds::car_horn,      12,   12.5f, 0.3f,  12,    {0.28f, 0.16f, 10,  1,     2.3f}};
// Used by the sports car alone, so it can be tuned without touching another kind.
constexpr VehicleClass racy {sounds::car_engine,      sounds::car_horn,      15,   16,    0.25f, 14,    {0.1f,  0.08f, 13,  1.15f, 2.9f}};
// Shared by the rickshaw and the quad bike, so the quad bike has the rickshaw's engine and horn as
// well as its steering.
constexpr VehicleClass light{sounds::rickshaw_engine, sounds::rickshaw_horn, 11,   11,    0.24f, 13,    {0.55f, 0.25f, 12,  1,     2.4f}};

/// In the order of VehicleKind.
constexpr VehicleDesign designs[] = {
    //                                width  height length  front  rear    wheel  door            class  kg    km/h accel radius
    {"Bus",       models::bus,       {{2.5f,  3.1f,  9},    2.3f,  -2.4f,  0.52f, 3.6f},          heavy, 9000, 55,  3.6f, 7},
    {"Rickshaw",  models::rickshaw,  {{1.45f, 1.9f,  2.8f}, 1.1f,  -0.85f, 0.28f, -0.2f, true},   light, 380,  50,  5.5f, 3},
    {"Hatchback", models::hatchback, {{1.75f, 1.62f, 3.6f}, 1.13f, -1.13f, 0.34f, 0},             plain, 1000, 75,  6,    4},
    {"Saloon",    models::saloon,    {{1.85f, 1.58f, 4.4f}, 1.38f, -1.3f,  0.35f, 0.1f},          plain, 1400, 85,  6,    4.8f},
    {"Taxi",      models::taxi,      {{1.85f, 1.7f,  4.3f}, 1.35f, -1.25f, 0.35f, 0.1f},          plain, 1450, 80,  6,    4.2f},
    {"Van",       models::van,       {{1.95f, 2.15f, 4.7f}, 1.55f, -1.4f,  0.37f, 0.7f},          tall,  2100, 68,  4.6f, 5.2f},
    {"Pickup",    models::pickup,    {{1.95f, 1.85f, 4.7f}, 1.5f,  -1.35f, 0.41f, 0.3f},          tall,  1900, 75,  5.4f, 5.2f},
    {"Jeep",      models::jeep,      {{1.9f,  1.98f, 3.9f}, 1.25f, -1.2f,  0.45f, 0},             tall,  1700, 72,  6.2f, 4.4f},
    {"Sports",    models::sports,    {{1.9f,  1.3f,  4.2f}, 1.3f,  -1.28f, 0.34f, 0},             racy,  1150, 105, 9,    4.8f},
    {"Vintage",   models::vintage,   {{1.8f,  1.8f,  4},    1.35f, -1.2f,  0.39f, -0.1f},         tall,  1200, 62,  4.2f, 5},
    {"Minibus",   models::minibus,   {{1.9f,  2.1f,  4.5f}, 1.35f, -1.35f, 0.36f, 0.3f},          tall,  1900, 65,  4.4f, 5},
    {"QuadBike",  models::quad_bike, {{1.2f,  1.3f,  2.1f}, 0.68f, -0.62f, 0.3f,  0},             light, 340,  45,  5.5f, 3.2f},
    {"Digger",    models::digger,    {{2.3f,  2.9f,  5.2f}, 1.3f,  -1.2f,  0.58f, 0},             heavy, 5500, 32,  3.2f, 5.5f},
    {"Excavator", models::excavator, {{2.5f,  1.2f,  4.0f}, 1.2f,  -1.2f,  0.3f,  0},             heavy, 8000, 18,  2.6f, 4.5f},
    {"Forklift",  models::forklift,  {{1.3f,  2.25f, 3.1f}, 0.75f, -0.85f, 0.33f, 0},             tall,  2600, 22,  3.6f, 3},
    {"Crane",     models::crane,     {{2.5f,  1.5f,  7.0f}, 2.2f,  -1.7f,  0.55f, 0},             heavy, 9000, 40,  3,    8},
    {"Loader",    models::loader,    {{2.3f,  2.7f,  4.6f}, 0.9f,  -1.3f,  0.62f, 0},             heavy, 6000, 30,  3.2f, 5},
    {"Dump truck",models::dump_truck,{{2.5f,  3.0f,  6.8f}, 2.0f,  -1.35f, 0.55f, 0},             heavy, 9000, 50,  3.2f, 7.5f},
    {"Amphibian", models::amphibian, {{1.95f, 1.8f,  4.6f}, 1.4f,  -1.35f, 0.38f, 0},             tall,  1500, 60,  5,    5},
};
// clang-format on
static_assert(std::size(designs) == size_t(VehicleKind::amphibian) + 1);

}  // namespace

// Joins what is particular to the kind with what its class shares. The track is derived rather
// than stored: for the bus, 2.5 - 0.52 * 0.72 + 0.04 = 2.17 m, the same spacing at which hubs_of
// places the wheels. Reversing is limited to 0.3 of the top speed, so 55 becomes 16.5 in the same
// unit.
controllers::CarSettings VehicleDesign::handling() const {
  return {.front_axle = frame.front_axle,
          .rear_axle = frame.rear_axle,
          .track = frame.track(),
          .top_speed = top_speed,
          .reverse_speed = top_speed * 0.3f,
          .acceleration = acceleration,
          .braking = weight_class.braking,
          .cornering = weight_class.cornering,
          .turning_radius = turning_radius,
          .steering_seconds = weight_class.steering_seconds,
          .spring_rate = weight_class.spring_rate};
}

// There is no range check, so `kind` must be a real enumerator. The assertion below the table
// compares its length with the last enumerator but cannot see the order: two swapped rows would
// still compile and give each kind the other's design.
const VehicleDesign& design_of(VehicleKind kind) { return designs[size_t(kind)]; }

Vec3 vehicle_size(VehicleKind kind) { return design_of(kind).frame.size; }

// The point is in the vehicle's own space, on the road 0.6 m outside the wall on the +X side, the
// side to which the door's leaves step out. For the bus it is (1.25 + 0.6, 0, 3.6).
Vec3 vehicle_doorstep(VehicleKind kind) {
  const VehicleFrame& frame = design_of(kind).frame;
  return {frame.half_width() + 0.6f, 0, frame.door};
}

// The same number always gives the same car, so repeated numbers share the meshes cached by
// meshes_of. Number 12 takes paint 12 % 10 = 2, white, unless its kind is the taxi, which stays
// yellow. A negative number wraps to a large unsigned one before the remainder, so the index stays
// in range, though it does not count backwards.
VehicleChoice VehicleChoice::car(int number) {
  constexpr Color paints[] = {palette::red,    palette::blue, palette::white,  palette::green, palette::orange,
                              palette::purple, palette::teal, palette::yellow, palette::pink,  palette::slate};
  const VehicleKind kind = car_kinds[size_t(number) % std::size(car_kinds)];
  return {kind, kind == VehicleKind::taxi ? palette::yellow : paints[size_t(number) % std::size(paints)]};
}

}  // namespace content
