# The release game starts and plays under a 256 MiB address-space limit, headless and in a
# window. A sanitizer build reserves far more than that for its shadow memory, so these run the
# release binary that ./ember test builds first.
set(ember_release_game ${CMAKE_SOURCE_DIR}/build/release/bin/embertrays)
set(ember_limited sh -c "ulimit -v 262144 && exec \"$@\"" limited)
add_test(NAME app_headless_under_256_mib
         COMMAND ${ember_limited} ${ember_release_game} --headless --frames 600
                 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/limited-headless)
set_tests_properties(app_headless_under_256_mib PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# Under a quarter of that the screenshot path still starts, plays and writes its picture, and a
# level file of 190 MiB is refused unread by the level tools instead of aborting them.
add_test(NAME app_screenshot_under_64_mib
         COMMAND sh -c "ulimit -v 65536 && exec \"$@\"" limited ${ember_release_game}
                 --screenshot ${CMAKE_CURRENT_BINARY_DIR}/limited-64.png
                 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/limited-64)
set_tests_properties(app_screenshot_under_64_mib PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
                     PASS_REGULAR_EXPRESSION "wrote .*limited-64.png")
add_test(NAME levels_huge_file_under_256_mib
         COMMAND sh -c "truncate -s 190M \"$1\" && ulimit -v 262144 && \"$2\" validate \"$1\"; echo \"exit $?\""
                 huge ${CMAKE_CURRENT_BINARY_DIR}/huge_level.json
                 ${CMAKE_SOURCE_DIR}/build/release/bin/embertrays-levels)
set_tests_properties(levels_huge_file_under_256_mib PROPERTIES
                     PASS_REGULAR_EXPRESSION "huge_level.json: is too large.*exit 1")
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME app_window_under_256_mib
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
                   ${ember_limited} ${ember_release_game} --frames 300
                   --data-dir ${CMAKE_CURRENT_BINARY_DIR}/limited-window)
  set_tests_properties(app_window_under_256_mib PROPERTIES
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
endif()
