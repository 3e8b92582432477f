# The fuzzers' entry code as a library, for the fuzzers (fuzz/) and the test that replays
# their inputs (tests/fuzz).
if(NOT TARGET fuzz_targets)
  add_library(fuzz_targets STATIC ${CMAKE_CURRENT_LIST_DIR}/FuzzTargets.cpp ${CMAKE_CURRENT_LIST_DIR}/TextLayoutTarget.cpp)
  target_link_libraries(fuzz_targets PUBLIC game engine project_options)
endif()
