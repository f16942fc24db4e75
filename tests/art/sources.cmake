# Build checks of the art pipeline (game_tests) and the floors under paint (render_tests).
target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/art_pipeline_test.cpp)
target_link_libraries(game_tests PRIVATE PkgConfig::STB)
# Every floor under paint, through the real paint renderer (render_tests).
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/backdrop_render_test.cpp)

# A JPEG made by the pipeline from a card with transparent corners.
paintbook_art_convert(${CMAKE_CURRENT_LIST_DIR}/paper_card.svg ${PROJECT_BINARY_DIR}/test-output/art/paper_card.jpg)
add_custom_target(art_test_fixtures DEPENDS ${PROJECT_BINARY_DIR}/test-output/art/paper_card.jpg)
add_dependencies(game_tests art_test_fixtures)

# The committed SVGs must be what the generator writes: a generator change that was not
# run, or a generated file edited by hand, fails here.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME art_generator_in_sync COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/art/gen_art.py --check)
endif()
