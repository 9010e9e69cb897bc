# The unit tests of the Windows build: GoogleTest from Debian's source package, built
# with the cross compiler, and every test program of tests/ that is not POSIX-only by
# nature, each run by ctest under wine64 as one test, in a wine prefix of the build's own
# where the stand-ins are registered for COM; and orvani.exe end to end (orvani_demo).
# scripts/test runs the label wine_ci, scripts/test-windows-full everything.

# Debian's wine64 keeps its loader out of PATH.
find_program(EOVRN_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)

# GoogleTest is not held to our warnings, and is compiled unoptimised like the test
# programs: at -O3 it took twice the CPU time. The tests use no GoogleMock.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
get_directory_property(our_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${our_options}")
target_compile_options(gtest PRIVATE -O0)
target_compile_options(gtest_main PRIVATE -O0)

enable_testing()
set(tests ${PROJECT_SOURCE_DIR}/tests)
eovrn_folder_sources(platform_test_sources ${tests}/platform)
# What only the POSIX back end does: drive folders and case lookups of the path
# mapping, ELF version sections, the stand-in export module, the provider behind
# MessageBoxA, locales made with localedef, the profile functions, which Windows
# has itself, the full disk, which a child process with a file-size limit gives, and the
# warning for a Windows network share, where the POSIX sharing locks do not reach.
foreach(posix_only PathTest ModuleTest VersionResourceTest MessageBoxTest TimeTextTest
                   ProfileTest FullDiskTest WindowsShareTest)
  list(REMOVE_ITEM platform_test_sources ${tests}/platform/${posix_only}.cpp)
endforeach()
# eovrn_add_windows_tests(NAME SOURCES LIBS...): one GoogleTest program, run by ctest
# under wine as one test (a wine process per test case would cost more than the
# cases), in the build's wine prefix. Its test cases named in posix_only_NAME are left
# out everywhere, those in untriaged_NAME out of scripts/test (label wine_ci) only:
# scripts/test-windows-full (label wine_full) runs the program a second time with them.
# A program given shards_NAME runs as that many tests NAME_0, NAME_1, ..., each a share
# of its cases (GoogleTest's sharding), which can run side by side in wine prefixes of
# their own.
set(windows_tests)
set(windows_programs)
function(eovrn_gtest_filter variable)
  string(REPLACE ";" ":" cases "${ARGN}")
  set(${variable} "" PARENT_SCOPE)
  if(cases)
    set(${variable} "--gtest_filter=-${cases}" PARENT_SCOPE)
  endif()
endfunction()
function(eovrn_add_windows_tests name sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} nlohmann_json::nlohmann_json GTest::gtest
                                        GTest::gtest_main)
  # classes.ini is not read on Windows: a prefix's fixture registers the stand-ins.
  # The library's objects come with its version resource, as in the DLL.
  if(NOT name MATCHES "^(platform|tarnway)_tests$")
    target_sources(${name} PRIVATE ${tests}/support/win32/ClassRegistration.cpp
                                   ${tests}/support/win32/AnswerBoxes.cpp
                                   ${PROJECT_SOURCE_DIR}/src/entry/eovrnasi.rc)
    target_link_libraries(${name} PRIVATE eovrn_version)
  endif()
  target_include_directories(${name} PRIVATE ${tests})
  target_compile_definitions(${name} PRIVATE EOVRN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE -O0)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${EOVRN_WINE})
  eovrn_gtest_filter(ci_filter ${posix_only_${name}} ${untriaged_${name}})
  set(labels wine_ci wine_full)
  if(untriaged_${name})
    list(REMOVE_ITEM labels wine_full)
    eovrn_gtest_filter(full_filter ${posix_only_${name}})
    add_test(NAME ${name}_untriaged COMMAND ${name} ${full_filter})
    set_tests_properties(${name}_untriaged PROPERTIES TIMEOUT 1800 LABELS wine_full)
    list(APPEND windows_tests ${name}_untriaged)
  endif()
  if(shards_${name})
    set(ci_tests)
    math(EXPR last_shard "${shards_${name}} - 1")
    foreach(shard RANGE ${last_shard})
      add_test(NAME ${name}_${shard} COMMAND ${name} ${ci_filter})
      set_tests_properties(${name}_${shard} PROPERTIES ENVIRONMENT
                           "GTEST_TOTAL_SHARDS=${shards_${name}};GTEST_SHARD_INDEX=${shard}")
      list(APPEND ci_tests ${name}_${shard})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} ${ci_filter})
    set(ci_tests ${name})
  endif()
  set_tests_properties(${ci_tests} PROPERTIES TIMEOUT 600 LABELS "${labels}")
  list(APPEND windows_tests ${ci_tests})
  set(windows_tests ${windows_tests} PARENT_SCOPE)
  set(windows_programs ${windows_programs} ${name} PARENT_SCOPE)
