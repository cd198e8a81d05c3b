# Runs the stray-test-source guard on a scratch tree: it must fail while a source in a
# subfolder is unclaimed, name that source, and pass once the source is claimed.
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/tests/mainwindow/calc_test.cpp "")
file(WRITE ${WORK_DIR}/tests/mainwindow/form/stray_test.cpp "")
file(WRITE ${WORK_DIR}/tests/data/fixture.cpp "")

file(WRITE ${WORK_DIR}/claimed.txt "${WORK_DIR}/tests/mainwindow/calc_test.cpp\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DCLAIMED=${WORK_DIR}/claimed.txt
                        -P ${GUARD}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the guard passed with tests/mainwindow/form/stray_test.cpp unclaimed:\n${out}${err}")
endif()
if(NOT err MATCHES "form/stray_test.cpp")
  message(FATAL_ERROR "the guard failed without naming the stray source:\n${err}")
endif()
if(err MATCHES "fixture.cpp|calc_test.cpp")
  message(FATAL_ERROR "the guard named a fixture or a claimed source:\n${err}")
endif()

file(APPEND ${WORK_DIR}/claimed.txt "${WORK_DIR}/tests/mainwindow/form/stray_test.cpp\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DCLAIMED=${WORK_DIR}/claimed.txt
                        -P ${GUARD}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the guard failed with every source claimed:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the guard finds a stray test source and accepts claimed ones")
