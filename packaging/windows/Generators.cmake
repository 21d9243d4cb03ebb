# Read by cpack once for each generator.
include(${CMAKE_CURRENT_LIST_DIR}/../Refuse.cmake)
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()
