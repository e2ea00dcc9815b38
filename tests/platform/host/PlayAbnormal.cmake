# Plays SCENARIO with the work folder under a fresh TMPDIR and checks that the play
# fails with the output EXPECT, and that the work folder is gone afterwards.
file(REMOVE_RECURSE ${TMP})
file(MAKE_DIRECTORY ${TMP})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${TMP} ${HOST} --client ${CLIENT} --module ${MODULE} ${SCENARIO}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the play succeeded:\n${out}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "no '${EXPECT}' in:\n${out}${err}")
endif()
file(GLOB left ${TMP}/*)
if(left)
  message(FATAL_ERROR "the work folder was left: ${left}")
endif()
file(REMOVE_RECURSE ${TMP})
