# Installs BUILD into a fresh PREFIX and checks the result. Called by ctest as
#   cmake -DBUILD=dir -DPREFIX=dir -DEXPECTED=a|b -DCLI=bin/eidesign-cli
#         -DCHECK_CLI=ON|OFF -P check_install.cmake
# EXPECTED lists the paths, relative to PREFIX, that must be there and nothing
# else: a file installed by mistake fails the test as well as a missing one.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

string(REPLACE "|" ";" expected "${EXPECTED}")
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
    list(JOIN expected "\n  " want)
    list(JOIN installed "\n  " got)
    message(FATAL_ERROR "installed files differ\nexpected:\n  ${want}\ninstalled:\n  ${got}")
endif()

if(CHECK_CLI)
    execute_process(COMMAND ${PREFIX}/${CLI} --lang en --secondary 24:5 --regulation 10
                    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "Core          EI-")
        message(FATAL_ERROR "the installed eidesign-cli did not design (${rc}):\n${out}")
    endif()
endif()
