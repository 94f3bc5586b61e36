# cmake -DHELP2MAN=... -DPROGRAM=... -DSECTION=... -DSUMMARY=... -DOUTPUT=page.N.gz -P ManualPage.cmake
# The manual page of PROGRAM from its --help and --version, compressed as Debian wants it (gzip -9n).
get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=${SECTION} --name=${SUMMARY} ${PROGRAM}
                OUTPUT_FILE ${folder}/${page} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man could not write the manual page of ${PROGRAM}")
endif()
execute_process(COMMAND gzip -9nf ${folder}/${page} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress ${folder}/${page}")
endif()
