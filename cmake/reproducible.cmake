# The same sources make the same bytes, at any path and any time: the programs carry no time of
# the build, and every package's entries carry the time of the sources (cpack_source_date.cmake).

# The linker writes no time into the Windows program's header; its checksum then follows from
# the contents alone. The program is stripped when it is linked (-s), so CPack does not strip it a
# second time, which would write the time of the packaging into it.
if(CODE_EXTRACTOR_BINDING STREQUAL "win32")
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# The toolkit's resource compiler writes each file's modification time into the program unless
# it writes its first format, which has none; a checkout's files carry the time of the checkout.
set(CODE_EXTRACTOR_RCC_OPTIONS --format-version 1)

# code_extractor_cpack_source_date(): called after include(CPack). CPack reads SOURCE_DATE_EPOCH
# before it reads the project's own CPack file (CPACK_PROJECT_CONFIG_FILE), so the default is
# set at the top of the configuration CPack reads first.
function(code_extractor_cpack_source_date)
  file(READ ${CPACK_OUTPUT_CONFIG_FILE} generated)
  file(WRITE ${CPACK_OUTPUT_CONFIG_FILE}
       "set(CODE_EXTRACTOR_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")\n"
       "include(\"${PROJECT_SOURCE_DIR}/cmake/cpack_source_date.cmake\")\n${generated}")
endfunction()
