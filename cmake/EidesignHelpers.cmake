# Small helpers shared by every folder's CMakeLists.

# Warnings on, and clean: every project target uses this set.
function(eidesign_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast -Werror=return-type)
endfunction()
