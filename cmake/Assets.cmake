# Copies the source assets (scenes, templates, pictures, texts) into the build's asset folder.
# Generated assets (sounds, fonts) are added by their own cmake files.
file(GLOB_RECURSE GHOSTROOM_SOURCE_ASSETS CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
set(GHOSTROOM_COPIED_ASSETS)
foreach(asset ${GHOSTROOM_SOURCE_ASSETS})
  set(out ${GHOSTROOM_ASSET_DIR}/${asset})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/${asset} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${asset} VERBATIM)
  list(APPEND GHOSTROOM_COPIED_ASSETS ${out})
endforeach()
add_custom_target(assets ALL DEPENDS ${GHOSTROOM_COPIED_ASSETS})
