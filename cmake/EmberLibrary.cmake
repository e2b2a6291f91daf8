# Gives <target> an include root that holds only the given src folders.
function(ember_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# One static library per layer. A library compiles against its own include root, which links in
# only its own folders; it sees another library's headers only by linking that library, so an
# include the wrong way fails to compile instead of happening to link.
#
#   ember_library(<name> FOLDERS <src folder>... [EXCLUDE <src folder>...] [SKIP <src file>...]
#                 [LINKS <name>...])
function(ember_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;SKIP;LINKS")
  set(sources "")
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${folder}/")
  endforeach()
  list(TRANSFORM arg_SKIP PREPEND ${PROJECT_SOURCE_DIR}/src/)
  list(REMOVE_ITEM sources ${arg_SKIP})
  add_library(embertrays_${name} STATIC ${sources})
  ember_include_root(embertrays_${name} PUBLIC ${arg_FOLDERS})
  list(TRANSFORM arg_LINKS PREPEND embertrays_ OUTPUT_VARIABLE deps)
  target_link_libraries(embertrays_${name} PUBLIC ${deps})
endfunction()

# One test executable per test folder, linked with the library of the same name.
function(ember_test_folder name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE embertrays_${name} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(tests_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(tests_${name} PRIVATE EMBER_ASSET_DIR="${EMBER_ASSET_DIR}")
  gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
