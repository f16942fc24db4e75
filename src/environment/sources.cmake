# Sources of src/environment.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reaction_product.cpp)
