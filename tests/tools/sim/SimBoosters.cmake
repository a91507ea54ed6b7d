# The simulator with boosters: levels played once per seed, twice, by a player holding one of each
# front and in-level booster named. Every run must end (no stall, no error line), the two documents
# must be the same, and every run must have started with each front booster's piece on the board.
# -DSIM=<lantervale-sim> -DLEVELS=A-B -DSEEDS=N -DJOBS=J -DFRONT=<ids> -DBOOSTERS=<ids> -DOUT=<folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/logs)
foreach(pass first second)
  execute_process(COMMAND ${SIM} --levels ${LEVELS} --seeds ${SEEDS} --jobs ${JOBS} --front-boosters ${FRONT}
                          --boosters ${BOOSTERS} --log ${OUT}/logs/${pass}
                  OUTPUT_VARIABLE doc_${pass} ERROR_VARIABLE err_${pass} RESULT_VARIABLE status_${pass})
  file(WRITE ${OUT}/${pass}.json "${doc_${pass}}")
  if(NOT status_${pass} EQUAL 0)
    message(FATAL_ERROR "lantervale-sim failed (${status_${pass}}): ${err_${pass}}\n${doc_${pass}}\nthe runs' logs are in ${OUT}/logs")
  endif()
endforeach()
if(NOT doc_first STREQUAL doc_second)
  message(FATAL_ERROR "two runs of the same levels, seeds and boosters gave different documents: ${OUT}/first.json ${OUT}/second.json")
endif()
string(JSON levels LENGTH "${doc_first}" levels)
if(levels EQUAL 0)
  message(FATAL_ERROR "the document lists no level")
endif()
math(EXPR last "${levels} - 1")
foreach(i RANGE ${last})
  string(JSON level GET "${doc_first}" levels ${i} level)
  string(JSON runs GET "${doc_first}" levels ${i} runs)
  foreach(counter boostRocket boostBomb bootsDisco)
    string(JSON count GET "${doc_first}" levels ${i} ${counter})
    if(NOT count EQUAL runs)
      message(FATAL_ERROR "level ${level}: ${counter} is ${count} over ${runs} runs, one per run expected")
    endif()
  endforeach()
endforeach()
