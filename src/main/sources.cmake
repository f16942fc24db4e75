# Sources of src/main.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/room_walls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_stage.cpp)
# The game scene's root and what it builds.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dev_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_trace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_content.cpp)
# Doors, room transitions and the camera of the game scene.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_doors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_camera.cpp)
# The room flow: phases, clears, repaint, relic card, waves, death and reset.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_flow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_banner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_opening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_story.cpp)
# How a chapter's boss enters its room.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/boss_entrance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_enemies.cpp)
# The escape run's side of the game scene and the rabbit's glimpse.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_escape.cpp)
# The menus, overlays, paused input and the status HUD's feed.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_menus.cpp)
# The props and media a sandbox file places, and the tea garden's vents.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_props.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sandbox_props.cpp)
# The escape's win and the ending.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_ending.cpp)
# The sandbox readout's lines for the chapter bosses.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sandbox_bosses.cpp)
# The sandbox's storybook player.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sandbox_story.cpp)
