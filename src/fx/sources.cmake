# Sources of src/fx.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/camera_fx.cpp)
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/death_fade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fx_lib.cpp)
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/paper_texture.cpp)
# The black sheet of room entries and scene changes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/screen_fade.cpp)
# Heat haze and embers over hot paint.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/heat_fx.cpp)
