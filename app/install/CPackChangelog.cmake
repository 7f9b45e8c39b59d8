# Before CPack packs: the changelog in the staging tree names this package's maintainer.
set(VERSION ${CPACK_PACKAGE_VERSION})
set(MAINTAINER ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(OUTPUT ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/blattkunde/changelog)
include(${CMAKE_CURRENT_LIST_DIR}/WriteChangelog.cmake)