endfunction()

eovrn_add_windows_tests(platform_tests "${platform_test_sources}" eovrn_platform)
# The host database and the password hash on Windows's SQLite and libsodium.
eovrn_folder_sources(tarnway_test_sources ${tests}/tarnway)
eovrn_add_windows_tests(tarnway_tests "${tarnway_test_sources}" tw SQLite::SQLite3
                        PkgConfig::SODIUM)

# The other programs, as tests/CMakeLists.txt makes them, over the library's objects,
# tw.dll and the stand-ins registered for COM.
set(library eovrnasi_objects eovrn_platform tw)
# POSIX-only by nature, left out: each with its reason.
set(left_out_tests
    entry/ExportsTest               # the ELF export table's names (the DLL's: check-windows-dll)
    mapping/MapFileConcurrencyTest  # clients in forked processes (fork)
    mapping/MapFileFullDiskTest     # a full disk made by RLIMIT_FSIZE
    mapping/MapFileKillTest         # a client killed with kill -9
    mapping/MapFileUsersTest        # another user through setuid
    orvani/ChartKillSoakTest        # orvani processes killed with kill -9
)
# Single tests of other files are left out there (#ifndef _WIN32), for the same
# reasons: LogTest's full disk (RLIMIT_FSIZE), FileTest's second process (fork),
# ExportObjectsTest's full disk and killed export, ProjectDeleteImportTest's killed
# import, ObjectConsistencyTest's full disk and other user (setuid), FailuresTest's
# lock holder killed with kill -9.
# The version resource as an ELF section: the DLL's own is checked by check-windows-dll.
list(APPEND left_out_tests common/VersionInfoTest)
# Not POSIX-only, but without the XML parser they read the drawings with, which Debian
# builds for Linux only: the chart drawings, the same code in both builds.
list(APPEND left_out_tests orvani/ChartPicturesTest quendal/ChartPictureTest)
# Test cases POSIX-only by nature, left out of their programs (gtest filters):
# the fatal error's event read back from the POSIX build's event log file (on Windows
# events go to the system's event log, which wine does not keep).
set(posix_only_common_tests FatalError.*)
# A broken server registration made by rewriting classes.ini: on Windows the
# registration is the prefix's registry, which the programs running beside share.
set(posix_only_mapping_tests SessionStartTest.MissingMapOrServerEndsTheStartWithABox)
# The help viewer: on Windows WinHelp starts the system's (winhlp32), whose own boxes
# no one answers.
set(posix_only_project_tests CommandHelpTest.*)
# The same through orvani: the script's last call opens the help at a view's context.
# The README's commands are a POSIX shell's (build/bin/orvani, /tmp, symbolic links).
set(posix_only_orvani_tests SimpleCommands.ReachTheVarnelServerThroughOrvaniCall Readme.*)
foreach(folder common entry host mapping project objects export charts varnel quendal orvani)
  eovrn_folder_sources(test_sources_${folder} ${tests}/${folder})
endforeach()
foreach(test ${left_out_tests})
  get_filename_component(folder ${test} DIRECTORY)
  list(REMOVE_ITEM test_sources_${folder} ${tests}/${test}.cpp)
endforeach()
foreach(folder common entry host mapping project objects export charts varnel)
  set(sources ${test_sources_${folder}})
  eovrn_add_windows_tests(${folder}_tests "${sources}" ${library})
