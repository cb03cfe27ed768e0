# Debian has no Bullet for WebAssembly, so it is compiled from Debian's source of the same version.
set(bullet_source ${CMAKE_BINARY_DIR}/bullet)
if(NOT EXISTS ${bullet_source})
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch_bullet_source ${bullet_source} COMMAND_ERROR_IS_FATAL ANY)
endif()
add_library(bullet STATIC
  ${bullet_source}/btLinearMathAll.cpp
  ${bullet_source}/btBulletCollisionAll.cpp
  ${bullet_source}/btBulletDynamicsAll.cpp)
target_include_directories(bullet SYSTEM PUBLIC ${bullet_source})
target_compile_options(bullet PRIVATE -w)
