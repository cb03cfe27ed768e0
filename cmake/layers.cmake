# Warnings and the precompiled library headers, for every target of our own.
function(use_house_rules target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(target STREQUAL engine)
    target_precompile_headers(engine PRIVATE
      <algorithm> <array> <functional> <map> <memory> <optional> <string> <utility> <vector>
      <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM engine)
  endif()
endfunction()

# A folder of src/ as a library. Its include path holds a link to that folder alone, so it can include only from
# itself and from the layers that it uses.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${layer_USES})
  use_house_rules(${name})
endfunction()
