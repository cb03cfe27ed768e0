#pragma once

#include "content/art/vehicles/vehicles.h"
#include "engine/scene/object.h"

namespace content {

/// The vehicle selection: five vehicles to step through, unlock and drive. Its widgets go below `parent`, at the
/// centre of the interface plane. It is inactive until the caller opens it.
engine::Object& add_vehicle_selection(engine::Object& parent);

/// The showroom: nine cars on a turntable, with their own stage and cameras in the scene, and its widgets below
/// `parent`. It is inactive until the caller opens it; the result is the interface, and opening it opens the stage.
engine::Object& add_showroom(engine::Object& parent);

/// The showroom's cars, by their number.
const VehicleChoice& showroom_car(int carsno);

}  // namespace content
