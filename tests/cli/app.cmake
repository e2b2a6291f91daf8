# The game binary's own command line.
add_test(NAME app_headless_frames COMMAND $<TARGET_FILE:embertrays> --headless --frames 120
         --data-dir ${CMAKE_CURRENT_BINARY_DIR}/app-data)
add_test(NAME app_help COMMAND $<TARGET_FILE:embertrays> --help)
set_tests_properties(app_help PROPERTIES PASS_REGULAR_EXPRESSION "--frames.*--show")
add_test(NAME app_unknown_scene COMMAND $<TARGET_FILE:embertrays> --headless --frames 1 --scene nowhere)
set_tests_properties(app_unknown_scene PROPERTIES WILL_FAIL TRUE)
set_tests_properties(app_headless_frames app_unknown_scene PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
