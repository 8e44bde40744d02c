# Runs eidesign-cli once and checks what it did. Called by ctest as
#   cmake -DCLI=... -DARGS=a|b -DINPUT=file -DEXPECTED=file -DEXIT=n
#         -DSTDOUT_MATCH=regex -DSTDERR_MATCH=regex -DACTUAL=file -P run_case.cmake
# ARGS uses | between arguments; INPUT defaults to an empty stdin. EXPECTED is
# compared byte for byte with stdout; on a difference the output is kept in
# ACTUAL so that it can be read or, once checked, copied over EXPECTED.

string(REPLACE "|" ";" args "${ARGS}")
if(NOT INPUT)
    set(INPUT /dev/null)
endif()
execute_process(
    COMMAND ${CLI} ${args}
    INPUT_FILE ${INPUT}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)

set(failures "")
if(NOT rc STREQUAL EXIT)
    string(APPEND failures "exit status ${rc}, expected ${EXIT}\n")
endif()
if(EXPECTED)
    file(READ ${EXPECTED} expected)
    if(NOT out STREQUAL expected)
        file(WRITE ${ACTUAL} "${out}")
        execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE difference)
        string(APPEND failures "stdout differs from ${EXPECTED}:\n${difference}\n")
    endif()
endif()
if(DEFINED STDOUT_MATCH AND NOT out MATCHES "${STDOUT_MATCH}")
    string(APPEND failures "stdout does not match \"${STDOUT_MATCH}\":\n${out}\n")
endif()
if(DEFINED STDERR_MATCH AND NOT err MATCHES "${STDERR_MATCH}")
    string(APPEND failures "stderr does not match \"${STDERR_MATCH}\":\n${err}\n")
endif()
if(failures)
    message(FATAL_ERROR "eidesign-cli ${args}\n${failures}stderr:\n${err}")
endif()
