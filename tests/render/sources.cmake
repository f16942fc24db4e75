# Whole-program render cases (render_tests).
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/smoke_render_test.cpp)
target_link_libraries(render_tests PRIVATE PkgConfig::STB)
