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
set(VELMORA_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VELMORA_WARNINGS -Wno-restrict)
endif()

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
