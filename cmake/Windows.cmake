# The Windows build, a cross build with mingw-w64: the DLL the host loads
# (eovrnasi.dll, its exports named by a module-definition file, its version resource
# made by the resource compiler) on the platform layer's Win32 back end, and with
# EOVRN_WINDOWS_TESTS the unit tests that need no stand-in, run under wine.
#
# The stand-ins, orvani and the benchmarks are not built: they need SQLite,
# libsodium, CLI11 and Google Benchmark for Windows, which Debian does not package.

option(EOVRN_WINDOWS_TESTS "Build the unit tests of the Windows build (run under wine)" OFF)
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

# The host's request library tw.dll comes with the host installation; the DLL links
# its import library, made from the functions its header declares.
set(tw_include ${PROJECT_SOURCE_DIR}/standins/tarnway/include)
file(STRINGS ${tw_include}/tw.h tw_declarations REGEX "^TW_API ")
set(tw_def "LIBRARY \"tw.dll\"\nEXPORTS\n")
foreach(declaration ${tw_declarations})
  if(declaration MATCHES "[ *](Tw[A-Za-z0-9_]+)\\(")
    string(APPEND tw_def "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/tw.def.new "${tw_def}")
configure_file(${CMAKE_BINARY_DIR}/tw.def.new ${CMAKE_BINARY_DIR}/tw.def COPYONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/libtw.dll.a
                   COMMAND ${CMAKE_DLLTOOL} -d tw.def -l libtw.dll.a -D tw.dll
                   DEPENDS ${CMAKE_BINARY_DIR}/tw.def WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_custom_target(tw_import DEPENDS ${CMAKE_BINARY_DIR}/libtw.dll.a)
add_library(tw INTERFACE)
add_dependencies(tw tw_import)
target_include_directories(tw INTERFACE ${tw_include})
target_link_libraries(tw INTERFACE ${CMAKE_BINARY_DIR}/libtw.dll.a)

add_subdirectory(src/platform)
add_subdirectory(src)

# The DLL: no "lib" in its name, its exports from the catalogue, its version resource.
include(cmake/WindowsExports.cmake)
eovrn_write_module_definition(${PROJECT_SOURCE_DIR}/src/entry/ExportCatalogue.h eovrnasi.dll
                              ${CMAKE_BINARY_DIR}/eovrnasi.def)
target_sources(eovrnasi PRIVATE ${CMAKE_BINARY_DIR}/eovrnasi.def
                                ${PROJECT_SOURCE_DIR}/src/entry/eovrnasi.rc)
target_link_libraries(eovrnasi PRIVATE eovrn_version)
set_target_properties(eovrnasi PROPERTIES PREFIX "")

if(EOVRN_WINDOWS_TESTS)
  include(cmake/WindowsTests.cmake)
endif()
