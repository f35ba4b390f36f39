# cmake -DSHARED=<file> -DCOPY=<file> -P compare_shared.cmake: fails unless the repository's copy is
# byte for byte the shared reference file. Where that file is not there, says so in the words the test's
# SKIP_REGULAR_EXPRESSION takes as a skip: CTest lists the test as not run, never as passed.
if(NOT EXISTS "${SHARED}")
  message(FATAL_ERROR "Not compared: the shared reference file ${SHARED} is missing; the project's shared folder "
                      "belongs beside the repository (../shared), or name it with -DMIXOLANT_SHARED_DIR=<folder>.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SHARED}" "${COPY}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COPY} is not the same as the shared reference file ${SHARED}.")
endif()
