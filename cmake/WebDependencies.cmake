# The browser build's libraries: scripts/build-web builds them from Debian's source packages into
# one prefix. They get the same target names the desktop build finds through pkg-config and CMake
# packages, so the rest of the build does not care which it is.
set(MAPLEWICK_WEB_PREFIX "" CACHE PATH "Prefix holding the WebAssembly builds of the libraries")
if(NOT EXISTS "${MAPLEWICK_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in '${MAPLEWICK_WEB_PREFIX}': build with scripts/build-web")
endif()
# The page has no font configuration of its own: it packs the font the building machine's
# fontconfig picks for the game's family, under /fonts where the game looks in a browser. Its
# letters cover every language the game ships (a test checks that on the desktop).
find_program(MAPLEWICK_FC_MATCH fc-match REQUIRED)
execute_process(COMMAND ${MAPLEWICK_FC_MATCH} -f "%{file}" "DejaVu Sans:style=Book" OUTPUT_VARIABLE MAPLEWICK_WEB_FONT
  RESULT_VARIABLE _fc_result)
if(NOT _fc_result EQUAL 0 OR NOT EXISTS "${MAPLEWICK_WEB_FONT}")
  message(FATAL_ERROR "No font for the page: fc-match found none for DejaVu Sans (install fonts-dejavu-core)")
endif()
get_filename_component(_font_name "${MAPLEWICK_WEB_FONT}" NAME)
set(MAPLEWICK_WEB_EH "-fwasm-exceptions" CACHE STRING "How C++ exceptions are compiled, as for the libraries")
set(_inc "${MAPLEWICK_WEB_PREFIX}/include")
set(_lib "${MAPLEWICK_WEB_PREFIX}/lib")

function(maplewick_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LINK;DEFINE" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
  target_link_libraries(${name} INTERFACE ${ARG_LINK})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINE})
endfunction()

# SDL2_mixer is linked with the rest so that audio code builds here as it does on the desktop.
maplewick_web_library(PkgConfig::SDL2 INCLUDE "${_inc}" "${_inc}/SDL2"
  LINK "${_lib}/libSDL2_ttf.a" "${_lib}/libSDL2_image.a" "${_lib}/libSDL2_mixer.a" "${_lib}/libfreetype.a"
       "${_lib}/libSDL2.a")
maplewick_web_library(PkgConfig::BOX2D INCLUDE "${_inc}" "${_inc}/box2d" LINK "${_lib}/libbox2d.a")
maplewick_web_library(PkgConfig::POLYCLIPPING INCLUDE "${_inc}/polyclipping" LINK "${_lib}/libpolyclipping.a")
maplewick_web_library(glm::glm INCLUDE "${_inc}")
maplewick_web_library(nlohmann_json::nlohmann_json INCLUDE "${_inc}")
maplewick_web_library(fmt::fmt INCLUDE "${_inc}" DEFINE FMT_HEADER_ONLY=1)

# Headers the compiler's own library lacks (web/include says why).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# clang (here) warns of private fields kept for later use, which GCC (the desktop build) does not.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unused-private-field)

# The game throws and catches C++ exceptions (bad level files, failed windows), so they must be
# caught in the browser too; Emscripten only aborts on them by default. scripts/build-web says how.
add_compile_options(${MAPLEWICK_WEB_EH})
add_link_options(${MAPLEWICK_WEB_EH})

# The page: content and the font are packed into maplewick.data at the paths the game reads on
# the desktop; saves live in IndexedDB (IDBFS, mounted by the page before the game starts).
function(maplewick_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME maplewick SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sMAX_WEBGL_VERSION=2
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "--js-library=${CMAKE_SOURCE_DIR}/web/saves-library.js"
    "--js-library=${CMAKE_SOURCE_DIR}/web/sound-library.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
    "--preload-file=${MAPLEWICK_WEB_FONT}@/fonts/${_font_name}"
    "--exclude-file=*.md")
  # The packed files are read at link time, so a changed level or page library relinks the page.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${content} ${CMAKE_SOURCE_DIR}/web/saves-library.js
    ${CMAKE_SOURCE_DIR}/web/sound-library.js)
endfunction()
