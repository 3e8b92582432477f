# Finds the fonts the game ships (Debian's Noto packages) and puts them into
# ${GHOSTROOM_ASSET_DIR}/fonts with the target `fonts`. assets/fonts.json names these files.
# With fonttools (Debian's python3-fonttools) each font is cut down to the characters of the
# game's texts (cmake/subset_font.py), so the shipped fonts stay small; without it the full
# fonts are copied.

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

option(GHOSTROOM_SUBSET_FONTS "Cut the shipped fonts down to the characters the texts use" ON)
set(GHOSTROOM_FONT_PYTHON "")
if(GHOSTROOM_SUBSET_FONTS)
  # A python3 that has fontTools: Debian's, or the one running pyftsubset, or the first on PATH.
  find_program(GHOSTROOM_PYFTSUBSET pyftsubset)
  set(python_candidates /usr/bin/python3)
  if(GHOSTROOM_PYFTSUBSET)
    file(STRINGS ${GHOSTROOM_PYFTSUBSET} shebang LIMIT_COUNT 1)
    string(REGEX REPLACE "^#! *([^ ]+).*" "\\1" shebang_python "${shebang}")
    list(APPEND python_candidates ${shebang_python})
  endif()
  find_program(path_python3 python3)
  list(APPEND python_candidates ${path_python3})
  foreach(candidate ${python_candidates})
    if(EXISTS ${candidate})
      execute_process(COMMAND ${candidate} -c "import fontTools.subset, fontTools.ttLib"
        RESULT_VARIABLE has_fonttools OUTPUT_QUIET ERROR_QUIET)
      if(has_fonttools EQUAL 0)
        set(GHOSTROOM_FONT_PYTHON ${candidate})
        break()
      endif()
    endif()
  endforeach()
  if(NOT GHOSTROOM_FONT_PYTHON)
    message(STATUS "fonttools not found (Debian package python3-fonttools): shipping the full fonts")
  endif()
endif()
# Every text of the game decides the characters, so any change to a JSON asset cuts again.
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
set(font_subset_script ${CMAKE_SOURCE_DIR}/cmake/subset_font.py)

set(GHOSTROOM_COPIED_FONTS)
# The text engine's own tests draw any text, so they read the full fonts from a folder of their own.
set(GHOSTROOM_FULL_FONT_ASSET_DIR ${GHOSTROOM_ASSET_DIR})
set(GHOSTROOM_FULL_FONTS)
if(GHOSTROOM_FONT_PYTHON)
  set(GHOSTROOM_FULL_FONT_ASSET_DIR ${CMAKE_BINARY_DIR}/full-font-assets)
  set(full_fonts_json ${GHOSTROOM_FULL_FONT_ASSET_DIR}/fonts.json)
  add_custom_command(OUTPUT ${full_fonts_json}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/fonts.json ${full_fonts_json}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts.json VERBATIM)
  list(APPEND GHOSTROOM_FULL_FONTS ${full_fonts_json})
endif()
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
  if(GHOSTROOM_FONT_PYTHON)
    add_custom_command(OUTPUT ${out}
      COMMAND ${GHOSTROOM_FONT_PYTHON} ${font_subset_script} --assets ${CMAKE_SOURCE_DIR}/assets
        ${GHOSTROOM_FONT_${font_id}} ${out}
      DEPENDS ${GHOSTROOM_FONT_${font_id}} ${font_subset_script} ${font_text_sources}
      COMMENT "Subsetting ${font_file}" VERBATIM)
    set(full ${GHOSTROOM_FULL_FONT_ASSET_DIR}/fonts/${font_file})
    add_custom_command(OUTPUT ${full}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GHOSTROOM_FONT_${font_id}} ${full}
      DEPENDS ${GHOSTROOM_FONT_${font_id}} VERBATIM)
    list(APPEND GHOSTROOM_FULL_FONTS ${full})
  else()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GHOSTROOM_FONT_${font_id}} ${out}
      DEPENDS ${GHOSTROOM_FONT_${font_id}} VERBATIM)
  endif()
  list(APPEND GHOSTROOM_COPIED_FONTS ${out})
endforeach()
add_custom_target(fonts ALL DEPENDS ${GHOSTROOM_COPIED_FONTS})
add_custom_target(full_fonts DEPENDS ${GHOSTROOM_FULL_FONTS})

# The text tests read the copied fonts. Their target is made later (tests/), so wire the
# dependency once the whole tree has been read.
function(ghostroom_tests_need_fonts)
  foreach(target engine_text_tests game_tests)
    if(TARGET ${target})
      add_dependencies(${target} fonts)
    endif()
  endforeach()
  if(TARGET engine_text_tests)
    add_dependencies(engine_text_tests full_fonts)
  endif()
endfunction()
cmake_language(DEFER CALL ghostroom_tests_need_fonts)
