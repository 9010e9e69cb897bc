# Run by ctest (cmake -DWINE=... -DORVANI=... -DCATALOGUE=... -DSUITE=... -P): every
# export of the catalogue called once under each of its names by the 32-bit orvani.exe,
# in one session of a new suite's project. orvani watches the stack pointer around each
# call and stops with "left the stack" when an export did not remove exactly its own
# arguments. What a call answers does not matter here (most answer FALSE to an empty
# parameter list); that it was resolved, ran and returned does.
file(READ ${CATALOGUE} catalogue)
string(REGEX MATCHALL "X\\(EOVRN[A-Za-z]+, [A-Z]+, \"[^\"]+\"\\)" rows "${catalogue}")
string(REGEX MATCHALL "X\\(EOVRN[A-Za-z]+, \"[^\"]+\"\\)" decorated_only "${catalogue}")
set(names)
foreach(row ${rows})
  string(REGEX REPLACE "X\\(EOVRN[A-Za-z]+, ([A-Z]+), \"([^\"]+)\"\\)" "\\1;\\2" pair "${row}")
  list(APPEND names ${pair})
endforeach()
foreach(row ${decorated_only})
  string(REGEX REPLACE "X\\(EOVRN[A-Za-z]+, \"([^\"]+)\"\\)" "\\1" name "${row}")
  list(APPEND names ${name})
endforeach()
list(LENGTH names count)
if(count LESS 70)
  message(FATAL_ERROR "only ${count} export names read from ${CATALOGUE}")
endif()
# The calls that end the project or the session go last, each under both names.
set(last)
foreach(name ${names})
  if(name MATCHES "ProjectDelete|PROJECTDELETE|Exit|EXIT")
    list(APPEND last ${name})
  else()
    list(APPEND first ${name})
  endif()
endforeach()
list(JOIN first "\n" script)
list(JOIN last "\n" ending)
file(REMOVE_RECURSE ${SUITE})
file(MAKE_DIRECTORY ${SUITE})
file(WRITE ${SUITE}/calls.txt "${script}\n${ending}\n")

function(orvani)
  execute_process(COMMAND ${WINE} ${ORVANI} --suite Z:${SUITE}/suite --yes ${ARGN}
                  RESULT_VARIABLE code)
  set(code ${code} PARENT_SCOPE)
endfunction()
execute_process(COMMAND ${WINE} ${ORVANI} setup Z:${SUITE}/suite RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "orvani setup: exit code ${code}")
endif()
orvani(project create STACK)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "orvani project create: exit code ${code}")
endif()
# 0 when every call answered TRUE, 1 when one answered FALSE; anything else is an
# error of orvani or a stack left elsewhere.
orvani(script Z:${SUITE}/calls.txt)
if(NOT code MATCHES "^[01]$")
  message(FATAL_ERROR "orvani script of ${count} export names: exit code ${code}")
endif()
message(STATUS "${count} export names called")
