# Adds every immediate child folder of ROOT that has a CMakeLists.txt, in name order. VELMORA_ONLY, a
# regular expression, limits a working build to the folders it matches (tests/engine/core, engine/...).
function(velmora_add_subdirectories root)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${root}"
       "${CMAKE_CURRENT_SOURCE_DIR}/${root}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(VELMORA_ONLY AND NOT "${root}/${child}" MATCHES "${VELMORA_ONLY}")
      continue()
    endif()
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${root}/${child}/CMakeLists.txt")
      add_subdirectory("${root}/${child}")
    endif()
  endforeach()
endfunction()

# -Wrestrict is off: g++ 12 reports false overlaps inside std::string concatenation at -O2.
set(VELMORA_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-restrict)

# velmora_library(NAME SOURCES ... DEPENDS ...): one engine or game folder as one static library.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
endfunction()

# velmora_test(NAME SOURCES ... DEPENDS ...): one test executable registered with CTest.
function(velmora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} velmora_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# velmora_game_library(NAME DEPENDS game_x ...): one game folder (its sources and sub-folders) as one static
# library on the engine. A folder may include only the game folders it depends on, directly or through
# them: velmora_check_game_floors() turns that into a build step that fails on any other include.
function(velmora_game_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  velmora_library(${name} SOURCES ${sources} DEPENDS ${ARG_DEPENDS} ${VELMORA_ENGINE_LIBRARIES}
                  PRIVATE nlohmann_json::nlohmann_json)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set_property(GLOBAL APPEND PROPERTY VELMORA_GAME_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY VELMORA_GAME_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY VELMORA_GAME_DEPENDS_${name} ${ARG_DEPENDS})
endfunction()

# Every game library's own folder and the folders below it, by closing over DEPENDS; a cycle is refused.
function(velmora_game_closure name out)
  set(done)
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo lib)
    if(lib IN_LIST done)
      continue()
    endif()
    list(APPEND done ${lib})
    get_property(deps GLOBAL PROPERTY VELMORA_GAME_DEPENDS_${lib})
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${done} PARENT_SCOPE)
endfunction()

function(velmora_check_game_floors)
  get_property(libraries GLOBAL PROPERTY VELMORA_GAME_LIBRARIES)
  foreach(lib IN LISTS libraries)
    velmora_game_closure(${lib} below)
    list(REMOVE_ITEM below ${lib})
    set(allowed)
    foreach(dep IN LISTS below)
      velmora_game_closure(${dep} above)
      if(lib IN_LIST above)
        message(FATAL_ERROR "game libraries ${lib} and ${dep} depend on each other")
      endif()
      get_property(folder GLOBAL PROPERTY VELMORA_GAME_FOLDER_${dep})
      list(APPEND allowed ${folder})
    endforeach()
    list(JOIN allowed "," allowed)
    get_property(folder GLOBAL PROPERTY VELMORA_GAME_FOLDER_${lib})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/game/${folder}/*.h"
         "${PROJECT_SOURCE_DIR}/game/${folder}/*.cpp")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${lib}.floors")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${folder}" "-DALLOWED=${allowed}" "-DROOT=${PROJECT_SOURCE_DIR}"
              -P "${PROJECT_SOURCE_DIR}/cmake/CheckGameFloors.cmake"
      COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
      DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckGameFloors.cmake"
      COMMENT "Checking the includes of game/${folder}" VERBATIM)
    add_custom_target(${lib}_floors DEPENDS "${stamp}")
    add_dependencies(${lib} ${lib}_floors)
  endforeach()
endfunction()
