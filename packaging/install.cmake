# What `cmake --install` puts under the prefix, and the Debian package `cpack` makes of the same files.
# Included from the top-level CMakeLists.txt once the program is defined.
#
# Under the prefix: the program in games/, its read-only data, the desktop entry, the AppStream listing, the
# icons, the compressed manual page and the copyright file. The replay driver and the tools stay in the
# build tree. The player's own files never go here: the program keeps them in its game folder
# ($XDG_DATA_HOME/mirandel).

set(MIRANDEL_MAINTAINER "The Mirandel developers <mirandel@users.noreply.github.com>")
# The date of this version, for the package's changelog and the AppStream release (the same day twice).
set(MIRANDEL_RELEASE_DATE 2026-12-13)
set(MIRANDEL_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 00:00:00 +0000")
# The Debian revision of the package: 1 for each new version of the game, raised when only the package
# changes.
set(MIRANDEL_DEB_RELEASE 1)
set(MIRANDEL_DEB_VERSION ${PROJECT_VERSION}-${MIRANDEL_DEB_RELEASE})
# Where the project is published: the AppStream listing's home page and its screenshots, which software
# centres fetch from the web (the pictures are docs/screens of the source tree).
set(MIRANDEL_HOMEPAGE "https://github.com/mirandel/mirandel" CACHE STRING "The project's home page")
set(MIRANDEL_SCREENSHOTS "https://raw.githubusercontent.com/mirandel/mirandel/main/docs/screens"
    CACHE STRING "Where docs/screens is published on the web")
set(MIRANDEL_APPSTREAM_ID io.github.mirandel.mirandel)

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
install(TARGETS mirandel RUNTIME DESTINATION ${MIRANDEL_INSTALL_GAMESDIR})
install(DIRECTORY assets/DATA assets/media DESTINATION ${CMAKE_INSTALL_DATADIR}/mirandel)
install(FILES packaging/mirandel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/mirandel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${MIRANDEL_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${MIRANDEL_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(MIRANDEL_ICON_SIZES 16 32 48 64 128 256)
foreach(size ${MIRANDEL_ICON_SIZES})
  install(FILES assets/icons/mirandel-${size}.png RENAME mirandel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirandel)

# The manual page and the package's changelog, compressed as Debian wants them: at the highest level and
# without the file's name and time, so that the same source always makes the same bytes.
configure_file(packaging/mirandel.6.in ${CMAKE_BINARY_DIR}/packaging/mirandel.6 @ONLY)
configure_file(packaging/changelog.Debian.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
set(MIRANDEL_COMPRESSED)
foreach(file mirandel.6 changelog.Debian)
  set(plain ${CMAKE_BINARY_DIR}/packaging/${file})
  add_custom_command(OUTPUT ${plain}.gz COMMAND gzip -9nkf ${plain} DEPENDS ${plain}
                     COMMENT "Compressing ${file}" VERBATIM)
  list(APPEND MIRANDEL_COMPRESSED ${plain}.gz)
endforeach()
add_custom_target(mirandel_compressed_docs ALL DEPENDS ${MIRANDEL_COMPRESSED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/mirandel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Only in the package: its changelog and lintian's overrides (`cmake --install --component debian` adds
# them to an installation).
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirandel COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES packaging/lintian-overrides RENAME mirandel
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT debian EXCLUDE_FROM_ALL)

# `cpack` in the build folder makes mirandel_<version>-<revision>_<arch>.deb from both components. The
# libraries the program links come from dpkg-shlibdeps; SDL_mixer (loaded once the title is shown), the
# Japanese fonts and the SoundFont are found at run time and are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirandel)
set(CPACK_PACKAGE_VENDOR "The Mirandel developers")
set(CPACK_PACKAGE_CONTACT ${MIRANDEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MIRANDEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MIRANDEL_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "amusement-park management game (in Japanese or English)
Build an amusement park on a 16 x 16 grid, hold management meetings,
trade month by month for up to twenty years and climb the yearly ranking
of fifteen parks, in free play or in the three-stage story for an
investor. The interface is in Japanese, or in English (--lang en or an
English locale).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-mixer-2.0-0 (>= 2.6), fonts-ipafont-gothic, xfonts-shinonome, timgm6mb-soundfont")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
include(CPack)
