# The board after the autopilot's 20th settled move (or at the level's end when that comes first) of
# seeded runs of levels 1 to 3 must be the golden one: a change to the rule, the move finder or the
# refill that changes play shows here. After such a change on purpose, write the new lines from
# `lantervale-sim --levels 1-3 --seeds 1 --hashes` into the golden file.
# -DSIM=<lantervale-sim> -DGOLDEN=<file>
execute_process(COMMAND ${SIM} --levels 1-3 --seeds 1 --hashes
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE status)
string(REGEX MATCHALL "level [0-9]+ seed [0-9]+ board [-0-9a-f]+ after move [0-9]+" boards "${err}")
string(REPLACE ";" "\n" boards "${boards}")
file(READ ${GOLDEN} golden)
string(STRIP "${golden}" golden)
if(NOT boards STREQUAL golden)
  message(FATAL_ERROR "boards differ from ${GOLDEN}:\n${boards}\n(status ${status})\n${err}")
endif()
