# The hardening Debian builds its own packages with, on the Linux program's optimised builds:
# checked variants of the C library's string and memory functions (which need optimisation),
# stack protectors, format strings that cannot be misread, and relocations made read-only
# before the program runs. The compiler makes position-independent executables by default.
# Debug builds (the sanitizer build among them) and the cross-built Windows program stay as
# they are.
if(NOT CMAKE_CROSSCOMPILING)
  set(hardened_configs "$<CONFIG:Release,RelWithDebInfo>")
  add_compile_definitions("$<${hardened_configs}:_FORTIFY_SOURCE=2>")
  add_compile_options(
    "$<${hardened_configs}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
  add_link_options("$<${hardened_configs}:LINKER:-z,relro;LINKER:-z,now>")
  unset(hardened_configs)
endif()
