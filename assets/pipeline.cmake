# The art and audio pipeline: SVG sources rasterised into <build>/assets.
#
# assets/art_list.cmake (written by tools/art/gen_art.py) names every SVG under assets/
# together with the size it is drawn at in the game. Each SVG becomes a PNG beside the
# path the game loads; in room/, story/ and title/ it becomes a JPEG flattened onto
# paper. A raster is rebuilt when its SVG or the generator changes. The build also
# writes <build>/art-contact-sheet.png, every picture on paper at its drawn size and 2x.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(PAINTBOOK_ART_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PAINTBOOK_ART_TOOLS ${PROJECT_SOURCE_DIR}/tools/art)

# The generator's own files: a change to the shared palette or outline style re-rasterises
# every picture, so no stale raster survives a regeneration.
set(PAINTBOOK_ART_GENERATOR
  ${PAINTBOOK_ART_TOOLS}/gen_art.py
  ${PAINTBOOK_ART_TOOLS}/palette.py
  ${PAINTBOOK_ART_TOOLS}/svg.py
  ${PAINTBOOK_ART_TOOLS}/pictures_environment.py
  ${PAINTBOOK_ART_TOOLS}/pictures_items.py
  ${PAINTBOOK_ART_TOOLS}/pictures_player.py
  ${PAINTBOOK_ART_TOOLS}/figures.py
  ${PAINTBOOK_ART_TOOLS}/pictures_room.py
  ${PAINTBOOK_ART_TOOLS}/pictures_story.py
  ${PAINTBOOK_ART_TOOLS}/pictures_title.py)

add_executable(art_jpg_from_png ${PAINTBOOK_ART_TOOLS}/jpg_from_png.cpp)
target_link_libraries(art_jpg_from_png PRIVATE PkgConfig::STB paintbook_flags)
add_executable(art_contact_sheet ${PAINTBOOK_ART_TOOLS}/contact_sheet.cpp)
target_link_libraries(art_contact_sheet PRIVATE PkgConfig::STB paintbook_flags)

# paintbook_art_convert(<svg> <out>): one raster from one SVG; <out> ending in .jpg is
# flattened onto paper and encoded at quality 95. The command is attached to whatever
# target in the calling directory lists <out>.
function(paintbook_art_convert svg out)
  get_filename_component(out_dir ${out} DIRECTORY)
  if(out MATCHES "\\.jpg$")
    string(REGEX REPLACE "\\.jpg$" ".png" flat ${out})
    string(REPLACE "${PROJECT_BINARY_DIR}/" "${PROJECT_BINARY_DIR}/art-work/" flat ${flat})
    get_filename_component(flat_dir ${flat} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir} ${flat_dir}
      COMMAND ${RSVG_CONVERT} -o ${flat} ${svg}
      COMMAND art_jpg_from_png ${flat} ${out}
      DEPENDS ${svg} ${PAINTBOOK_ART_GENERATOR} art_jpg_from_png
      COMMENT "Art ${out}"
      VERBATIM)
  else()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${RSVG_CONVERT} -o ${out} ${svg}
      DEPENDS ${svg} ${PAINTBOOK_ART_GENERATOR}
      COMMENT "Art ${out}"
      VERBATIM)
  endif()
endfunction()

# paintbook_art(<path under assets/> <drawn width> <drawn height> [TINT r,g,b]): called by
# the manifest once per SVG. A drawn width or height of 0 follows from the picture's
# proportions; both 0 means half the source size. TINT shows a tinted copy on the sheet.
set(PAINTBOOK_ART_OUTPUTS "")
set(PAINTBOOK_ART_SHEET "")
macro(paintbook_art rel drawn_w drawn_h)
  cmake_parse_arguments(_art "" "TINT" "" ${ARGN})
  string(REGEX REPLACE "\\.svg$" "" _art_base ${rel})
  if("${rel}" MATCHES "^(room|story|title)/")
    set(_art_out ${PROJECT_BINARY_DIR}/assets/${_art_base}.jpg)
  else()
    set(_art_out ${PROJECT_BINARY_DIR}/assets/${_art_base}.png)
  endif()
  paintbook_art_convert(${PAINTBOOK_ART_DIR}/${rel} ${_art_out})
  list(APPEND PAINTBOOK_ART_OUTPUTS ${_art_out})
  if(NOT _art_TINT)
    set(_art_TINT "-")
  endif()
  string(APPEND PAINTBOOK_ART_SHEET "${_art_out}\tassets/${_art_base}\t${drawn_w}\t${drawn_h}\t${_art_TINT}\n")
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/art_list.cmake)

set(PAINTBOOK_ART_SHEET_LIST ${PROJECT_BINARY_DIR}/art-work/contact-sheet.txt)
file(WRITE ${PAINTBOOK_ART_SHEET_LIST}.in "${PAINTBOOK_ART_SHEET}")
configure_file(${PAINTBOOK_ART_SHEET_LIST}.in ${PAINTBOOK_ART_SHEET_LIST} COPYONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/art-contact-sheet.png
  COMMAND art_contact_sheet ${PAINTBOOK_ART_SHEET_LIST} ${PROJECT_BINARY_DIR}/art-contact-sheet.png
  DEPENDS ${PAINTBOOK_ART_OUTPUTS} ${PAINTBOOK_ART_SHEET_LIST} art_contact_sheet
  COMMENT "Art contact sheet"
  VERBATIM)

# Audio and any other plain files are copied as they are.
add_custom_target(art_plain_files
  COMMAND ${CMAKE_COMMAND} -DSRC=${PAINTBOOK_ART_DIR}/audio -DDST=${PROJECT_BINARY_DIR}/assets/audio
          -P ${PAINTBOOK_ART_TOOLS}/copy_if_present.cmake
  COMMENT "Copying audio"
  VERBATIM)

add_custom_target(art DEPENDS ${PAINTBOOK_ART_OUTPUTS} ${PROJECT_BINARY_DIR}/art-contact-sheet.png)
add_dependencies(art art_plain_files)
add_dependencies(data art)
