# A cross build takes its Qt tools (moc, rcc, uic) from this machine, whose CMake files lie in its
# own multiarch folder, which dpkg names.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr CACHE PATH "Where this machine's Qt tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake CACHE PATH
    "Where the CMake files of this machine's Qt tools are")
