#pragma once

#include "content/hud/widgets.h"

namespace content::ui {

/// The bike pad: the steering arrows at the left thumb, and go, brake and the higher gear at the right. Each button
/// drives `bike` and `second_bike` alike; where a level has one bike, it is both.
/// Returns the pad, named "BikePad".
Object& add_bike_pad(Object& parent, ObjectRef bike, ObjectRef second_bike);

}  // namespace content::ui
