# The 32-bit programs as a host runs them: orvani.exe loads the 32-bit eovrnasi.dll,
# tw.dll and the stand-ins registered for COM, under wine32 (Debian's i386 wine; where
# the kernel refuses 32-bit code it runs under qemu-user, which scripts/install-deps
# registers). Real sessions against a real host database: `orvani demo` end to end,
# and every export under each of its names called once with the stack pointer watched
# (cmake/Wine32ExportCalls.cmake). The unit tests run on the 64-bit build
# (cmake/WindowsTests.cmake); under emulation they would cost CI more than it has.

# Debian's i386 wine keeps its loader out of PATH.
find_program(EOVRN_WINE32 NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)

enable_testing()
eovrn_wine_prefix_fixture(wine32_prefix ${EOVRN_WINE32})

# Its output is that of the POSIX build but for the time stamps and the separators of
# the paths orvani writes.
add_test(NAME orvani32_demo COMMAND ${EOVRN_WINE32} ${CMAKE_BINARY_DIR}/bin/orvani.exe demo)
add_test(NAME orvani32_exports
         COMMAND ${CMAKE_COMMAND} -DWINE=${EOVRN_WINE32} -DORVANI=${CMAKE_BINARY_DIR}/bin/orvani.exe
                 -DCATALOGUE=${PROJECT_SOURCE_DIR}/src/entry/ExportCatalogue.h
                 -DSUITE=${CMAKE_BINARY_DIR}/exports-suite -P
                 ${PROJECT_SOURCE_DIR}/cmake/Wine32ExportCalls.cmake)
# The watch itself tells the wrong callees from the right one.
add_executable(stack_watch_check ${PROJECT_SOURCE_DIR}/tests/windows32/StackWatchCheck.cpp)
target_link_libraries(stack_watch_check PRIVATE eovrn_platform)
add_test(NAME stack_watch_check COMMAND ${EOVRN_WINE32} ${CMAKE_BINARY_DIR}/bin/stack_watch_check.exe)
set(wine32_tests orvani32_demo orvani32_exports stack_watch_check)
set_tests_properties(${wine32_tests} PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED wine32_prefix
                     LABELS wine32 FAIL_REGULAR_EXPRESSION
                     "Failed to start|cannot open|exports no|left the stack|orvani: ")
# A 32-bit prefix of the build's own, on wine's null display driver; no offers to
# install .NET or a browser engine, and none of wine's own messages in the output.
set_tests_properties(
  ${wine32_tests} wine32_prefix wine32_prefix_stop PROPERTIES ENVIRONMENT
  "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEARCH=win32;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;EOVRN_UI=script")
