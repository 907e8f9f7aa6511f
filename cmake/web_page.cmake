# Writes the page: the template with the program's script and its wasm (as base64) put in their
# places, so that the one file holds the whole program, and the program's icon in its head, where
# the browser finds it before any script runs (and asks a server for no /favicon.ico).
#   cmake -DTEMPLATE=page.html -DSCRIPT=program.js -DWASM=program.wasm -DICONS=app/icon/png
#         -DPAGE=program.html -P web_page.cmake
file(READ "${TEMPLATE}" page)
file(READ "${SCRIPT}" script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\", which would end the page's script early")
endif()
execute_process(COMMAND base64 -w0 "${WASM}" OUTPUT_VARIABLE wasm RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${WASM} could not be read")
endif()
set(icons "")
foreach(size 16 32)
  execute_process(COMMAND base64 -w0 "${ICONS}/${size}.png" OUTPUT_VARIABLE png
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ICONS}/${size}.png could not be read")
  endif()
  string(APPEND icons "<link rel=\"icon\" type=\"image/png\" sizes=\"${size}x${size}\" "
                      "href=\"data:image/png;base64,${png}\">\n")
endforeach()
string(REPLACE "<!--CODE_EXTRACTOR_ICONS-->\n" "${icons}" page "${page}")
string(REPLACE "/*CODE_EXTRACTOR_WASM*/" "${wasm}" page "${page}")
string(REPLACE "/*CODE_EXTRACTOR_PROGRAM*/" "${script}" page "${page}")
file(WRITE "${PAGE}" "${page}")
