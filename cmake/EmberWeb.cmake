# The browser build: every library comes from build/web-deps (tools/web/build_deps.sh), built
# with emcc from Debian's sources; the header-only ones are copied there beside them.
set(EMBER_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where tools/web/build_deps.sh put the browser build's libraries")
list(APPEND CMAKE_FIND_ROOT_PATH "${EMBER_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${EMBER_WEB_DEPS}")
# Emscripten's own SDL2 package would pull its download-only port: ours are named directly.
foreach(pkg SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype fmt)
  set(${pkg}_DIR "${EMBER_WEB_DEPS}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 CONFIG REQUIRED)
# PNG is decoded by SDL2_image's stb backend, yet its package still asks for libpng by name.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)

# The static packages name their targets apart; the game links them by their usual names.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION "${EMBER_WEB_DEPS}/lib/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${EMBER_WEB_DEPS}/include")
foreach(lib nlohmann_json CLI11)
  add_library(${lib}::${lib} INTERFACE IMPORTED)
  set_target_properties(${lib}::${lib} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${EMBER_WEB_DEPS}/include")
endforeach()

# What this Emscripten's libc++ lacks of C++20, lent from what it has.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web-include")
add_compile_options(-Wno-deprecated-experimental-coroutine
  "SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web-include/ember_web_compat.h")

# DejaVu covers the symbols and Latin, Greek and Cyrillic letters Comfortaa lacks; the larger
# faces for Chinese, Japanese, Korean and emoji would triple the page, so there they show a box.
set(EMBER_WEB_FALLBACK_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
set(EMBER_FALLBACK_FONTS "${EMBER_WEB_FALLBACK_FONT}" CACHE STRING "" FORCE)

# Threads carry the service senders and the remote configuration's fetch, as on the desktop.
add_compile_options(-pthread)
add_link_options(-pthread)
