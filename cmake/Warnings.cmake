# The warnings we keep our own code free of. Our scripts and CI make them errors
# (EOVRN_WARNINGS_AS_ERRORS); a user's build with another compiler or optimiser
# only shows them, since a compiler's false alarm must not stop it.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                    -Wold-style-cast -Wcast-align -Woverloaded-virtual
                    -Wconversion -Wsign-conversion
                    -Wformat=2)
if(EOVRN_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
