# The Windows build, a cross build with mingw-w64: the DLL the host loads
# (eovrnasi.dll, its exports named by a module-definition file, its version resource
# made by the resource compiler) on the platform layer's Win32 back end, the Tarnway
# stand-in tw.dll on SQLite and libsodium built from their sources
# (cmake/WindowsThirdParty.cmake), and with EOVRN_WINDOWS_TESTS the unit tests that
# run under wine (cmake/WindowsTests.cmake). The benchmarks are not built: Google
# Benchmark is not packaged for Windows.

option(EOVRN_WINDOWS_TESTS
       "The tests of the Windows build, under wine: the unit tests on 64-bit, real sessions on 32-bit"
       OFF)
enable_language(RC)

# Static C and C++ run-time libraries: beside the DLL a host installation needs only
# its own modules.
add_link_options(-static)
# GetProcAddress hands out FARPROC, which callers convert to the function's own type,
# as Windows has it. GCC 12 for mingw-w64 reports overlapping copies inside
# std::string that cannot happen (GCC bug 105329).
add_compile_options(-Wno-cast-function-type -Wno-restrict)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# JSON for Modern C++ is headers only: Debian's copy serves, without the rest of the
# build machine's /usr/include.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/json/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                              ${CMAKE_BINARY_DIR}/json)
# CLI11, which orvani reads its command line with, likewise.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11)
file(CREATE_LINK /usr/include/CLI ${CMAKE_BINARY_DIR}/cli11/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/cli11)

# The host's request library tw.dll: the Tarnway stand-in, from the sources libtw.so
# is built from, on SQLite and libsodium built from their upstream sources.
include(cmake/WindowsThirdParty.cmake)

add_subdirectory(src/platform)
add_subdirectory(standins)
add_subdirectory(src)

# The DLL: no "lib" in its name, its exports from the catalogue, its version resource.
include(cmake/WindowsExports.cmake)
eovrn_write_module_definition(${PROJECT_SOURCE_DIR}/src/entry/ExportCatalogue.h eovrnasi.dll
                              ${CMAKE_BINARY_DIR}/eovrnasi.def)
target_sources(eovrnasi PRIVATE ${CMAKE_BINARY_DIR}/eovrnasi.def
                                ${PROJECT_SOURCE_DIR}/src/entry/eovrnasi.rc)
target_link_libraries(eovrnasi PRIVATE eovrn_version)
set_target_properties(eovrnasi PROPERTIES PREFIX "")

# The host simulator orvani.exe, which loads eovrnasi.dll as the host does.
add_subdirectory(tools/orvani)

# eovrn_wine_prefix_fixture(NAME WINE): the fixture NAME that makes the build's headless
# wine prefix before the tests that require it and stops its processes after them.
function(eovrn_wine_prefix_fixture name wine)
  set(script ${PROJECT_SOURCE_DIR}/cmake/HeadlessWinePrefix.cmake)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DWINE=${wine} -P ${script})
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name})
  add_test(NAME ${name}_stop COMMAND ${CMAKE_COMMAND} -DWINE=${wine} -DSTOP=ON -P ${script})
  set_tests_properties(${name}_stop PROPERTIES FIXTURES_CLEANUP ${name})
endfunction()

if(EOVRN_WINDOWS_TESTS AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  include(cmake/WindowsTests.cmake)
elseif(EOVRN_WINDOWS_TESTS)
  include(cmake/Windows32Tests.cmake)
endif()