endforeach()
eovrn_add_windows_tests(quendal_tests "${test_sources_quendal}" ${library} qdlchart)
# orvani's own tests in two shards, each in a prefix of its own (below).
set(shards_orvani_tests 2)
eovrn_add_windows_tests(orvani_tests "${test_sources_orvani}" eovrn_platform tw
                        orvani_project_check)
foreach(program ${windows_programs})
  add_dependencies(${program} eovrnasi vrnadmin qdl orvani imp)
endforeach()

# orvani.exe end to end: the worked example of `orvani demo` (setup with the COM
# registration of the stand-ins, project create, aspects of every kind, chart define,
# place and locate, Print, Update Parameter, Generate DB, export and re-import) in a new
# suite in the prefix's temporary folder. Its output is that of the POSIX build but for
# the time stamps and the separators of paths orvani itself writes.
add_test(NAME orvani_demo COMMAND ${EOVRN_WINE} ${CMAKE_BINARY_DIR}/bin/orvani.exe demo)
set_tests_properties(orvani_demo PROPERTIES TIMEOUT 300 FAIL_REGULAR_EXPRESSION
                     "Failed to start|cannot open|exports no|errors detected: [1-9]|orvani: ")
list(APPEND windows_tests orvani_demo)
set_tests_properties(orvani_demo PROPERTIES LABELS "wine_ci;wine_full")
# Every program's windows and boxes stand on its wine prefix's one desktop: tests that
# look for windows at points of the screen saw another program's, and a session does
# not start while a Varnel window (another program's Varnel box) is open. The programs
# of one prefix therefore run one at a time (a resource lock). orvani's own tests start
# orvani.exe hundreds of times, each a wine process (about 0.15 s of CPU), some 290 s
# of one core: they run in two shards, each in a prefix of its own with its own wine
# server and desktop, beside the library's programs in theirs (ctest -j 3), so that both
# cores stay busy to the end.
# eovrn_wine_test_prefix(NAME FOLDER TESTS...): the wine prefix FOLDER, made by the
# fixture NAME with wine's null display driver (the machines have no X display), with the stand-ins registered for COM in it as `orvani setup`
# registers them (fixture NAME_com_servers), for TESTS, which run in it one at a time.
# No offers to install .NET or a browser engine, and none of wine's own messages in the
# test output. The programs find the build's folder in EOVRN_BIN_DIR, as on POSIX,
# through wine's drive Z: (the root of the file system).
function(eovrn_wine_test_prefix name folder)
  eovrn_wine_prefix_fixture(${name} ${EOVRN_WINE})
  add_test(NAME ${name}_com_servers COMMAND ${EOVRN_WINE} regsvr32 /s
                                            ${CMAKE_BINARY_DIR}/bin/vrnadmin.dll ${CMAKE_BINARY_DIR}/bin/qdl.dll)
  set_tests_properties(${name}_com_servers PROPERTIES FIXTURES_SETUP ${name}_com_servers
                                                      FIXTURES_REQUIRED ${name})
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED "${name};${name}_com_servers"
                                          RESOURCE_LOCK ${name})
  set_property(
    TEST ${ARGN} ${name} ${name}_stop ${name}_com_servers APPEND PROPERTY ENVIRONMENT
    "WINEPREFIX=${folder}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml=" "EOVRN_UI=script"
    "EOVRN_BIN_DIR=Z:${CMAKE_BINARY_DIR}/bin")
endfunction()
set(orvani_shards ${windows_tests})
list(FILTER orvani_shards INCLUDE REGEX "^orvani_tests_[0-9]+$")
list(REMOVE_ITEM windows_tests ${orvani_shards})
eovrn_wine_test_prefix(wine_prefix ${CMAKE_BINARY_DIR}/wine ${windows_tests})
foreach(shard ${orvani_shards})
  eovrn_wine_test_prefix(${shard}_prefix ${CMAKE_BINARY_DIR}/wine-${shard} ${shard})
endforeach()
# A shard took about 200 s in a clean CI run; on a machine under heavy load, more than
# the 600 s the other programs get.
set_tests_properties(${orvani_shards} PROPERTIES TIMEOUT 1500)
