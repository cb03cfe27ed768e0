#pragma once

#include <array>

#include "engine/scene/slots.h"

namespace content {
using namespace engine;

/// The showroom's set: a turntable in a little plaza, the nine cars on it and the views of it.
struct ShowroomStage {
  Object& root;                   ///< Inactive.
  Object& table;                  ///< Turns slowly, with the cars on it.
  Slots cars;                     ///< By number; all inactive.
  Slots views;                    ///< The moving view, then the three that stand still.
  std::array<Vec3, 4> positions;  ///< Of the moving view, for the first four cars.
  std::array<Vec3, 4> angles;
};

ShowroomStage add_showroom_stage();

/// Sets the table turning slowly from where it stands.
void spin(Object& table);

}  // namespace content
