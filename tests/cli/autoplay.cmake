# The bot plays through the popups: all forty levels of the default list, the first ten of the
# other, through the pointer, and wins them all.
# The list follows the remote switch "stage_ta" as the data folder's stand-in server gives it.
set(autoplay_default ${CMAKE_CURRENT_BINARY_DIR}/autoplay-default)
set(autoplay_ta ${CMAKE_CURRENT_BINARY_DIR}/autoplay-stage-ta)
file(WRITE ${autoplay_default}/remote_config.json "{\"stage_ta\": false}\n")
file(WRITE ${autoplay_ta}/remote_config.json "{\"stage_ta\": true}\n")
# The forty levels are played in five runs, each on a fresh profile from its first level, so they
# share out the cores instead of one of them holding up the end of the suite. Later levels take
# longer, so later runs hold fewer.
set(autoplay_forty "")
foreach(range 1-14 15-22 23-29 30-35 36-40)
  string(REPLACE "-" "_to_" name ${range})
  add_test(NAME autoplay_levels_${name} COMMAND $<TARGET_FILE:embertrays> --autoplay --headless
           --levels ${range} --data-dir ${autoplay_default})
  list(APPEND autoplay_forty autoplay_levels_${name})
endforeach()
add_test(NAME autoplay_first_ten_levels_stage_ta COMMAND $<TARGET_FILE:embertrays> --autoplay
         --headless --levels 1-10 --data-dir ${autoplay_ta})
set_tests_properties(${autoplay_forty} autoplay_first_ten_levels_stage_ta PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                     FAIL_REGULAR_EXPRESSION "level [0-9]+ lost"
                     TIMEOUT 600)

# Home after the fifth level, the bot dresses the cook in another hat and saves a new avatar and
# name through the profile before it presses Play.
add_test(NAME autoplay_home_tour COMMAND $<TARGET_FILE:embertrays> --autoplay --headless
         --levels 1-6 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/autoplay-tour)
set_tests_properties(autoplay_home_tour PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300
                     PASS_REGULAR_EXPRESSION
                     "pressed Outfit.*pressed an owned hat.*pressed Close.*pressed Profile.*pressed another avatar.*typed the name.*pressed Save.*the profile saved and closed.*pressed Play.*level 6 won")

# The bot never writes into the player's data folder: not the profile, not the analytics.
add_test(NAME autoplay_leaves_the_player_data_alone
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:embertrays>
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/autoplay-profile
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/autoplay_profile.cmake)
set_tests_properties(autoplay_leaves_the_player_data_alone PROPERTIES TIMEOUT 300)

# A level the game skips (here a broken file between two good ones) fails the run, so CI sees it.
set(autoplay_skip ${CMAKE_CURRENT_BINARY_DIR}/autoplay-skip-assets)
file(MAKE_DIRECTORY ${autoplay_skip}/data)
foreach(folder sprites skeletons)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${autoplay_skip}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/data/RemoteConfig ${autoplay_skip}/data/RemoteConfig
     SYMBOLIC)
file(COPY ${CMAKE_SOURCE_DIR}/assets/data/ItemDataSO.json
     ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_01.json
     ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_02.json
     ${CMAKE_CURRENT_LIST_DIR}/data/broken_level.json DESTINATION ${autoplay_skip}/data)
file(WRITE ${autoplay_skip}/data/StageContainerSO.json
     "{\"allStages\": [\"intro_01.json\", \"broken_level.json\", \"intro_02.json\"],\n"
     " \"allStages2\": [\"intro_01.json\", \"broken_level.json\", \"intro_02.json\"]}\n")
