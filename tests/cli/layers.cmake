# A lower layer cannot even see the headers of the layers above it.
function(ember_layer_refuses library header)
  set(roots "")
  foreach(lib ${library} ${ARGN})
    list(APPEND roots -I${CMAKE_BINARY_DIR}/include-roots/embertrays_${lib})
  endforeach()
  string(MAKE_C_IDENTIFIER "${header}" id)
  add_test(NAME layer_${library}_refuses_${id}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${roots} -x c++ -include ${header} /dev/null)
  set_tests_properties(layer_${library}_refuses_${id} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${header}: No such file")
endfunction()

ember_layer_refuses(platform_base platform/Engine.h)
ember_layer_refuses(platform core/EventManager.h platform_base)
ember_layer_refuses(platform game/board/StageManager.h platform_base)
ember_layer_refuses(levels platform/Engine.h platform_base)
ember_layer_refuses(levels game/board/StageManager.h platform_base)
ember_layer_refuses(core services/HV_Data.h platform platform_base)
ember_layer_refuses(services game/progression/UserData.h core platform platform_base)
ember_layer_refuses(game scenes/GameplayScene.h levels services core platform platform_base)
