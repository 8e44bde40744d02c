# Fails when a translation of the window is not complete and current: an entry
# left unfinished or empty, a text of the sources that the .ts file lacks, or
# an entry for a text the sources no longer have. lupdate runs into a copy of
# each .ts file, so the committed file is left alone. Called by ctest as
#   cmake -DLUPDATE=path -DLUPDATE_OPTIONS=a|b -DSOURCE_DIR=dir -DSOURCES=a.cpp|b.h
#         -DINCLUDES=dir|dir -DTS_FILES=x.ts|y.ts -DWORK_DIR=dir -P check_translations.cmake

string(REPLACE "|" ";" options "${LUPDATE_OPTIONS}")
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" includes "${INCLUDES}")
# lupdate needs the headers to know the classes that tr() is called in.
set(include_options "")
foreach(directory IN LISTS includes)
    list(APPEND include_options "-I${directory}")
endforeach()

# The target's sources, as qt_add_translations hands them to lupdate: the
# generated ones (moc) do not exist yet and hold no texts.
set(existing "")
foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
        set(source "${SOURCE_DIR}/${source}")
    endif()
    if(EXISTS "${source}")
        list(APPEND existing "${source}")
    endif()
endforeach()

# The source texts of the unfinished or empty entries of a .ts file.
function(untranslated ts result)
    file(STRINGS "${ts}" lines ENCODING UTF-8)
    set(found "")
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "<translation[^>]*type=\"unfinished\""
               OR line MATCHES "<translation></translation>" OR line MATCHES "<translation/>")
            list(APPEND found "\"${source}\"")
        endif()
    endforeach()
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(failures "")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK_DIR}/${name}")
    file(COPY_FILE "${ts}" "${copy}")
    execute_process(
        COMMAND "${LUPDATE}" -silent ${options} ${include_options} ${existing} -ts "${copy}"
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(APPEND failures "lupdate failed on ${name}:\n${out}${err}\n")
        continue()
    endif()
    untranslated("${copy}" missing)
    if(missing)
        list(JOIN missing "\n  " missing)
        string(APPEND failures "${name}: not translated:\n  ${missing}\n")
    endif()
    file(READ "${ts}" committed)
    file(READ "${copy}" updated)
    if(NOT committed STREQUAL updated)
        execute_process(COMMAND diff -u "${ts}" "${copy}" OUTPUT_VARIABLE difference)
        string(APPEND failures "${name} is not up to date with the sources:\n${difference}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}"
        "Run `cmake --build build --target update_translations`, translate the new "
        "entries (Qt Linguist, or the <translation> elements), and commit the .ts files.")
endif()
