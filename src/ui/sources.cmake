# Sources of src/ui.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/relic_choice.cpp)
# The title screen and its chapter map.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapter_map.cpp)
# The codex thumbnails and the discovery flourish.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codex_sample.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unlock_flourish.cpp)
# The overlays over play, the in-game menus and the status HUD with the room's enemy dots.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/overlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pause_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_card.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_glyph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/room_counter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pause_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/codex_window.cpp)
