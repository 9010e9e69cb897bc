# Helpers that keep every folder's list short: a folder's sources are the .cpp
# files in it, so adding a file needs no edit of a build list.

# eovrn_folder_sources(VAR DIR): the .cpp files of DIR (not recursive).
function(eovrn_folder_sources var dir)
  file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# eovrn_add_tests(NAME DIR LIBS...): one GoogleTest program from the .cpp files of
# DIR, linked to LIBS, its tests registered with CTest one by one.
function(eovrn_add_tests name dir)
  eovrn_folder_sources(sources ${dir})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Tests that check the sources themselves (the resource names) read them from here.
  target_compile_definitions(${name} PRIVATE EOVRN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Test code is not what ships: unoptimised, it compiles in half the time of the release
  # levels (GoogleTest's macros are most of the build). The library under test keeps the
  # configuration's optimisation.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O0>)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "EOVRN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()
