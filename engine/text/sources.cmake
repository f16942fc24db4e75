# Sources of engine/text.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_layout.cpp)
