# The committed shown-states file against what the desktop shows now: a change in what a result
# shows must come with a new file (make web-golden), so that the web page is held to it.
# A cross build runs the generator under its emulator (EMULATOR empty otherwise).
execute_process(COMMAND ${EMULATOR} ${GENERATOR} ${WRITTEN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${WRITTEN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what the desktop shows now (${WRITTEN}); run make web-golden and review the diff")
endif()
