# The unit tests of the Windows build: GoogleTest from Debian's source package, built
# with the cross compiler, and the test programs ctest runs under wine: the platform
# layer's and the Tarnway stand-in's (tw.dll on SQLite and libsodium for Windows).

# Debian's wine64 keeps its loader out of PATH.
find_program(EOVRN_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)

# GoogleTest is not held to our warnings.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
get_directory_property(our_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${our_options}")

enable_testing()
set(tests ${PROJECT_SOURCE_DIR}/tests)
eovrn_folder_sources(platform_test_sources ${tests}/platform)
# What only the POSIX back end does: drive folders and case lookups of the path
# mapping, ELF version sections, the stand-in export module, the provider behind
# MessageBoxA, locales made with localedef, the profile functions, which Windows
# has itself, and the full disk, which a child process with a file-size limit gives.
foreach(posix_only PathTest ModuleTest VersionResourceTest MessageBoxTest TimeTextTest
                   ProfileTest FullDiskTest)
  list(REMOVE_ITEM platform_test_sources ${tests}/platform/${posix_only}.cpp)
endforeach()
# eovrn_add_windows_tests(NAME SOURCES LIBS...): one GoogleTest program, run by ctest
# under wine as one test (a wine process per test case would cost more than the
# cases), in the build's wine prefix.
set(windows_tests)
function(eovrn_add_windows_tests name sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${tests})
  target_compile_definitions(${name} PRIVATE EOVRN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE -O0)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${EOVRN_WINE})
  add_test(NAME ${name} COMMAND ${name})
  set(windows_tests ${windows_tests} ${name} PARENT_SCOPE)
endfunction()

eovrn_add_windows_tests(platform_tests "${platform_test_sources}" eovrn_platform)
# The host database and the password hash on Windows's SQLite and libsodium.
eovrn_folder_sources(tarnway_test_sources ${tests}/tarnway)
eovrn_add_windows_tests(tarnway_tests "${tarnway_test_sources}" tw SQLite::SQLite3
                        PkgConfig::SODIUM)

# Windows open on wine's null display driver: the machines have no X display.
add_test(NAME wine_prefix COMMAND ${CMAKE_COMMAND} -DWINE=${EOVRN_WINE} -P
                                  ${PROJECT_SOURCE_DIR}/cmake/HeadlessWinePrefix.cmake)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(${windows_tests} PROPERTIES FIXTURES_REQUIRED wine_prefix)
# A wine prefix of the build's own; no offers to install .NET or a browser engine, and
# none of wine's own messages in the test output.
set_tests_properties(
  ${windows_tests} wine_prefix PROPERTIES ENVIRONMENT
  "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;EOVRN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
