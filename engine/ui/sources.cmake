# Sources of engine/ui.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/box_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/centered.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fill_rect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rich_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stack_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget.cpp)
