# Runs qmllint over each file on its own: Qt 6.4's qmllint, given several files of one module
# at once, now and then crashes while it reuses what it read for the first ones.
# cmake -DQMLLINT=<tool> -DIMPORT_DIR=<dir> -DFILES=<file;...> -P qmllint.cmake
set(failed)
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${QMLLINT} -I ${IMPORT_DIR} ${file} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(APPEND failed ${file})
    endif()
endforeach()
if(failed)
    list(JOIN failed "\n  " failed)
    message(FATAL_ERROR "qmllint reports on:\n  ${failed}")
endif()
