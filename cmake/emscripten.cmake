# The web build: Debian's Emscripten (package emscripten), with what its own toolchain file
# leaves out here.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's script tools run on Node.js and need Debian's acorn module, which a `node` other than
# Debian's own (one from another source on PATH) finds only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Smallest code, compiled and linked: emcc optimises the wasm and its script only at link time.
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-Oz")
