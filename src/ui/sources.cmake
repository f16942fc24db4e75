# Sources of src/ui.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice.cpp)
