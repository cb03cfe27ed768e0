# A header-only Debian library, linked into a folder of its own: the web compiler must never see /usr/include.
function(add_header_library target folder)
  set(root ${CMAKE_BINARY_DIR}/libraries/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${root})
endfunction()

add_header_library(glm_headers glm)
add_header_library(fmt_headers fmt)
add_header_library(json_headers nlohmann)
add_header_library(stb_headers stb)

if(NOT EMSCRIPTEN)
  add_library(bullet INTERFACE)
  target_include_directories(bullet SYSTEM INTERFACE /usr/include/bullet)
  target_link_libraries(bullet INTERFACE BulletDynamics BulletCollision LinearMath)
endif()
