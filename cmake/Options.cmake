# Compiler flags shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic
  $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
  -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(GHOSTROOM_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(GHOSTROOM_SANITIZE)
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(GHOSTROOM_FUZZ)
  # Coverage for libFuzzer and the sanitizers in every library; fuzz/ links libFuzzer itself.
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(EMSCRIPTEN)
  # The engine reports failures it recovers from as exceptions (JSON, the store). The browser's
  # own exception handling (every current phone browser has it) instead of the JavaScript
  # emulation: a smaller wasm, and no call through JavaScript around every call that may throw.
  target_compile_options(project_options INTERFACE -fwasm-exceptions)
  target_link_options(project_options INTERFACE -fwasm-exceptions)
endif()
