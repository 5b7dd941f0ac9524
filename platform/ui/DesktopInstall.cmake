# How a program of the framework goes onto a Linux desktop: the executable
# into bin/, a desktop entry into share/applications/ and its icon, one file
# per size, into the hicolor theme (share/icons/hicolor/NxN/apps/), where
# desktop environments look for them.
#
# afx_install_desktop_program(TARGET target NAME name COMMENT text
#                             CATEGORIES cat... ICON_SIZES n... ICON_FILES png...)
# ICON_FILES holds one PNG per entry of ICON_SIZES, in the same order. The
# entry and the icons are named after the executable.

function(afx_install_desktop_program)
  cmake_parse_arguments(P "" "TARGET;NAME;COMMENT" "CATEGORIES;ICON_SIZES;ICON_FILES" ${ARGN})
  # Here, so that its directories are set in the caller's scope too.
  include(GNUInstallDirs)
  get_target_property(exe ${P_TARGET} OUTPUT_NAME)
  if(NOT exe)
    set(exe ${P_TARGET})
  endif()
  install(TARGETS ${P_TARGET} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(entry_name "${P_NAME}")
  set(entry_comment "${P_COMMENT}")
  set(entry_exec "${exe}")
  set(entry_icon "${exe}")
  list(JOIN P_CATEGORIES ";" entry_categories)
  string(APPEND entry_categories ";")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/DesktopEntry.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${exe}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${exe}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  list(LENGTH P_ICON_SIZES count)
  list(LENGTH P_ICON_FILES files)
  if(NOT count EQUAL files)
    message(FATAL_ERROR "afx_install_desktop_program: ${count} icon sizes but ${files} icon files")
  endif()
  foreach(size file IN ZIP_LISTS P_ICON_SIZES P_ICON_FILES)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${exe}.png)
  endforeach()
endfunction()
