# Writes the page: the template with the program's script (wasm inside) put in its place.
#   cmake -DTEMPLATE=page.html -DSCRIPT=program.js -DPAGE=program.html -P web_page.cmake
file(READ "${TEMPLATE}" page)
file(READ "${SCRIPT}" script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\", which would end the page's script early")
endif()
string(REPLACE "/*CODE_EXTRACTOR_PROGRAM*/" "${script}" page "${page}")
file(WRITE "${PAGE}" "${page}")
