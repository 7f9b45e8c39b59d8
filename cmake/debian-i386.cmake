# Cross-compiling for Debian's i386: 32-bit x86, little-endian.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(blattkunde_triplet i686-linux-gnu)
set(blattkunde_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)
