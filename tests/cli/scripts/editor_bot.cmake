# The bot builds a level in the editor from nothing and saves it; the level tools then accept
# the file on their own.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${GAME} --edit ${DIR}/bot_level.json --autoplay --headless
                        --data-dir ${DIR}/data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the editor bot failed (${code}):\n${err}")
endif()
if(NOT out MATCHES "plan in [0-9]+ moves")
  message(FATAL_ERROR "the editor bot saw no plan")
endif()
foreach(command validate solve)
  execute_process(COMMAND ${TOOLS} ${command} ${DIR}/bot_level.json
                  RESULT_VARIABLE code OUTPUT_VARIABLE out)
  message("${out}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "embertrays-levels ${command} refused the editor's level")
  endif()
endforeach()
