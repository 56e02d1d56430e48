# End-to-end checks of `zstreet sim`: two runs of one command give byte-identical traces, and bad
# command lines and scripts are refused. Run as: cmake -DZSTREET=<exe> -DWORK=<dir> -P this file.
if(NOT ZSTREET OR NOT WORK)
  message(FATAL_ERROR "needs -DZSTREET=<executable> -DWORK=<folder>")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# --- determinism ---------------------------------------------------------------------------
foreach(run a b)
  execute_process(
    COMMAND "${ZSTREET}" sim --seconds 5 --seed 3 --data-dir "${WORK}/${run}" --trace "${WORK}/${run}.jsonl"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run}: zstreet sim exited with ${rc}:\n${err}")
  endif()
endforeach()

file(SHA256 "${WORK}/a.jsonl" hash_a)
file(SHA256 "${WORK}/b.jsonl" hash_b)
if(NOT hash_a STREQUAL hash_b)
  message(FATAL_ERROR "two runs of the same command wrote different traces: ${WORK}/a.jsonl ${WORK}/b.jsonl")
endif()

file(STRINGS "${WORK}/a.jsonl" lines)
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "the trace is empty")
endif()
list(GET lines -1 last)
if(NOT last MATCHES "^\\{\"t\":[0-9]+\\.[0-9][0-9][0-9],\"frame\":600,\"ev\":\"end\",\"frames\":600,\"seconds\":5(\\.0+)?[,}]")
  message(FATAL_ERROR "the trace does not end with the end line of 600 frames: ${last}")
endif()

# --- refused command lines -----------------------------------------------------------------
function(expect_refused what)
  execute_process(COMMAND "${ZSTREET}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${what}: expected a non-zero exit, got 0")
  endif()
  set(refused_stderr "${err}" PARENT_SCOPE)
endfunction()

expect_refused("unknown option" sim --bogus --data-dir "${WORK}/c")
if(NOT refused_stderr MATCHES "--bogus")
  message(FATAL_ERROR "unknown option: the message does not name it:\n${refused_stderr}")
endif()
expect_refused("unknown subcommand" simulate)

file(WRITE "${WORK}/bad.txt" "# a comment\n\n1.0 press R1\n2.0 jump J1\n")
expect_refused("bad script line" sim --seconds 1 --data-dir "${WORK}/d" --script "${WORK}/bad.txt")
if(NOT refused_stderr MATCHES "^zstreet: [^\n]*bad\\.txt:4: ")
  message(FATAL_ERROR "bad script line: expected zstreet: ...bad.txt:4:, got:\n${refused_stderr}")
endif()
expect_refused("script that is a folder" sim --seconds 1 --data-dir "${WORK}/d" --script "${WORK}")
if(NOT refused_stderr STREQUAL "zstreet: script ${WORK} is not a regular file\n")
  message(FATAL_ERROR "script that is a folder: expected one line saying so, got:\n${refused_stderr}")
endif()

message(STATUS "zstreet sim: deterministic trace of ${count} lines; bad options and scripts refused")
