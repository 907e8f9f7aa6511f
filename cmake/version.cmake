# The product's version comes from project() alone. The window's title shows its major and minor
# numbers; the packages, read-mes, AppStream release, manual page and changelog the whole of it;
# the Windows version record, whose format needs four numbers, the whole of it and a zero.
set(CODE_EXTRACTOR_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CODE_EXTRACTOR_TITLE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
configure_file(${PROJECT_SOURCE_DIR}/app/version.h.in ${CMAKE_BINARY_DIR}/generated/app/version.h
               @ONLY)

# code_extractor_versioned_file(<source> <output> [CRLF]): a copy of the text file with
# @CODE_EXTRACTOR_VERSION@ replaced by the version. CMake reads the lines without their ends and
# writes LF, or with CRLF given, CRLF (the read-mes that Notepad shows).
function(code_extractor_versioned_file source output)
  if(ARGN STREQUAL "CRLF")
    configure_file(${source} ${output} @ONLY NEWLINE_STYLE CRLF)
  else()
    configure_file(${source} ${output} @ONLY NEWLINE_STYLE LF)
  endif()
endfunction()
