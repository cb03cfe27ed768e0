/*
 * Keeps the table of worlds and looks them up by environment number, counted from 1.
 */
#include "content/worlds/world.h"

#include "content/worlds/farm/farm.h"
#include "content/worlds/harbour/harbour.h"
#include "content/worlds/town/town.h"

namespace content {

namespace {

// The order is the numbering: 1 is Town, 2 Farm, 3 Harbour.
constexpr World worlds[] = {{"Town", town::plan, town::preparations, town::build},
                            {"Farm", farm::plan, farm::preparations, farm::build},
                            {"Harbour", harbour::plan, harbour::preparations, harbour::build}};

}  // namespace

std::vector<Vec3> on_ground(std::initializer_list<Vec2> points) {
  std::vector<Vec3> line;
  for (const Vec2 point : points) line.push_back({point.x, 0, point.y});
  return line;
}

// Never fails: 0 gives Town and 7 gives Harbour, so ask has_world first where that matters.
const World& world_of(int environment) { return worlds[std::clamp(environment, 1, int(std::size(worlds))) - 1]; }

bool has_world(int environment) { return environment >= 1 && environment <= int(std::size(worlds)); }

}  // namespace content
