# Sources of engine/resource.
target_sources(engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/resources.cpp)
