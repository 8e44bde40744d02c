# Small helpers shared by every folder's CMakeLists.

# Warnings on, and clean: every project target uses this set.
function(eidesign_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast -Werror=return-type)
endfunction()

# The rooms of the core, in the order of the house: each is a static library.
set(EIDESIGN_ROOMS tables text fields design files json numerics wound estimates rectifier checks
    studies calibration session report CACHE INTERNAL "")

# eidesign_add_room(ROOM SOURCES... [LINKS room...]): the static library
# eidesign_ROOM of the sources in ROOM/, linked PUBLIC to the rooms below it.
function(eidesign_add_room room)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_library(eidesign_${room} STATIC ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(eidesign_${room} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(below ${arg_LINKS})
        target_link_libraries(eidesign_${room} PUBLIC eidesign_${below})
    endforeach()
    eidesign_set_warnings(eidesign_${room})
    # Results must be the same bit for bit on every machine: a fused multiply-add
    # moves where floor(x + 0.5) lands, and -ffast-math reorders sums.
    target_compile_options(eidesign_${room} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
