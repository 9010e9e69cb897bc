# The unit tests of the Windows build: GoogleTest from Debian's source package, built
# with the cross compiler, and the platform layer's tests, which ctest runs under wine.
# The other test programs need the stand-ins (SQLite, libsodium), which Debian does not
# package for Windows.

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
add_executable(platform_tests ${platform_test_sources})
target_link_libraries(platform_tests PRIVATE eovrn_platform GTest::gtest GTest::gmock
                                             GTest::gtest_main)
target_include_directories(platform_tests PRIVATE ${tests})
target_compile_definitions(platform_tests PRIVATE EOVRN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_target_properties(platform_tests PROPERTIES CROSSCOMPILING_EMULATOR ${EOVRN_WINE})
add_test(NAME platform_tests COMMAND platform_tests)
# Windows open on wine's null display driver: the machines have no X display.
add_test(NAME wine_prefix COMMAND ${CMAKE_COMMAND} -DWINE=${EOVRN_WINE} -P
                                  ${PROJECT_SOURCE_DIR}/cmake/HeadlessWinePrefix.cmake)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix)
set_tests_properties(platform_tests PROPERTIES FIXTURES_REQUIRED wine_prefix)
# A wine prefix of the build's own; no offers to install .NET or a browser engine, and
# none of wine's own messages in the test output.
set_tests_properties(
  platform_tests wine_prefix PROPERTIES ENVIRONMENT
  "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")
