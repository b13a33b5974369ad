# Fails when a translation is not up to date with the code: a text of the program with no
# finished translation, or a translation of a text the program no longer has.
# Run with -DLUPDATE=... -DSOURCE_DIR=... -DSOURCE_LIST=... -DWORK_DIR=...
file(GLOB TsFiles ${SOURCE_DIR}/translations/*.ts)
if(NOT TsFiles)
    message(FATAL_ERROR "No translations under ${SOURCE_DIR}/translations")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
set(Failed FALSE)
foreach(TsFile IN LISTS TsFiles)
    get_filename_component(Name ${TsFile} NAME)
    # lupdate works on a copy, so the check never changes the sources.
    configure_file(${TsFile} ${WORK_DIR}/${Name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -locations none -no-ui-lines -I ${SOURCE_DIR}/src
                            @${SOURCE_LIST} -ts ${WORK_DIR}/${Name}
                    RESULT_VARIABLE Result OUTPUT_QUIET ERROR_QUIET)
    if(NOT Result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${Name}")
    endif()
    file(READ ${WORK_DIR}/${Name} Updated)
    foreach(State unfinished vanished obsolete)
        string(REGEX MATCHALL "<translation type=\"${State}\"" Found "${Updated}")
        list(LENGTH Found Count)
        if(Count GREATER 0)
            message(SEND_ERROR "${Name}: ${Count} ${State} entries; "
                               "build the target update_translations and translate them")
            set(Failed TRUE)
        endif()
    endforeach()
endforeach()
if(NOT Failed)
    message(STATUS "Every translation is finished and current")
endif()
