#include "content/worlds/world.h"

#include "content/worlds/farm/farm.h"
#include "content/worlds/town/town.h"

namespace content {

const World& world_of(int environment) {
  static constexpr World worlds[] = {{"Town", town::plan, town::preparations, town::build},
                                     {"Farm", farm::plan, farm::preparations, farm::build}};
  return worlds[std::clamp(environment, 1, int(std::size(worlds))) - 1];
}

}  // namespace content
