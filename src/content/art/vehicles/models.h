#pragma once

#include "content/art/vehicles/vehicle_kinds.h"

/// Everything of a vehicle but its wheels.
namespace content::models {

using Builder = void(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice);

Builder bus, rickshaw, hatchback, saloon, taxi, van, pickup, jeep, sports, vintage, minibus, quad_bike;

}  // namespace content::models
