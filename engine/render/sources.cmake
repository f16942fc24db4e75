# Sources of engine/render.
# The prelude is built into the engine from shaders/prelude.glsl, so a missing or edited data
# folder can never leave the renderer without it.
file(READ ${PROJECT_SOURCE_DIR}/shaders/prelude.glsl PAINTBOOK_PRELUDE_GLSL)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/engine/render/builtin_shaders.inc
  CONTENT "static const char* const PRELUDE_GLSL = R\"glsl(@PAINTBOOK_PRELUDE_GLSL@)glsl\";\n" @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/shaders/prelude.glsl)
target_include_directories(engine PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gpu_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/material.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placed_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewport.cpp)