foreach(check fails reports)
  add_test(NAME autoplay_skipped_level_${check}
           COMMAND $<TARGET_FILE:embertrays> --autoplay --headless --levels 1-3
                   --assets ${autoplay_skip}
                   --data-dir ${CMAKE_CURRENT_BINARY_DIR}/autoplay-skip-${check})
  set_tests_properties(autoplay_skipped_level_${check} PROPERTIES
                       ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endforeach()
set_tests_properties(autoplay_skipped_level_fails PROPERTIES WILL_FAIL TRUE)
set_tests_properties(autoplay_skipped_level_reports PROPERTIES
                     PASS_REGULAR_EXPRESSION "level 1 won.*level 2 skipped.*level 3 won")

# At home after five levels the bot opens the gallery, turns a page and closes it again.
add_test(NAME autoplay_looks_through_the_gallery COMMAND $<TARGET_FILE:embertrays> --autoplay
         --headless --levels 1-6 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/autoplay-gallery)
set_tests_properties(autoplay_looks_through_the_gallery PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                     PASS_REGULAR_EXPRESSION "pressed Gallery.*gallery: turned to pages 3 and 4.*pressed Close.*level 6 won"
                     FAIL_REGULAR_EXPRESSION "level [0-9]+ lost"
                     TIMEOUT 300)

# The bot plays thousands of frames under the sanitizers. ctest starts the costliest tests first
# (COST, about their seconds on a loaded machine), so a fresh checkout, which has no timings of
# its own yet, does not end waiting for one of them started last.
set_tests_properties(${autoplay_forty} PROPERTIES COST 40)
set_tests_properties(autoplay_first_ten_levels_stage_ta PROPERTIES COST 15)
set_tests_properties(autoplay_home_tour autoplay_leaves_the_player_data_alone
                     autoplay_skipped_level_fails autoplay_skipped_level_reports
                     autoplay_looks_through_the_gallery PROPERTIES COST 10)

# A sitting a day on one kept profile, a fortnight of --clock days: every daily gift claimed in
# turn, then the calendar's end.
add_test(NAME autoplay_daily_gifts_over_a_fortnight
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:embertrays>
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/autoplay-fortnight
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/daily_fortnight.cmake)
# Fifteen sittings one after another on one profile: the longest test of all.
set_tests_properties(autoplay_daily_gifts_over_a_fortnight PROPERTIES TIMEOUT 600 COST 150)

# The bot keeps its profile only in a folder of its own.
set(bot_folders ${CMAKE_CURRENT_BINARY_DIR}/bot-profile-cases)
file(MAKE_DIRECTORY ${bot_folders}/player ${bot_folders}/other)
file(WRITE ${bot_folders}/other/notes.txt "not a profile\n")
file(WRITE ${bot_folders}/file "not a folder\n")
foreach(case "player;player's own data folder" "other;holds other files and no profile" "file;is not a folder")
  list(GET case 0 folder)
  list(GET case 1 says)
  add_test(NAME autoplay_bot_profile_refuses_${folder}
           COMMAND $<TARGET_FILE:embertrays> --autoplay --headless --data-dir ${bot_folders}/player
                   --bot-profile ${bot_folders}/${folder})
  set_tests_properties(autoplay_bot_profile_refuses_${folder} PROPERTIES
                       ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                       PASS_REGULAR_EXPRESSION "${says}; refused" TIMEOUT 60)
endforeach()

# A measurement stops the bot after so many frames: a run cut short with nothing lost passes.
add_test(NAME autoplay_cut_short_by_frames COMMAND $<TARGET_FILE:embertrays> --autoplay --headless
         --levels 40-40 --scene gameplay --frames 120
         --data-dir ${CMAKE_CURRENT_BINARY_DIR}/autoplay-cut-short)
set_tests_properties(autoplay_cut_short_by_frames PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                     PASS_REGULAR_EXPRESSION "level 40 move 1:")

# In the level editor the bot builds a three-tray level by pointer, sees its plan, saves it, and
# the level tools accept the file.
add_test(NAME autoplay_editor_builds_a_level
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:embertrays>
                 -DTOOLS=$<TARGET_FILE:embertrays-levels>
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}/autoplay-editor
                 -P ${CMAKE_CURRENT_LIST_DIR}/scripts/editor_bot.cmake)
set_tests_properties(autoplay_editor_builds_a_level PROPERTIES
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
