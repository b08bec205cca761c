# Where `cmake --install` and the Debian package put the game: the program in bin/ (games/ under
# a system prefix, as Debian places games), the assets in share/games/duvevidi, where the
# program looks for them beside its own folder (share/duvevidi is the player's save folder, so
# never that), and a desktop entry with the icon for menus and launchers.
include(GNUInstallDirs)
# Worked out at every configure, so a build folder configured again for another prefix follows it.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  set(DUVEVIDI_PROGRAM_DIR games)
else()
  set(DUVEVIDI_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()
set(DUVEVIDI_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/${DUVEVIDI_PROGRAM_DIR}/duvevidi")

install(TARGETS duvevidi RUNTIME DESTINATION ${DUVEVIDI_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/games/duvevidi)
configure_file(${CMAKE_SOURCE_DIR}/cmake/install/duvevidi.desktop.in ${CMAKE_BINARY_DIR}/duvevidi.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/duvevidi.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/App/icon.png DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/512x512/apps
        RENAME duvevidi.png)
