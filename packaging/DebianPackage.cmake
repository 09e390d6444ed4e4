# The Debian package built by `make package` (CPack). Libraries the program
# links are found by dpkg-shlibdeps; the ones loaded only at run time are named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbidan)
set(CPACK_PACKAGE_VENDOR "The ORBIDAN developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORBIDAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORBIDAN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin, the MIDI synthesizer SDL_mixer opens, the GM
# SoundFont the music is played with and the font of the labels.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libfluidsynth3, timgm6mb-soundfont, fonts-liberation2")
# The Wayland platform plugin, so that a Wayland session runs the game natively.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# CPack writes the package's time (cmake/Reproducible.cmake) into its
# archives when it finds it in SOURCE_DATE_EPOCH, set here in its own run.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackSourceDate.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${ORBIDAN_SOURCE_DATE_EPOCH})\n")

include(CPack)
