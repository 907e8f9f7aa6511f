# Writes the page: the template with the program's script and its wasm (compressed, as base64)
# put in their places, so that the one file holds the whole program, and the program's icon in its
# head, where the browser finds it before any script runs (and asks a server for no
# /favicon.ico), and the notices of the runtime code the page carries, as a comment.
# With MARKUP, the window's markup (app/write_page_markup.cpp) too: its title, its style rules
# and its elements, which the browser shows before the program runs and takes them over.
#   cmake -DTEMPLATE=page.html -DSCRIPT=program.js -DWASM=program.wasm -DICONS=app/icon/png
#         -DNOTICES=THIRD-PARTY-NOTICES.txt -DPAGE=program.html [-DMARKUP=page_markup]
#         -P web_page.cmake
file(READ "${TEMPLATE}" page)
file(READ "${SCRIPT}" script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\", which would end the page's script early")
endif()
# The wasm gzip-compressed (half the bytes, which the browser reads before its first frame) and
# without the file's name and time in the header, so that one wasm gives one page.
execute_process(COMMAND gzip -9 -n -c "${WASM}" OUTPUT_FILE "${PAGE}.wasm.gz"
                RESULT_VARIABLE failed)
if(NOT failed)
  execute_process(COMMAND base64 -w0 "${PAGE}.wasm.gz" OUTPUT_VARIABLE wasm
                  RESULT_VARIABLE failed)
endif()
file(REMOVE "${PAGE}.wasm.gz")
if(failed)
  message(FATAL_ERROR "${WASM} could not be compressed and read")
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
set(title "")
set(rules "")
set(window "")
if(MARKUP)
  file(READ "${MARKUP}.title" title)
  file(READ "${MARKUP}.css" rules)
  file(READ "${MARKUP}.html" window)
endif()
if(NOT title STREQUAL "")
  string(REPLACE "<title>code-extractor</title>" "<title>${title}</title>" page "${page}")
endif()
string(REPLACE "/*CODE_EXTRACTOR_WINDOW_STYLE*/\n" "${rules}\n" page "${page}")
string(REPLACE "<!--CODE_EXTRACTOR_WINDOW-->\n" "${window}\n" page "${page}")
# The notices file's sections are headed by a rule, a number and a name; the page carries the one
# for the web page's runtime, which runs to the end of the file.
file(READ "${NOTICES}" notices)
string(REPLACE "\r\n" "\n" notices "${notices}")
string(FIND "${notices}" "Emscripten runtime" start)
string(FIND "${notices}" "--" dashes)
if(start EQUAL -1 OR NOT dashes EQUAL -1)
  message(FATAL_ERROR "${NOTICES} has no Emscripten section, or holds \"--\", which would end the comment")
endif()
string(SUBSTRING "${notices}" ${start} -1 notices)
string(STRIP "${notices}" notices)
string(REPLACE "<!--CODE_EXTRACTOR_NOTICES-->" "<!--\nThird-party notices; all of them in THIRD-PARTY-NOTICES.txt beside the page in its zip.\n\n${notices}\n-->" page "${page}")
string(REPLACE "/*CODE_EXTRACTOR_WASM*/" "${wasm}" page "${page}")
# The program's factory, which the start calls after the first frame, written as an expression
# in parentheses is compiled by the browser as it reads the page, before that frame, as if called
# at once; without them it is only looked over then and compiled when called.
set(opening "return (\nfunction(")
set(closing "\n}\n);\n})();")
string(FIND "${script}" "${opening}" opening_at)
string(FIND "${script}" "${opening}" opening_last REVERSE)
string(FIND "${script}" "${closing}" closing_at)
string(FIND "${script}" "${closing}" closing_last REVERSE)
if(opening_at EQUAL -1 OR closing_at EQUAL -1 OR NOT opening_at EQUAL opening_last
   OR NOT closing_at EQUAL closing_last OR closing_at LESS opening_at)
  message(FATAL_ERROR "${SCRIPT} does not wrap the program's factory in parentheses as expected")
endif()
string(REPLACE "${opening}" "return function(" script "${script}")
string(REPLACE "${closing}" "\n};\n})();" script "${script}")
string(REPLACE "/*CODE_EXTRACTOR_PROGRAM*/" "${script}" page "${page}")
file(WRITE "${PAGE}" "${page}")
