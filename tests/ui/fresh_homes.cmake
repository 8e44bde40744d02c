# The window tests' homes, empty: cmake -DHOMES=DIR -DTESTS=a|b|... -P fresh_homes.cmake
# removes DIR and makes DIR/NAME/.config for each test NAME, so that no test
# sees what an earlier run left in its settings.
file(REMOVE_RECURSE ${HOMES})
string(REPLACE "|" ";" tests "${TESTS}")
foreach(test ${tests})
    file(MAKE_DIRECTORY ${HOMES}/${test}/.config)
endforeach()
