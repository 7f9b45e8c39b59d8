# A cross build takes its Qt tools (moc, rcc, uic) from this machine, whose CMake files lie in its
# own multiarch folder. This machine's compiler names it: Debian's GCC is built knowing it, and
# CMake, which asks the target's compiler alone, does not.
execute_process(COMMAND gcc -print-multiarch
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT build_multiarch)
    message(FATAL_ERROR "gcc -print-multiarch names no multiarch folder for this machine")
endif()
set(QT_HOST_PATH /usr CACHE PATH "Where this machine's Qt tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake CACHE PATH
    "Where the CMake files of this machine's Qt tools are")
