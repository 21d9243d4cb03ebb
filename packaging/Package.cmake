# The Debian package, built by scripts/package.sh: cpack (DEB) from a Release
# build configured with -DBUILD_TESTING=OFF. Included from the top level. A
# Windows build makes the Windows packages instead (windows/Package.cmake).

# A sanitizer, fuzzing or debug build must not end up in a package: cpack
# refuses it (see Refuse.cmake).
if(PTALVIK_SANITIZE OR PTALVIK_FUZZ OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CPACK_PTALVIK_REFUSAL "this build (CMAKE_BUILD_TYPE '${CMAKE_BUILD_TYPE}', \
PTALVIK_SANITIZE ${PTALVIK_SANITIZE}, PTALVIK_FUZZ ${PTALVIK_FUZZ}) is not for packaging: \
use scripts/package.sh, which packages a plain Release build")
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/Package.cmake)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)

# Debian keeps a package's licence and history in /usr/share/doc/<package>.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/ptalvik)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc_dir} COMPONENT ptalvik)

# The changelog is written by hand; a new version in project() needs an
# entry there first.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^ptalvik \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not for version "
                      "${PROJECT_VERSION}: ${newest_entry}")
endif()
# A native package's changelog is changelog.gz, compressed without a name or
# time in the header.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${changelog} COPYONLY)
add_custom_command(OUTPUT ${changelog}.gz
                   COMMAND gzip -9nkf changelog
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging
                   DEPENDS ${changelog}
                   VERBATIM)
add_custom_target(ptalvik_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${doc_dir} COMPONENT ptalvik)

set(PTALVIK_PACKAGE_MAINTAINER "PTalvik developers <ptalvik@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ptalvik)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Not whatever the umask of the one who builds it allows.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "size-contrast illusion of circles, matched by eye")
# The long description, wrapped for 80 columns as Debian's tools show it.
# CPack writes an apostrophe in it as &apos;: keep them out.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PTALVIK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the Japanese face is only opened at
# run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
# Qt's Wayland platform is a plugin, which dpkg-shlibdeps cannot see; without
# it a Wayland session runs the window through XWayland, where there is one.
# Qt's own texts in the windows (the file dialogs, a box's standard buttons)
# are Qt's translations, read at run time: without them they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build (cmake/aarch64-linux-gnu.cmake) is for its target's
# architecture, not for this machine's, which cpack would take by default.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/Refuse.cmake)
include(CPack)
