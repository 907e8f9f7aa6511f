# Cross-build for Windows with mingw-w64; programs built here run under Wine. 64-bit unless a
# toolchain file that includes this one names another target first (mingw-w64-i686.cmake).
if(NOT DEFINED MINGW_TRIPLE)
  set(MINGW_TRIPLE x86_64-w64-mingw32)
  set(CMAKE_SYSTEM_PROCESSOR x86_64)
  # The oldest Windows the program starts on, as the PE header says: XP x64 and Server 2003.
  set(MINGW_MINOR_SUBSYSTEM_VERSION 2)
  set(MINGW_ARCH_LINKER_FLAGS "-Wl,--high-entropy-va")
endif()
set(CMAKE_SYSTEM_NAME Windows)

# The win32 thread model: the programs use no threads, and the posix model's C++ library would
# bring in winpthread, which imports GetTickCount64 (Windows Vista and later).
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything from the compiler's runtime is linked in: the programs import system DLLs only.
# Windows 5.x (XP, Server 2003) refuses a program whose subsystem version is newer than its own;
# the terminal-server flag keeps a Remote Desktop session from patching the program's view of
# the system's folders and metrics. Address space layout randomisation (high-entropy on x64) and
# data execution prevention, as the linker does by default, named so they stay.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--major-subsystem-version,5 \
-Wl,--minor-subsystem-version,${MINGW_MINOR_SUBSYSTEM_VERSION} -Wl,--tsaware \
-Wl,--dynamicbase -Wl,--nxcompat ${MINGW_ARCH_LINKER_FLAGS}")
# Release programs ship without symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
