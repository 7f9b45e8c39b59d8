# What the toolchain files of Debian's other Linux architectures share (each names its GNU triplet
# in blattkunde_triplet and its qemu-user program in blattkunde_qemu): Debian's cross compiler,
# the Qt and libraries of that architecture from their multiarch folders, and the suites run
# under qemu-user, which finds the architecture's own loader and libraries in / as a machine of
# that kind would.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${blattkunde_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${blattkunde_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${blattkunde_triplet})
set(PKG_CONFIG_EXECUTABLE ${blattkunde_triplet}-pkg-config CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${blattkunde_qemu} -L /)
include(${CMAKE_CURRENT_LIST_DIR}/QtHostTools.cmake)
