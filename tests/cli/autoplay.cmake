# The bot plays the first ten levels of each level list through the pointer and wins them all.
# The list follows the remote switch "stage_ta" as the data folder's stand-in server gives it.
set(autoplay_default ${CMAKE_CURRENT_BINARY_DIR}/autoplay-default)
set(autoplay_ta ${CMAKE_CURRENT_BINARY_DIR}/autoplay-stage-ta)
file(WRITE ${autoplay_default}/remote_config.json "{\"stage_ta\": false}\n")
file(WRITE ${autoplay_ta}/remote_config.json "{\"stage_ta\": true}\n")
add_test(NAME autoplay_first_ten_levels COMMAND $<TARGET_FILE:embertrays> --autoplay --headless
         --levels 1-10 --data-dir ${autoplay_default})
add_test(NAME autoplay_first_ten_levels_stage_ta COMMAND $<TARGET_FILE:embertrays> --autoplay
         --headless --levels 1-10 --data-dir ${autoplay_ta})
set_tests_properties(autoplay_first_ten_levels autoplay_first_ten_levels_stage_ta PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                     FAIL_REGULAR_EXPRESSION "level [0-9]+ lost"
                     TIMEOUT 600)
