# The two C libraries the Tarnway stand-in tw.dll is built on, which Debian does not
# package for mingw-w64: SQLite (the host database) and libsodium (the password hash,
# Argon2id). Their upstream sources are fetched once per build tree, pinned and
# checked (scripts/fetch-windows-sources), and built here as static libraries under
# the names the POSIX build finds Debian's under, so that the stand-in's CMakeLists
# serves both systems. Compiled once per build tree; nothing of ours includes their
# headers but the stand-in.
enable_language(C)
set(third_party ${CMAKE_BINARY_DIR}/third_party)
if(NOT EXISTS ${third_party}/sqlite3/.unpacked OR NOT EXISTS ${third_party}/libsodium/.unpacked)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-windows-sources ${third_party}
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "The sources of SQLite and libsodium could not be fetched (${fetched})")
  endif()
endif()

# SQLite: the amalgamation, without loadable extensions (the host database loads none).
add_library(eovrn_sqlite3 STATIC ${third_party}/sqlite3/sqlite3.c)
target_include_directories(eovrn_sqlite3 SYSTEM PUBLIC ${third_party}/sqlite3)
target_compile_definitions(eovrn_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS eovrn_sqlite3)

# libsodium: every source, as its own MSVC project builds it (static, no exports), with
# the version header that project ships. No CPU-specific variants: they need
# configure's checks, and the portable code computes the same hashes.
set(sodium ${third_party}/libsodium/src/libsodium)
configure_file(${third_party}/libsodium/builds/msvc/version.h
               ${sodium}/include/sodium/version.h COPYONLY)
file(GLOB_RECURSE sodium_sources ${sodium}/*.c)
add_library(eovrn_sodium STATIC ${sodium_sources})
target_include_directories(eovrn_sodium SYSTEM PUBLIC ${sodium}/include)
target_include_directories(eovrn_sodium PRIVATE ${sodium}/include/sodium)
target_compile_definitions(eovrn_sodium PUBLIC SODIUM_STATIC PRIVATE NATIVE_LITTLE_ENDIAN
                                                                     _WIN32_WINNT=0x0601)
# The system's random numbers (RtlGenRandom).
target_link_libraries(eovrn_sodium PUBLIC advapi32)
add_library(PkgConfig::SODIUM ALIAS eovrn_sodium)

foreach(library eovrn_sqlite3 eovrn_sodium)
  set_target_properties(${library} PROPERTIES UNITY_BUILD OFF C_VISIBILITY_PRESET default)
  # Not held to our warnings (cmake/Warnings.cmake, which are C++'s besides).
  set_target_properties(${library} PROPERTIES COMPILE_OPTIONS "-w")
endforeach()
