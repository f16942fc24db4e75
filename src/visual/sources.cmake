# Sources of src/visual.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/entity_skin.cpp)
