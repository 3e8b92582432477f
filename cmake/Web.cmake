# The browser build (emcmake cmake --preset web). It needs the assets of a native build, whose
# tools synthesize the sounds and cut the fonts: GHOSTROOM_NATIVE_ASSETS names that folder.
set(GHOSTROOM_NATIVE_ASSETS "${CMAKE_SOURCE_DIR}/build/release/assets" CACHE PATH
    "Asset folder of a native build (sounds and fonts made)")
if(NOT EXISTS ${GHOSTROOM_NATIVE_ASSETS}/sounds)
  message(FATAL_ERROR "no native assets at ${GHOSTROOM_NATIVE_ASSETS}: build the native game first")
endif()
# The site's script splits font collections with fontTools and writes brotli files: Debian's
# python3 has both (python3-fonttools, python3-brotli); it encodes the sounds with lame.
set(web_python_found FALSE)
foreach(candidate /usr/bin/python3 python3)
  find_program(web_python ${candidate})
  if(web_python)
    execute_process(COMMAND ${web_python} -c "import fontTools.ttLib, brotli" RESULT_VARIABLE no_fonttools
      OUTPUT_QUIET ERROR_QUIET)
    if(no_fonttools EQUAL 0)
      set(Python3_EXECUTABLE ${web_python})
      set(web_python_found TRUE)
      break()
    endif()
  endif()
  unset(web_python CACHE)
endforeach()
if(NOT web_python_found)
  message(FATAL_ERROR "no python3 with fontTools and brotli (Debian: python3-fonttools python3-brotli)")
endif()
find_program(web_mp3_encoder lame REQUIRED)
# The site's script is minified with Debian's node-terser (tools/web/minify_script.cjs).
execute_process(COMMAND node -e "require('terser')" RESULT_VARIABLE no_terser OUTPUT_QUIET ERROR_QUIET)
if(NOT no_terser EQUAL 0)
  message(FATAL_ERROR "no terser for node in NODE_PATH (Debian: node-terser)")
endif()

# JSON for Modern C++ is header-only; the compiler sees Debian's copy and nothing else of /usr.
set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
file(CREATE_LINK /usr/include/nlohmann ${web_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${web_include})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

add_subdirectory(engine)
add_subdirectory(game)

# The game's data files (scenes, templates, texts) are packed into the page's file system;
# pictures, sounds and fonts stay separate files that the browser loads when they are needed.
set(packed ${CMAKE_BINARY_DIR}/packed)
set(site ${CMAKE_BINARY_DIR}/site)
file(GLOB_RECURSE native_assets CONFIGURE_DEPENDS ${GHOSTROOM_NATIVE_ASSETS}/*)
file(GLOB_RECURSE web_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${packed}/stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/make_site.py pack
          --assets ${GHOSTROOM_NATIVE_ASSETS} --out ${packed}
  DEPENDS ${native_assets} ${CMAKE_SOURCE_DIR}/tools/web/make_site.py
  COMMENT "Packing the game's data for the browser" VERBATIM)
add_custom_target(web_data DEPENDS ${packed}/stamp)

add_executable(ghostroom ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(ghostroom PRIVATE game engine project_options)
target_compile_definitions(ghostroom PRIVATE GHOSTROOM_VERSION="${PROJECT_VERSION}")
add_dependencies(ghostroom web_data)
# The page's script is linked from the engine's JavaScript libraries: relink when one changes.
file(GLOB engine_web_libraries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/web/library_*.js)
set_property(TARGET ghostroom APPEND PROPERTY LINK_DEPENDS ${engine_web_libraries})
# The data file is written by the link as well: relink when the packed files change.
set_property(TARGET ghostroom APPEND PROPERTY LINK_DEPENDS ${packed}/stamp)
set_target_properties(ghostroom PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/out SUFFIX ".js")
target_link_options(ghostroom PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  "SHELL:--preload-file ${packed}/assets@/assets")

add_custom_target(site ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/make_site.py assemble
          --assets ${GHOSTROOM_NATIVE_ASSETS} --packed ${packed} --build ${CMAKE_BINARY_DIR}/out
          --web ${CMAKE_SOURCE_DIR}/web --out ${site} --version ${PROJECT_VERSION}
  DEPENDS ghostroom ${web_files} ${CMAKE_SOURCE_DIR}/tools/web/make_site.py ${CMAKE_SOURCE_DIR}/tools/web/minify_script.cjs
  COMMENT "Assembling the site in ${site}" VERBATIM)
