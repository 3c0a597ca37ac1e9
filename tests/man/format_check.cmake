# Formats the manual page PAGE with groff, every warning switched on, and fails
# when groff says anything at all.
find_program(GROFF groff)
if(NOT GROFF)
  message(FATAL_ERROR "groff is not installed; scripts/install-deps.sh test installs it")
endif()
execute_process(COMMAND ${GROFF} -ww -z -man ${PAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not format cleanly (status ${status}):\n${output}")
endif()
