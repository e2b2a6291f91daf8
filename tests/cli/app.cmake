# The game binary's own command line.
add_test(NAME app_headless_frames COMMAND $<TARGET_FILE:embertrays> --headless --frames 120
         --data-dir ${CMAKE_CURRENT_BINARY_DIR}/app-data)
add_test(NAME app_help COMMAND $<TARGET_FILE:embertrays> --help)
set_tests_properties(app_help PROPERTIES PASS_REGULAR_EXPRESSION "--frames.*--show.*--offline.*--clock")
add_test(NAME app_unknown_scene COMMAND $<TARGET_FILE:embertrays> --headless --frames 1 --scene nowhere
         --data-dir ${CMAKE_CURRENT_BINARY_DIR}/app-unknown-data)
set_tests_properties(app_unknown_scene PROPERTIES WILL_FAIL TRUE)
set_tests_properties(app_headless_frames app_unknown_scene PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# Hostile starts: a second copy, an unreachable folder, folders in the place of data files, no
# display, a file-size limit, options out of range, quit signals, a bot that cannot claim its
# gift or that might write in the data folder. Each says what went wrong and ends cleanly.
foreach(case second_copy unreachable_folder json_directories no_display file_size_limit
             bad_options quit_signals bot_daily_unclaimable bot_writes_nothing)
  add_test(NAME app_hostile_${case}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/scripts/hostile_start.sh
                   $<TARGET_FILE:embertrays> ${CMAKE_SOURCE_DIR}/assets
                   ${CMAKE_CURRENT_BINARY_DIR}/hostile-${case} ${case})
endforeach()

# Screenshots and popups shown by path leave the profile as it was; a real run closed mid-level
# costs its heart once, at the next start.
add_test(NAME app_level_left_unfinished
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:embertrays>
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/level-left-unfinished
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/unfinished_level.cmake)
set_tests_properties(app_level_left_unfinished PROPERTIES TIMEOUT 300)
