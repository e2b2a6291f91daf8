# Runs that only look (a screenshot, a popup shown by path) charge the profile nothing; a real
# run closed mid-level costs one heart at the next start, once, and the home screen says so.
# Usage: cmake -DGAME=... -DDIR=... -P unfinished_level.cmake
file(REMOVE_RECURSE ${DIR})
set(env ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
function(play what)
  execute_process(COMMAND ${env} ${GAME} --data-dir ${DIR}/data ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what}: the game failed (${code}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

play("the lose popup shown" --show Popup/Lose --screenshot ${DIR}/lose.png --after 1)
play("a level pictured" --scene gameplay --screenshot ${DIR}/level.png --after 1)
play("a first real run, left in its level" --headless --frames 600)
if(out MATCHES "left unfinished")
  message(FATAL_ERROR "a run that only looked charged a heart:\n${out}")
endif()
play("the home screen pictured" --scene home --screenshot ${DIR}/home.png --after 1)
play("the next real start" --headless --frames 30 --scene home)
if(NOT out MATCHES "level 1 was left unfinished: 1 heart used")
  message(FATAL_ERROR "the level left unfinished cost no heart:\n${out}")
endif()
play("the start after" --headless --frames 30 --scene home)
if(out MATCHES "left unfinished")
  message(FATAL_ERROR "the heart was charged twice:\n${out}")
endif()
