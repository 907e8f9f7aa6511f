# In-page tests run in the system's browsers: each test program is a page, which the runner opens
# from disk in headless Chromium and in headless Firefox ESR, one ctest entry each
# (<program>_chromium, <program>_firefox). The runner's packages come from tests/web/package.json
# (npm ci, which ./test runs).
find_program(NODE node REQUIRED)
set(CODE_EXTRACTOR_BROWSERS chromium firefox)

function(code_extractor_browser_tests target)
  code_extractor_web_page(${target})
  foreach(browser ${CODE_EXTRACTOR_BROWSERS})
    add_test(NAME ${target}_${browser}
             COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tests/web/run_in_browser.mjs --browser ${browser}
                     --page $<TARGET_FILE_DIR:${target}>/${target}.html)
    set_tests_properties(${target}_${browser} PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
