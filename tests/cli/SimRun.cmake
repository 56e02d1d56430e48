# Helpers of the command-line tests that play a script on `zstreet sim`. Including it checks that
# -DZSTREET, -DSCRIPT and -DWORK were given and empties the WORK folder.
#
#   sim_run(NAME DATA SCRIPT SECONDS [OUT var])  runs `${ZSTREET} sim` on data folder DATA with the
#       script for SECONDS, tracing to ${WORK}/NAME.jsonl; fails on a non-zero exit; the trace text
#       goes to `var` (default NAME_trace) and standard error to `var`_err.
#   expect_in_order(LABEL TRACE FILE item...)  fails unless every item is found in the trace text,
#       each after the one before.

if(NOT ZSTREET OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "needs -DZSTREET=<executable> -DSCRIPT=<script> -DWORK=<folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(sim_run name data script seconds)
  cmake_parse_arguments(arg "" "OUT" "" ${ARGN})
  if(NOT arg_OUT)
    set(arg_OUT "${name}_trace")
  endif()
  execute_process(
    COMMAND "${ZSTREET}" sim --data-dir "${data}" --script "${script}" --seconds ${seconds}
            --trace "${WORK}/${name}.jsonl"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: zstreet sim exited with ${rc}:\n${err}")
  endif()
  file(READ "${WORK}/${name}.jsonl" trace)
  set(${arg_OUT} "${trace}" PARENT_SCOPE)
  set(${arg_OUT}_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in_order label trace file)
  set(at 0)
  foreach(expected IN LISTS ARGN)
    string(SUBSTRING "${trace}" ${at} -1 rest)
    string(FIND "${rest}" "${expected}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${label}: ${expected} missing after offset ${at} of ${file}")
    endif()
    math(EXPR at "${at} + ${found} + 1")
  endforeach()
endfunction()
