# The installed game: "<prefix>/bin/poppet" reads its assets from
# "<prefix>/share/poppet" (data/assets/AssetsPath.cpp looks there first, from
# the executable's own folder), with its desktop entry and painted icons.
# The layout is fixed, not taken from GNUInstallDirs, because the game finds
# its assets by it.
install(TARGETS poppet RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION share/poppet)
install(FILES "${PROJECT_SOURCE_DIR}/app/poppet.desktop" DESTINATION share/applications)
if(TARGET poppet_icons)
  install(DIRECTORY "${POPPET_ICON_DIR}/" DESTINATION share/icons/hicolor)
endif()

# Installing (and packaging) takes the files already built rather than
# building everything first: scripts/package builds only the game and its icons.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The Debian package (cpack -G DEB in the build folder): the installed game
# under /usr. The libraries it links come from dpkg-shlibdeps; the ones it
# loads at run time (the sound library, the fonts) are named here.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "poppet")
set(CPACK_PACKAGE_VENDOR "The Poppet developers")
set(CPACK_PACKAGE_CONTACT "The Poppet developers <poppet@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Merge-and-idle game with dolls, goddesses and gold")
set(CPACK_PACKAGE_DESCRIPTION "Poppet is a single-player merge-and-idle game. Dolls spawn in boxes on the
cells of the rooms of a world; drag a doll onto an equal one to merge them
into the next level, tap and swipe for gold, and earn idle and offline income.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, fonts-dejavu-core")
include(CPack)
