# One layout for the build tree and the installed tree: the game finds its assets in
# share/embertrays/assets beside the folder that holds its binary.
include(GNUInstallDirs)
set(EMBER_ASSET_SUBDIR share/embertrays/assets)
set(EMBER_BUILD_ASSET_DIR ${CMAKE_BINARY_DIR}/${EMBER_ASSET_SUBDIR})

# In the build tree each top folder of assets/ is a link to the source, so edited art and data
# show without a rebuild; files made at build time can sit beside them in their own folders.
file(GLOB asset_folders LIST_DIRECTORIES true RELATIVE ${EMBER_ASSET_DIR} ${EMBER_ASSET_DIR}/*)
file(MAKE_DIRECTORY ${EMBER_BUILD_ASSET_DIR})
foreach(folder ${asset_folders})
  if(IS_DIRECTORY ${EMBER_ASSET_DIR}/${folder})
    file(CREATE_LINK ${EMBER_ASSET_DIR}/${folder} ${EMBER_BUILD_ASSET_DIR}/${folder} SYMBOLIC)
  endif()
endforeach()

install(TARGETS embertrays RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${EMBER_ASSET_DIR}/ DESTINATION ${EMBER_ASSET_SUBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/embertrays.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EMBER_ASSET_DIR}/sprites/icons/game_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME embertrays.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME embertrays)
set(CPACK_PACKAGE_VENDOR Halvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sort food skewers between trays; three of a kind merge")
set(CPACK_PACKAGE_DESCRIPTION
    "A portrait casual puzzle game: sort food skewers between trays. Three equal skewers on a\
 three-slot tray merge and leave the board.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Ember Trays developers <embertrays@halvane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from dpkg-shlibdeps; the fonts are read from their system paths at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is opened when the first request is sent, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, fonts-comfortaa, fonts-dejavu-core, fonts-droid-fallback, fonts-symbola")
include(CPack)
