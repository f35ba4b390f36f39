# The committed results of the page's test plans against what mixolant --compute gives for them now.
execute_process(COMMAND ${PYTHON} ${SCRIPT} --emulator "${EMULATOR}" ${PROGRAM} ${PLANS} OUTPUT_FILE ${WRITTEN}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "planresults.py failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${WRITTEN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what the desktop computes now (${WRITTEN}); run make web-golden and review the diff")
endif()
