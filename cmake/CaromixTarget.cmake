# Settings shared by every target of our own code.

if(CAROMIX_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(CAROMIX_SANITIZE STREQUAL "address")
  # g++ leaves float-cast-overflow out of "undefined"; it is what catches a
  # float converted to an int that cannot hold it.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
elseif(CAROMIX_SANITIZE STREQUAL "fuzzer")
  # clang only: libFuzzer's coverage on all our code with the checks of the
  # address build; the fuzz targets themselves link -fsanitize=fuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/fuzz-coverage-ignore.txt
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
elseif(NOT CAROMIX_SANITIZE STREQUAL "")
  message(FATAL_ERROR "CAROMIX_SANITIZE must be empty, thread, address or fuzzer")
endif()
# What the code needs to know of a sanitizer's run-time (its larger stacks,
# its allocator), told the same way to gcc and clang, which name the
# sanitizers in macros of their own.
if(NOT CAROMIX_SANITIZE STREQUAL "")
  add_compile_definitions(CAROMIX_SANITIZER_RUNTIME)
endif()

# The delay points of platform/core/DelayPoint.h; off in the normal build,
# where they compile to nothing.
option(CAROMIX_DELAY_HOOKS "Build the seeded delay points for stress tests" OFF)
if(CAROMIX_DELAY_HOOKS)
  add_compile_definitions(CAROMIX_DELAY_HOOKS)
endif()

# Warnings stop the build in test.sh and CI; off by default, for whoever
# builds with a compiler that warns about other things.
option(CAROMIX_WERROR "Treat warnings as errors" OFF)
set(caromix_warnings -Wall -Wextra)
if(CAROMIX_WERROR)
  list(APPEND caromix_warnings -Werror)
endif()
# clang checks the lock annotations of platform/ThreadAnnotations.h.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND caromix_warnings -Wthread-safety)
endif()

# The ball arithmetic is specified in 32-bit floats rounded at every stored
# step: no contraction into fused multiply-adds, no fast-math.
function(caromix_target_defaults target)
  target_compile_options(${target} PRIVATE ${caromix_warnings} -ffp-contract=off)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# Adds a layer's folder; a folder without a CMakeLists.txt is a mistake in
# the list, not a layer to skip.
macro(caromix_add_layer dir)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "caromix_add_layer: ${dir} has no CMakeLists.txt")
  endif()
  add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
endmacro()

# The Qt headers that nearly every file of platform/ui and of the Qt tests
# includes, compiled once per target.
set(CAROMIX_QT_PRECOMPILED <QApplication> <QMainWindow> <QTimer> <QWidget>)
