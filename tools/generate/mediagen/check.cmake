# Checks that the committed music and effects are exactly what mediagen makes from its sources: builds the
# tool, runs it into an empty folder and compares the files byte for byte. Run by CTest:
#   cmake -DBUILD_DIR=<build> -DTOOL=<mediagen> -DSOURCES=<tools/generate/mediagen> -DCOMMITTED=<assets/media>
#         -DOUT=<scratch folder> -P check.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target mediagen RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "mediagen does not build")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${SOURCES} ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "mediagen failed")
endif()
foreach(name B_034gmw.Mid A_084gmw.Mid S1.WAV S2.WAV)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "Not what the sources make: ${stale}. Regenerate with: mediagen tools/generate/mediagen assets/media")
endif()
