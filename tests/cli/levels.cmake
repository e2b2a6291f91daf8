# Every shipped level passes the level tools: the record rules, then a plan without boosters.
file(GLOB ember_level_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/data/levels/*.json)
foreach(level ${ember_level_files})
  get_filename_component(name ${level} NAME_WE)
  add_test(NAME levels.validate.${name} COMMAND $<TARGET_FILE:embertrays-levels> validate ${level})
  add_test(NAME levels.solve.${name} COMMAND $<TARGET_FILE:embertrays-levels> solve ${level})
endforeach()

# Broken levels fail with the rule and place named.
set(ember_cli_data ${CMAKE_CURRENT_LIST_DIR}/data)
add_test(NAME levels.validate_broken
  COMMAND $<TARGET_FILE:embertrays-levels> validate ${ember_cli_data}/broken_level.json)
set_tests_properties(levels.validate_broken PROPERTIES WILL_FAIL TRUE)
add_test(NAME levels.validate_broken_message
  COMMAND $<TARGET_FILE:embertrays-levels> validate ${ember_cli_data}/broken_level.json)
set_tests_properties(levels.validate_broken_message PROPERTIES
  PASS_REGULAR_EXPRESSION "broken_level.json: tray 1, row 0, slot 1: id 9 is not in ItemSet")
# Numbers the game cannot place or count are rejected with the file, tray and field named.
function(ember_rejected_level name message)
  add_test(NAME levels.validate_${name}
    COMMAND $<TARGET_FILE:embertrays-levels> validate ${ember_cli_data}/${name}_level.json)
  set_tests_properties(levels.validate_${name} PROPERTIES WILL_FAIL TRUE)
  add_test(NAME levels.validate_${name}_message
    COMMAND $<TARGET_FILE:embertrays-levels> validate ${ember_cli_data}/${name}_level.json)
  set_tests_properties(levels.validate_${name}_message PROPERTIES
    PASS_REGULAR_EXPRESSION "${name}_level.json: ${message}")
endfunction()
ember_rejected_level(far_tray "tray 1: WorldPosition.x is 1e\\+38, outside -10..10")
ember_rejected_level(crowded "TrayData lists 2000. the game holds at most 16")
add_test(NAME levels.solve_unwinnable
  COMMAND $<TARGET_FILE:embertrays-levels> solve ${ember_cli_data}/unwinnable_level.json)
set_tests_properties(levels.solve_unwinnable PROPERTIES WILL_FAIL TRUE)
add_test(NAME levels.solve_unwinnable_message
  COMMAND $<TARGET_FILE:embertrays-levels> solve ${ember_cli_data}/unwinnable_level.json)
set_tests_properties(levels.solve_unwinnable_message PROPERTIES
  PASS_REGULAR_EXPRESSION "unwinnable_level.json: unwinnable \\([0-9]+ states searched\\)")
# A countdown of 3.4 s a move plus 30 s is too short: it must leave 4 s.
add_test(NAME levels.solve_hurried
  COMMAND $<TARGET_FILE:embertrays-levels> solve ${ember_cli_data}/hurried_level.json)
set_tests_properties(levels.solve_hurried PROPERTIES WILL_FAIL TRUE)
add_test(NAME levels.solve_hurried_message
  COMMAND $<TARGET_FILE:embertrays-levels> solve ${ember_cli_data}/hurried_level.json)
set_tests_properties(levels.solve_hurried_message PROPERTIES PASS_REGULAR_EXPRESSION
  "hurried_level.json: countdown 47 s is under 4 s a move plus 30 s \\(50 s\\)")

# A recipe asking for more kinds than look apart says so, instead of calling its boards too hard.
add_test(NAME levels.generate_many_kinds
  COMMAND $<TARGET_FILE:embertrays-levels> generate ${ember_cli_data}/many_kinds_design.json
          --out ${CMAKE_CURRENT_BINARY_DIR}/many_kinds)
set_tests_properties(levels.generate_many_kinds PROPERTIES WILL_FAIL TRUE)
add_test(NAME levels.generate_many_kinds_message
  COMMAND $<TARGET_FILE:embertrays-levels> generate ${ember_cli_data}/many_kinds_design.json
          --out ${CMAKE_CURRENT_BINARY_DIR}/many_kinds)
set_tests_properties(levels.generate_many_kinds_message PROPERTIES
  PASS_REGULAR_EXPRESSION "many_kinds: the item table has no 13 kinds that look apart")

# The first level drawn through the software renderer with no display: a PNG of the window's
# size showing real art.
set(ember_level_png ${CMAKE_CURRENT_BINARY_DIR}/level_intro_01.png)
add_test(NAME levels.render_clean COMMAND ${CMAKE_COMMAND} -E rm -f ${ember_level_png})
add_test(NAME levels.render_write
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:embertrays-levels> render
          ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_01.json ${ember_level_png})
add_test(NAME levels.render_check COMMAND $<TARGET_FILE:screenshot_check> ${ember_level_png} 540 960)
set_tests_properties(levels.render_clean PROPERTIES FIXTURES_SETUP level_render_clean)
# A valid level draws without an error line.
set_tests_properties(levels.render_write PROPERTIES
  FIXTURES_REQUIRED level_render_clean FIXTURES_SETUP level_render
  FAIL_REGULAR_EXPRESSION "\\[error\\]")
set_tests_properties(levels.render_check PROPERTIES FIXTURES_REQUIRED level_render)

# A board is titled by its place in the lists, here the second, as the game would title it.
add_test(NAME levels.render_title
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:embertrays-levels> render
          ${CMAKE_SOURCE_DIR}/assets/data/levels/ta_50.json ${CMAKE_CURRENT_BINARY_DIR}/ta_50.png)
set_tests_properties(levels.render_title PROPERTIES
  PASS_REGULAR_EXPRESSION "ta_50.json: level 50 of allStages, wrote")

# The report names the plan, the difficulty and the fairness of each level; lint reads a list.
add_test(NAME levels.report
  COMMAND $<TARGET_FILE:embertrays-levels> report --games 2
          ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_01.json
          ${CMAKE_SOURCE_DIR}/assets/data/levels/lv_10.json)
set_tests_properties(levels.report PROPERTIES PASS_REGULAR_EXPRESSION
  "lv_10.json: [0-9]+ drags, 7 merges.*difficulty [0-9.]+: branching.*fairness: 10 hidden skewers")
# A list names levels inside its own folder, so the intro levels are copied beside theirs.
set(intro_list_dir ${CMAKE_CURRENT_BINARY_DIR}/intro_list)
file(COPY ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_01.json
          ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_02.json
          ${CMAKE_SOURCE_DIR}/assets/data/levels/intro_03.json
     DESTINATION ${intro_list_dir})
file(WRITE ${intro_list_dir}/intro_list.json
  "{\"allStages\": [\"intro_01.json\", \"intro_02.json\"],\n"
  " \"allStages2\": [\"intro_01.json\", \"intro_02.json\", \"intro_03.json\"]}\n")
add_test(NAME levels.lint_intro
  COMMAND $<TARGET_FILE:embertrays-levels> lint allStages2 --container ${intro_list_dir}/intro_list.json)
set_tests_properties(levels.lint_intro PROPERTIES PASS_REGULAR_EXPRESSION "allStages2: 3 levels, 0 flagged")
# A row of three alike, in front from the start or coming forward later, is flagged.
file(COPY ${ember_cli_data}/alike_level.json DESTINATION ${intro_list_dir})
file(WRITE ${intro_list_dir}/alike_list.json
  "{\"allStages\": [\"intro_01.json\", \"alike_level.json\"], \"allStages2\": []}\n")
add_test(NAME levels.lint_alike
  COMMAND $<TARGET_FILE:embertrays-levels> lint allStages --container ${intro_list_dir}/alike_list.json)
set_tests_properties(levels.lint_alike PROPERTIES PASS_REGULAR_EXPRESSION
  "alike_level.json: tray 0, row 0: three of id 5 in one row wait for a lift to merge\n +alike_level.json: tray 1, row 1: three of id 7 in one row wait for a lift to merge\n.*allStages: 2 levels, 1 flagged")

# The shipped lists pass lint: every level proven winnable, fair to the visible-info player
# within its countdown, and on the curve. The release tools run it (./ember test builds them
# first): that player is far too slow under the sanitizers.
set(ember_release_levels ${CMAKE_SOURCE_DIR}/build/release/bin/embertrays-levels)
foreach(list allStages allStages2)
  add_test(NAME levels.lint_${list}
    COMMAND ${ember_release_levels} lint ${list}
            --container ${CMAKE_SOURCE_DIR}/assets/data/StageContainerSO.json)
  # Lint keeps a thread a core busy. Asking ctest for two processors would only hold it back:
  # ctest fills each slot that frees with a one-processor test, and lint started last.
  set_tests_properties(levels.lint_${list} PROPERTIES TIMEOUT 3000 COST 100)
endforeach()

# Fairness games kept under --cache are read back as they were played.
add_test(NAME levels.fair_cache
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:embertrays-levels>
          -DDIR=${CMAKE_CURRENT_BINARY_DIR}/fair_cache
          -DLEVEL=${CMAKE_SOURCE_DIR}/assets/data/levels/intro_02.json
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/fair_cache.cmake)
