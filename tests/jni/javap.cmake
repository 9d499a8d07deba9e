# Writes the `javap -s -p` listing of the test's Java classes: cmake -DJAVAP=... -DCLASSES=...
# -DOUT=... -DNAMES=a.B,c.D -P javap.cmake
string(REPLACE "," ";" names "${NAMES}")
execute_process(COMMAND ${JAVAP} -s -p -classpath ${CLASSES} ${names} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "javap failed (${rc})")
endif()
