# What the Linux program installs, laid out as a desktop expects and where Debian keeps a
# package's files: the program, its desktop entry, AppStream metadata and icons, the copyright,
# the changelog and the manual page.
include(GNUInstallDirs)
install(TARGETS code-extractor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Debian's own packages go without the compiler's version notes (.comment), which its strip
# removes and ours leaves; the installed program goes without them too, stripped or not.
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/code-extractor\"
  COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/${CODE_EXTRACTOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
code_extractor_versioned_file(
  ${PROJECT_SOURCE_DIR}/packaging/linux/${CODE_EXTRACTOR_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/${CODE_EXTRACTOR_APP_ID}.metainfo.xml)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CODE_EXTRACTOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/app/icon/png/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CODE_EXTRACTOR_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/app/icon/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${CODE_EXTRACTOR_APP_ID}.svg)

# The copyright, the changelog and the manual page where Debian keeps them; the last two
# compressed as Debian compresses them, at the best ratio and without a file name or time
# that would make each build's file differ.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
# The copyright file carries the third-party notices as its header's comment, a field's
# continuation lines as Debian's copyright format writes them.
set(copyright_source ${PROJECT_SOURCE_DIR}/packaging/linux/copyright)
set(notices_source ${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright_source}
                                                                ${notices_source})
file(READ ${copyright_source} copyright)
# Past the notices' byte order mark; lines end in LF, without trailing blanks; an empty line is
# a lone full stop.
file(READ ${notices_source} notices OFFSET 3)
string(REGEX REPLACE "[ \t\r]*\n" "\n" notices "${notices}")
string(STRIP "${notices}" notices)
string(REPLACE "\n" "\n " notices "${notices}")
foreach(pass 1 2)
  string(REPLACE "\n \n" "\n .\n" notices "${notices}")
endforeach()
set(comment "Comment:\n ${notices}")
string(FIND "${copyright}" "\n\n" header_end)
string(SUBSTRING "${copyright}" 0 ${header_end} header)
string(SUBSTRING "${copyright}" ${header_end} -1 rest)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/copyright "${header}\n${comment}${rest}")
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/code-extractor)
find_program(GZIP gzip REQUIRED)
set(compressed_docs)
foreach(source changelog code-extractor.1)
  set(versioned ${CMAKE_BINARY_DIR}/packaging/${source})
  code_extractor_versioned_file(${PROJECT_SOURCE_DIR}/packaging/linux/${source} ${versioned})
  set(output ${versioned}.gz)
  add_custom_command(OUTPUT ${output} COMMAND ${GZIP} -9n < ${versioned} > ${output}
                     DEPENDS ${versioned} VERBATIM)
  list(APPEND compressed_docs ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/code-extractor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/code-extractor.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
