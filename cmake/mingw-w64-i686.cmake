# Cross-build for 32-bit Windows (x86) with mingw-w64: the program for every Windows from XP SP3
# on, 32-bit and 64-bit.
set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
# Windows XP is 5.1.
set(MINGW_MINOR_SUBSYSTEM_VERSION 1)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
