# Read by CPack first, before it makes any package (cmake/reproducible.cmake puts it there).
# Archives take their entries' times, and the .deb its members' times, from SOURCE_DATE_EPOCH;
# where the environment does not give it, it is the time of the last commit, or outside a git
# checkout the day of the first release (2026-12-13 00:00 UTC), so that a package made twice from
# the same sources is the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source_date 1797120000)
  find_program(CODE_EXTRACTOR_GIT git)
  if(CODE_EXTRACTOR_GIT)
    execute_process(
      COMMAND ${CODE_EXTRACTOR_GIT} -c safe.directory=${CODE_EXTRACTOR_SOURCE_DIR}
              -C ${CODE_EXTRACTOR_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
      RESULT_VARIABLE git_failed)
    if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
      set(source_date ${commit_time})
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${source_date})
endif()
