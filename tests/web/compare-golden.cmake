# A committed golden file of the web tests against what the desktop writes now: a change in what
# the desktop shows must come with a new file (make web-golden), so that the web page is held to it.
# A cross build runs the generator under its emulator (EMULATOR empty otherwise). GENERATOR is the
# program and its arguments; it is given WRITTEN last, or with STANDARD_OUTPUT its output goes there.
if(STANDARD_OUTPUT)
  execute_process(COMMAND ${EMULATOR} ${GENERATOR} OUTPUT_FILE ${WRITTEN} RESULT_VARIABLE status)
else()
  execute_process(COMMAND ${EMULATOR} ${GENERATOR} ${WRITTEN} RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${WRITTEN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what the desktop shows now (${WRITTEN}); run make web-golden and review the diff")
endif()
