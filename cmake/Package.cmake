# The Debian package of the installed game (scripts/package builds it with CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duvevidi)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual 3D runner: gather a crowd, dodge obstacles, punch the boss")
# One paragraph: the Debian control file takes its lines as they stand.
set(CPACK_PACKAGE_DESCRIPTION "Steer along a road, gather crowds of friends, dodge moving obstacles, punch a boss at the end and send it flying along a road of reward multipliers; spend coins in a store on worn items and colours. Plays with the mouse, a touch screen or the keys.")
set(CPACK_PACKAGE_CONTACT "Duvevidi developers <duvevidi@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
