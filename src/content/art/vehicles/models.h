#pragma once

#include "content/art/vehicles/vehicle_kinds.h"

/// Everything of a vehicle but its wheels.
namespace content::models {

using Builder = void(VehicleKits& kits, const VehicleFrame& frame, const VehicleChoice& choice);

Builder bus, rickshaw, hatchback, saloon, taxi, van, pickup, jeep, sports, vintage, minibus, quad_bike;
/// The work machines' bodies, without their moving parts.
Builder digger, excavator, forklift, crane, loader, dump_truck;
/// A boat's hull under a car's cabin; its wheels, folded or down, are the campaign's.
Builder amphibian;

}  // namespace content::models
