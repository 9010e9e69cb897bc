# The module-definition file of the Windows DLL, made from the export catalogue
# (src/entry/ExportCatalogue.h): each export under its upper-case name and its
# decorated standard-call name.
#
# A row names its function's symbol too. 32-bit Windows decorates a standard-call
# function's symbol with the size of its arguments ("EOVRNOpen@8"), so the link fails
# when a function's arguments do not add up to what its decorated name promises;
# 64-bit Windows has one calling convention and plain symbols.

# The bytes of arguments a decorated name promises: "_EOVRNOpen@8" says 8; a C++ name
# "?F@@YGHKPAK@Z" (standard call, int result) lists the argument types, 4 bytes each
# on 32-bit Windows ("K" unsigned long, "PAK" pointer to one).
function(eovrn_decorated_argument_bytes decorated var)
  if(decorated MATCHES "@([0-9]+)$")
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(decorated MATCHES "^\\?[A-Za-z0-9_]+@@YG.(.*)@Z$")
    string(REGEX MATCHALL "PA.|[A-Z]" arguments "${CMAKE_MATCH_1}")
    list(LENGTH arguments count)
    math(EXPR bytes "${count} * 4")
    set(${var} ${bytes} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "no argument size in the decorated name ${decorated}")
  endif()
endfunction()

# eovrn_write_module_definition(CATALOGUE LIBRARY OUTPUT)
function(eovrn_write_module_definition catalogue library output)
  file(READ ${catalogue} catalogue_text)
  string(REGEX MATCHALL "X\\(EOVRN[^)]*\\)" rows "${catalogue_text}")
  set(text "; Generated from ${catalogue}.\nLIBRARY \"${library}\"\nEXPORTS\n")
  set(count 0)
  foreach(row ${rows})
    if(row MATCHES "X\\(([A-Za-z0-9_]+), ([A-Z0-9_]+), \"([^\"]+)\"\\)")
      set(function ${CMAKE_MATCH_1})
      set(names ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
      set(decorated ${CMAKE_MATCH_3})
    elseif(row MATCHES "X\\(([A-Za-z0-9_]+), \"([^\"]+)\"\\)")
      set(function ${CMAKE_MATCH_1})
      set(names ${CMAKE_MATCH_2})
      set(decorated ${CMAKE_MATCH_2})
    else()
      continue()
    endif()
    set(symbol ${function})
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      eovrn_decorated_argument_bytes("${decorated}" bytes)
      set(symbol ${function}@${bytes})
    endif()
    foreach(name ${names})
      string(APPEND text "    \"${name}\" = ${symbol}\n")
    endforeach()
    math(EXPR count "${count} + 1")
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "no export rows in ${catalogue}")
  endif()
  # Written only when it changes, so that an unchanged catalogue relinks nothing.
  file(WRITE ${output}.new "${text}")
  configure_file(${output}.new ${output} COPYONLY)
endfunction()
