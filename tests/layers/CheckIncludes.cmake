# Reads every #include of the program's folders under ROOT and fails on one
# that the layer table of docs/ARCHITECTURE.md does not allow:
#   cmake -DROOT=<source tree> -P CheckIncludes.cmake
# A quoted include names a file by its path from the root; its first folder
# (two for platform/) must be one the including layer may use. Qt and X11
# headers belong to platform/ui alone, and of platform/ui only its Qt-free
# headers (not platform/ui/qt/) are seen from outside it. app/, tests/,
# bench/ and tools/ may include everything and are not read.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckIncludes.cmake")
endif()

# The folders that each layer may include besides itself and the headers
# directly in platform/ (WinDef.h, Mutex.h, ThreadAnnotations.h, SpareRoom.h), which
# every layer shares and which include nothing of any layer.
set(may_platform/core "")
set(may_platform/raster "")
set(may_platform/ui platform/core platform/raster)
set(may_res platform/ui)
set(may_ball platform/core platform/raster)
set(may_field ball res platform/core platform/raster platform/ui)
set(may_shell field ball res platform/core platform/raster platform/ui)
set(may_platform "")  # the files directly in platform/
set(layers platform/core platform/raster platform/ui res ball field shell platform)

set(violations 0)
foreach(layer IN LISTS layers)
  if(layer STREQUAL "platform")
    file(GLOB files RELATIVE ${ROOT} ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp)
  else()
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.in)
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      set(bad "")
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(path ${CMAKE_MATCH_1})
        if(path MATCHES "^platform/[^/]+/")
          string(REGEX MATCH "^platform/[^/]+" used ${path})
        elseif(path MATCHES "^platform/[^/]+$")
          set(used platform)
        else()
          string(REGEX MATCH "^[^/]+" used ${path})
        endif()
        if(path MATCHES "^platform/ui/qt/" AND NOT layer STREQUAL "platform/ui")
          set(bad "the Qt side of platform/ui")
        elseif(NOT used STREQUAL "platform" AND NOT used STREQUAL layer
               AND NOT used IN_LIST may_${layer})
          set(bad "${used}/")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(path ${CMAKE_MATCH_1})
        if(path MATCHES "^(Q[A-Za-z0-9]+|Qt[A-Za-z0-9]*/.*|q[a-z0-9]+\\.h|X11/.*|xcb/.*)$"
           AND NOT (layer STREQUAL "platform/ui" AND file MATCHES "^platform/ui/qt/|\\.cpp$"))
          set(bad "a Qt or X11 header")
        endif()
      endif()
      if(bad)
        message("${file}: ${line}: ${layer}/ may not include ${bad}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layer table")
endif()
message("Every include keeps to the layer table")
