# Finds the fonts the game ships (Debian's Noto packages) and copies them into
# ${GHOSTROOM_ASSET_DIR}/fonts with the target `fonts`. assets/fonts.json names these files.
# The copy is deliberately plain so a subsetting step can replace it later.

set(GHOSTROOM_FONT_DIRS /usr/share/fonts /usr/local/share/fonts
  CACHE STRING "Folders searched for the game's font files")

# file name, then the Debian package that installs it
set(GHOSTROOM_FONTS
  NotoSans-Regular.ttf fonts-noto-core
  NotoSans-Bold.ttf fonts-noto-core
  NotoSansArabic-Regular.ttf fonts-noto-core
  NotoSansArabic-Bold.ttf fonts-noto-core
  NotoSansCJK-Regular.ttc fonts-noto-cjk
  NotoSansCJK-Bold.ttc fonts-noto-cjk)

set(GHOSTROOM_COPIED_FONTS)
list(LENGTH GHOSTROOM_FONTS font_list_length)
math(EXPR last_font_index "${font_list_length} - 1")
foreach(index RANGE 0 ${last_font_index} 2)
  math(EXPR package_index "${index} + 1")
  list(GET GHOSTROOM_FONTS ${index} font_file)
  list(GET GHOSTROOM_FONTS ${package_index} font_package)
  string(MAKE_C_IDENTIFIER "${font_file}" font_id)
  find_file(GHOSTROOM_FONT_${font_id} NAMES ${font_file}
    PATHS ${GHOSTROOM_FONT_DIRS}
    PATH_SUFFIXES truetype/noto opentype/noto truetype opentype
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GHOSTROOM_FONT_${font_id})
    message(FATAL_ERROR "Font ${font_file} not found in ${GHOSTROOM_FONT_DIRS}. "
      "Install the Debian package ${font_package} (scripts/install-deps.sh), "
      "or point GHOSTROOM_FONT_DIRS at a folder that has it.")
  endif()
  set(out ${GHOSTROOM_ASSET_DIR}/fonts/${font_file})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GHOSTROOM_FONT_${font_id}} ${out}
    DEPENDS ${GHOSTROOM_FONT_${font_id}} VERBATIM)
  list(APPEND GHOSTROOM_COPIED_FONTS ${out})
endforeach()
add_custom_target(fonts ALL DEPENDS ${GHOSTROOM_COPIED_FONTS})

# The text tests read the copied fonts. Their target is made later (tests/), so wire the
# dependency once the whole tree has been read.
function(ghostroom_tests_need_fonts)
  if(TARGET engine_text_tests)
    add_dependencies(engine_text_tests fonts)
  endif()
endfunction()
cmake_language(DEFER CALL ghostroom_tests_need_fonts)
