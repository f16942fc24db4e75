# Sources of src/items.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paint_bottle_pickup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_bottle_pickup_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relic_drop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relic_drop_skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slime_blob.cpp)
