# The Windows packages, built by scripts/package.sh --windows: a portable ZIP
# and a 64-bit NSIS installer, both from one tree. Everything sits in one
# folder, as Windows looks for a program's DLLs beside it: the three programs,
# the Qt DLLs and plugins they load, the compiler's runtime DLLs, the
# Japanese face (fonts/, which raster/FontFace.cpp adds where the system has
# no Japanese Gothic of its own) and the licences. The Linux install rules
# (bin/, share/) are another component, left out of these packages.

# The programs, the Qt libraries they link and the plugins Qt loads by name
# (the windows platform and its native style; the offscreen platform, which
# ptalvik-render draws on); then the compiler's runtime
# DLLs that any of them imports, found by reading their import tables
# (objdump) in the compiler's folders. CMake looks those names up in lower
# case, which finds the runtime's (lib*.dll) but not Qt's: Qt's are named
# here. Every other import is Windows' own (tests/windows/imports_test.py
# checks it).
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE pthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtime_dir ${runtime_dll} DIRECTORY)
get_filename_component(pthread_dir ${pthread_dll} DIRECTORY)

# The results window where the build has the plot's Qt Charts.
set(programs ptalvik ptalvik-render ptalvik-report ptalvik-session)
if(TARGET ptalvik-results)
  list(APPEND programs ptalvik-results)
endif()
install(TARGETS ${programs} RUNTIME_DEPENDENCY_SET ptalvik_dlls
        RUNTIME DESTINATION . COMPONENT windows)
# Qt Charts and Qt SVG where the report's plot draws with them.
set(qt_modules Core Gui Widgets)
if(PTALVIK_PLOT)
  list(APPEND qt_modules Charts)
  if(PTALVIK_PLOT_SVG)
    list(APPEND qt_modules Svg)
  endif()
endif()
find_package(Qt6 REQUIRED COMPONENTS ${qt_modules})
list(TRANSFORM qt_modules PREPEND Qt6:: OUTPUT_VARIABLE qt_libraries)
install(IMPORTED_RUNTIME_ARTIFACTS ${qt_libraries}
        RUNTIME_DEPENDENCY_SET ptalvik_dlls RUNTIME DESTINATION . COMPONENT windows)
foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin)
  get_target_property(type Qt6::${plugin} QT_PLUGIN_TYPE)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${plugin} RUNTIME_DEPENDENCY_SET ptalvik_dlls
          LIBRARY DESTINATION ${type} COMPONENT windows)
endforeach()
install(RUNTIME_DEPENDENCY_SET ptalvik_dlls DESTINATION . COMPONENT windows
        DIRECTORIES ${runtime_dir} ${pthread_dir}
        PRE_INCLUDE_REGEXES "^lib.*\\.dll$"
        PRE_EXCLUDE_REGEXES ".*")
# CPACK_STRIP_FILES strips the programs; the DLLs come as their builds left
# them (libstdc++ alone is 23 MB with its symbols).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll IN LISTS dlls)
      execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${dll} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()" COMPONENT windows)

install(FILES /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf DESTINATION fonts
        COMPONENT windows)
# The teacher's guide, which the windows' Help opens from beside them.
install(DIRECTORY ${PTALVIK_GUIDE_SOURCE}/ DESTINATION guide COMPONENT windows)
# The licences of what the packages hold, as Debian states them.
set(licences
  ${CMAKE_CURRENT_LIST_DIR}/../copyright PTalvik.txt
  /usr/share/doc/libqt6core6/copyright Qt.txt
  /usr/share/common-licenses/LGPL-3 LGPL-3.txt
  /usr/share/common-licenses/GPL-3 GPL-3.txt
  /usr/share/common-licenses/GPL-2 GPL-2.txt
  /usr/share/doc/gcc-mingw-w64-base/copyright GCC-runtime.txt
  /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64.txt
  /usr/share/doc/fonts-ipafont-gothic/copyright IPA-font.txt)
while(licences)
  list(POP_FRONT licences file name)
  install(FILES ${file} RENAME ${name} DESTINATION licences COMPONENT windows)
endwhile()

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME ptalvik)
set(CPACK_PACKAGE_VENDOR PTalvik)
set(CPACK_PACKAGE_FILE_NAME ptalvik-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY PTalvik)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY PTalvik)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};PTalvik;windows;/")
# The ZIP opens to one folder, ptalvik-1.0-win64\.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The installer's licence page: the GPL's text, as a reader expects it; the
# terms of what comes with PTalvik are in the licences folder it installs.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

# A 64-bit installer (NSIS's are 32-bit unless told): CPack writes this
# variable near the top of the script, before anything is compressed.
# The installer keeps its folder under Software\<vendor>\<key>; CPack's
# uninstaller removes the key last and would leave the vendor's, empty: it
# goes once the uninstaller has done. (Single quotes and a doubled
# backslash: CPack writes the text into its configuration file, which
# CMake reads once more, without escaping it.)
#
# The GPL asks for no acceptance to run the program: the licence page is
# passed with Next.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!define MUI_LICENSEPAGE_BUTTON '$(^NextBtn)'
!define MUI_LICENSEPAGE_TEXT_BOTTOM 'PTalvik is free software under the GNU General Public License, version 3 or later: you need not accept it to use the program. What comes with it keeps its own terms, in the licences folder.'
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'
FunctionEnd")
set(CPACK_NSIS_PACKAGE_NAME PTalvik)
set(CPACK_NSIS_DISPLAY_NAME "PTalvik ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PTALVIK_WINDOWS_DIR}/ptalvik.ico)
set(CPACK_NSIS_MUI_UNIICON ${PTALVIK_WINDOWS_DIR}/ptalvik.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ptalvik.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start menu entries, for the programs at the folder's top: the
# demonstration, the session dialog through its launcher, the results window.
set(CPACK_PACKAGE_EXECUTABLES ptalvik PTalvik ptalvik-session "PTalvik Session")
if(TARGET ptalvik-results)
  list(APPEND CPACK_PACKAGE_EXECUTABLES ptalvik-results "PTalvik Results")
endif()
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The installer is named -setup (Generators.cmake); cpack refuses a build
# that is not for packaging (Refuse.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/Generators.cmake)
