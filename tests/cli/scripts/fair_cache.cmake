# Reports a level three times through a fairness cache: the second report must read back what
# the first one kept, word for word, and a third must show figures planted in the kept file.
# Usage: cmake -DTOOL=... -DDIR=... -DLEVEL=... -P fair_cache.cmake
file(REMOVE_RECURSE ${DIR})
function(report out)
  execute_process(COMMAND ${TOOL} --cache ${DIR} report --games 3 ${LEVEL}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the report failed (${code}):\n${text}${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

report(first)
file(GLOB kept ${DIR}/*.txt)
list(LENGTH kept count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the cache keeps ${count} files, not one for the level")
endif()
report(second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the cached report differs:\n${first}\n---\n${second}")
endif()
file(WRITE ${kept} "7 0 5 4 0 3 4 11 12 13 20\n")
report(planted)
if(NOT planted MATCHES "fairness: 7 hidden skewers; won 3 of 5 in time \\(60 %\\), 4 cleared, 95 % within 20 drags")
  message(FATAL_ERROR "the report did not read the cache:\n${planted}")
endif()
