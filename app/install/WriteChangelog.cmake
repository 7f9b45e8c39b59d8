# Writes the package's changelog, compressed as Debian wants it: OUTPUT from changelog.in,
# naming VERSION and MAINTAINER. Run at build time (cmake -P) and again by CPack before it
# packs, so that the changelog always names the maintainer the package is built for.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${OUTPUT} @ONLY)
file(REMOVE ${OUTPUT}.gz)
execute_process(COMMAND gzip -9n ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip could not compress ${OUTPUT}")
endif()
