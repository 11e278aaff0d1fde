# The demo's run: cmake -DTARVELO=<executable> -DDEMO_DIR=<folder> -P
# run_demo.cmake. The executable reads tarvelo.cfg in the folder, its
# console goes to tarvelo.log as the crontab line's does, and both files are
# shown, the control file last.
execute_process(COMMAND ${TARVELO} tarvelo.cfg
                WORKING_DIRECTORY ${DEMO_DIR}
                ERROR_FILE ${DEMO_DIR}/tarvelo.log
                RESULT_VARIABLE code)
foreach(file tarvelo.log msgarea.ctl)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "--- ${DEMO_DIR}/${file}:")
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${DEMO_DIR}/${file})
endforeach()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tarvelo ended with exit code ${code}")
endif()
