# Runs the bot over a data folder that holds a player's profile and analytics, and fails when
# any file in the folder was written. Usage: cmake -DGAME=... -DDIR=... -P autoplay_profile.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(env ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
execute_process(COMMAND ${env} ${GAME} --headless --frames 30 --data-dir ${DIR}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the player's run failed: ${code}")
endif()

function(snapshot out)
  file(GLOB files ${DIR}/*)
  set(text "")
  foreach(f ${files})
    file(SHA256 ${f} hash)
    string(APPEND text "${f} ${hash}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

snapshot(before)
if(NOT before MATCHES "analytics.jsonl")
  message(FATAL_ERROR "the player's run wrote no analytics:\n${before}")
endif()
execute_process(COMMAND ${env} ${GAME} --autoplay --headless --levels 2 --level 2 --data-dir ${DIR}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the bot failed (${code}):\n${out}")
endif()
snapshot(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the bot wrote into the player's data folder:\nbefore\n${before}after\n${after}")
endif()
