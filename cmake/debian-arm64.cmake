# Cross-compiling for Debian's arm64: 64-bit ARM, little-endian (a Raspberry Pi 4 and later, an arm64 laptop).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(blattkunde_triplet aarch64-linux-gnu)
set(blattkunde_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)
