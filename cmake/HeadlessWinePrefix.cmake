# Run by ctest before the Windows tests (cmake -DWINE=... -P): the build's wine prefix
# takes wine's null display driver, so that windows open without an X display, and the
# prefix's server is restarted so that no process keeps the driver it started with.
# The new server stays until the cleanup (-DSTOP=ON), and wine's own processes (its
# services, the desktop) start here, writing nowhere: started by a test program, they
# would inherit its output and ctest would wait for them as for the test.
get_filename_component(wine_folder ${WINE} DIRECTORY)
find_program(WINESERVER NAMES wineserver64 wineserver PATHS ${wine_folder} /usr/lib/wine REQUIRED)
if(STOP)
  execute_process(COMMAND ${WINESERVER} -k)
  return()
endif()
execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d null /f
                RESULT_VARIABLE added OUTPUT_QUIET)
if(NOT added EQUAL 0)
  message(FATAL_ERROR "wine could not choose its null display driver (${added})")
endif()
execute_process(COMMAND ${WINESERVER} -k)
execute_process(COMMAND ${WINESERVER} -w)
execute_process(COMMAND ${WINESERVER} -p OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
execute_process(COMMAND ${WINE} wineboot OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
execute_process(COMMAND ${WINE} start /b explorer.exe /desktop OUTPUT_FILE /dev/null
                ERROR_FILE /dev/null)
