# The game pictures a scene through the software renderer with no display at all; the PNG must
# have the window's size and show real art.
add_executable(screenshot_check ${CMAKE_CURRENT_LIST_DIR}/screenshot_check.cpp)
target_link_libraries(screenshot_check PRIVATE embertrays_platform)

foreach(scene sprites widgets load home)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/screenshot_${scene}.png)
  add_test(NAME cli_screenshot_${scene}_clean COMMAND ${CMAKE_COMMAND} -E rm -f ${png})
  add_test(NAME cli_screenshot_${scene}_write
           COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                   SDL_AUDIODRIVER=dummy
                   $<TARGET_FILE:embertrays> --scene ${scene} --screenshot ${png} --after 1
                   --data-dir ${CMAKE_CURRENT_BINARY_DIR}/screenshot-${scene}-data)
  add_test(NAME cli_screenshot_${scene}_check COMMAND screenshot_check ${png} 540 960)
  set_tests_properties(cli_screenshot_${scene}_clean PROPERTIES FIXTURES_SETUP screenshot_${scene}_clean)
  set_tests_properties(cli_screenshot_${scene}_write PROPERTIES
                       FIXTURES_REQUIRED screenshot_${scene}_clean
                       FIXTURES_SETUP screenshot_${scene})
  set_tests_properties(cli_screenshot_${scene}_check PROPERTIES FIXTURES_REQUIRED screenshot_${scene})
endforeach()

# Every popup, and the offline view, opened by its resource path over the gameplay scene; each
# has a data folder of its own, since a profile is held by one run at a time.
foreach(path Popup/Win Popup/Lose Popup/AddTime Popup/ChangeLevel Popup/HeartRestore
             Popup/RewardCollect Popup/Chest Popup/Rating Popup/BoosterPurchase
             Popup/Booster3Effect Popup/Setting Popup/Quit UI/NoInternet Popup/Daily
             Popup/DailyReward Popup/DailyTask Popup/GalleryView Popup/Gallery
             Popup/OutfitPopup Popup/Profile Popup/Avatar Popup/Tutorial/MoveMerge
             Popup/Tutorial/Covered Popup/Tutorial/SkewerLock Popup/Tutorial/AdvertLid
             Popup/Tutorial/Customers)
  get_filename_component(popup ${path} NAME)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/show_${popup}.png)
  add_test(NAME cli_show_${popup}_clean COMMAND ${CMAKE_COMMAND} -E rm -f ${png})
  add_test(NAME cli_show_${popup}_write
           COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                   SDL_AUDIODRIVER=dummy
                   $<TARGET_FILE:embertrays> --show ${path} --screenshot ${png} --after 1
                   --data-dir ${CMAKE_CURRENT_BINARY_DIR}/show-data-${popup})
  add_test(NAME cli_show_${popup}_check COMMAND screenshot_check ${png} 540 960)
  set_tests_properties(cli_show_${popup}_clean PROPERTIES FIXTURES_SETUP show_${popup}_clean)
  set_tests_properties(cli_show_${popup}_write PROPERTIES
                       FIXTURES_REQUIRED show_${popup}_clean
                       FIXTURES_SETUP show_${popup}
                       FAIL_REGULAR_EXPRESSION "no resource at")
  set_tests_properties(cli_show_${popup}_check PROPERTIES FIXTURES_REQUIRED show_${popup})
endforeach()

# The same scene in a real window on a virtual display, clicked through the X server.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
  add_test(NAME cli_window_click
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   sh ${CMAKE_CURRENT_LIST_DIR}/window_click.sh $<TARGET_FILE:embertrays>)
  set_tests_properties(cli_window_click PROPERTIES TIMEOUT 60)
  add_test(NAME cli_window_flick
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   sh ${CMAKE_CURRENT_LIST_DIR}/window_flick.sh $<TARGET_FILE:embertrays>)
  set_tests_properties(cli_window_flick PROPERTIES TIMEOUT 240)
  # No window manager runs here: fullscreen is the window's own doing. Nothing else holds the
  # display between the two starts, so the server must not reset when the first game quits.
  add_test(NAME cli_window_bare_fullscreen
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24 -noreset"
                   sh ${CMAKE_CURRENT_LIST_DIR}/window_bare.sh $<TARGET_FILE:embertrays> 1280 1024)
  set_tests_properties(cli_window_bare_fullscreen PROPERTIES TIMEOUT 120 ENVIRONMENT
                       "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_system.supp")
endif()

# Where the window opens and fullscreen, under a real window manager.
find_program(OPENBOX openbox)
if(XVFB_RUN AND XDOTOOL AND OPENBOX)
  add_test(NAME cli_window_placement
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   sh ${CMAKE_CURRENT_LIST_DIR}/window_placement.sh $<TARGET_FILE:embertrays> 1280 1024)
  # The game quits for real here, and SDL's D-Bus connection is never closed by SDL itself.
  set_tests_properties(cli_window_placement PROPERTIES TIMEOUT 300 ENVIRONMENT
                       "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan_system.supp")
endif()
