# Synthesizes the game's sounds at build time: each assets/sounds/<name>.json recipe becomes
# ${GHOSTROOM_ASSET_DIR}/sounds/<name>.wav, rendered by the sfxsynth tool (tools/sfxsynth).
file(GLOB GHOSTROOM_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.json)
set(GHOSTROOM_SOUNDS)
foreach(recipe ${GHOSTROOM_SOUND_RECIPES})
  get_filename_component(name ${recipe} NAME_WE)
  set(out ${GHOSTROOM_ASSET_DIR}/sounds/${name}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND sfxsynth ${recipe} ${out}
    DEPENDS sfxsynth ${recipe}
    COMMENT "Synthesizing sound ${name}" VERBATIM)
  list(APPEND GHOSTROOM_SOUNDS ${out})
endforeach()
add_custom_target(sounds ALL DEPENDS ${GHOSTROOM_SOUNDS})
# Whatever needs the assets (the game, the tests) needs the sounds too.
add_dependencies(assets sounds)
