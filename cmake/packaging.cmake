# What `cmake --install` puts where, and the packages `--target package` makes of it: on Windows
# a zip with the program, its read-me and the third-party notices; for the web a zip with the page and its read-me; on
# Linux a .deb and a .tar.gz with the program, its desktop entry, icons, AppStream metadata,
# manual page, copyright and changelog.
set(CODE_EXTRACTOR_APP_ID example.vanto.CodeExtractor)
set(CODE_EXTRACTOR_PACKAGE_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})

set(CPACK_PACKAGE_NAME code-extractor)
set(CPACK_PACKAGE_VERSION ${CODE_EXTRACTOR_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_CONTACT "Orvane <orvane@bbs.vanto.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hint texts for Vellumire, ready to copy")
# Wrapped as the .deb shows it: no line longer than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "One small window with nine buttons. A click puts a hint text into the box
at the top, where it can be selected and copied: value types and values to
look for in the game, skill values, a note on an item, the forum's address,
its chat group and the author's QQ number.")
set(CPACK_STRIP_FILES ON)

if(CODE_EXTRACTOR_BINDING STREQUAL "web")
  # The page is the whole program: the zip holds it and its read-me.
  install(FILES ${CMAKE_BINARY_DIR}/code-extractor.html DESTINATION .)
  code_extractor_versioned_file(${PROJECT_SOURCE_DIR}/packaging/web/README.txt
                                ${CMAKE_BINARY_DIR}/packaging/README.txt CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt
                ${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME code-extractor-${CODE_EXTRACTOR_PACKAGE_VERSION}-web)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES OFF)
elseif(CODE_EXTRACTOR_BINDING STREQUAL "win32")
  install(TARGETS code-extractor RUNTIME DESTINATION .)
  code_extractor_versioned_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
                                ${CMAKE_BINARY_DIR}/packaging/README.txt CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt
                ${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME
      code-extractor-${CODE_EXTRACTOR_PACKAGE_VERSION}-windows-${CODE_EXTRACTOR_WINDOWS_ARCH})
  # "Extract all" makes the folder already; no second one inside it.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES OFF)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/install_linux.cmake)
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGE_FILE_NAME code-extractor-${CODE_EXTRACTOR_PACKAGE_VERSION}-linux-x86_64)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://bbs.vanto.example/)
  # The libraries' packages from what the program links; the toolkit's exact version it was
  # built against, as Debian names it, for the Wayland side reaches into the toolkit's platform
  # interface (runtime/qt/wayland_states.cpp), which holds only within one version; the CJK font
  # its texts need; the toolkit's translations and Wayland platform, which it uses where they are.
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-abi (= ${Qt6_VERSION}), fonts-wqy-microhei | fonts-noto-cjk")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
endif()

include(CPack)
code_extractor_cpack_source_date()
