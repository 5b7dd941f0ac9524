# How a program of the framework goes onto a Linux desktop: the executable
# into bin/, a desktop entry into share/applications/ and its icon, one file
# per size, into the hicolor theme (share/icons/hicolor/NxN/apps/), where
# desktop environments look for them, and its scalable picture beside them
# (share/icons/hicolor/scalable/apps/).
#
# afx_install_desktop_program(TARGET target ID id NAME name COMMENT text
#                             CATEGORIES cat... KEYWORDS word...
#                             ICON_SIZES n... ICON_FILES png...
#                             [SCALABLE_ICON svg])
# ICON_FILES holds one PNG per entry of ICON_SIZES, in the same order. The
# entry and the icons are named by ID, the program's reverse-DNS id, which
# its AppStream metainfo shares.

function(afx_install_desktop_program)
  cmake_parse_arguments(P "" "TARGET;ID;NAME;COMMENT;SCALABLE_ICON" "CATEGORIES;KEYWORDS;ICON_SIZES;ICON_FILES" ${ARGN})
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
  set(entry_icon "${P_ID}")
  # Docks tie a window to its entry by the class of its WM_CLASS, which Qt
  # sets to the application name: the framework's NAME.
  set(entry_wm_class "${P_NAME}")
  list(JOIN P_CATEGORIES ";" entry_categories)
  string(APPEND entry_categories ";")
  list(JOIN P_KEYWORDS ";" entry_keywords)
  string(APPEND entry_keywords ";")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/DesktopEntry.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${P_ID}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${P_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  list(LENGTH P_ICON_SIZES count)
  list(LENGTH P_ICON_FILES files)
  if(NOT count EQUAL files)
    message(FATAL_ERROR "afx_install_desktop_program: ${count} icon sizes but ${files} icon files")
  endif()
  foreach(size file IN ZIP_LISTS P_ICON_SIZES P_ICON_FILES)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${P_ID}.png)
  endforeach()
  if(P_SCALABLE_ICON)
    install(FILES ${P_SCALABLE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${P_ID}.svg)
  endif()
endfunction()
