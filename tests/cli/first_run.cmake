# The first-run script from an empty data folder, by clicks alone: the trace shows the title, the
# policy acceptance, the main menu, the hero selection, the level select, level 1's intro, its
# completion screen with the unlock writes, and level 2's intro, in this order. A second run on
# the same folder asks for no policy and resets nothing.
# Run as: cmake -DZSTREET=<exe> -DSCRIPT=<first-run.txt> -DWORK=<dir> -P this file.
if(NOT ZSTREET OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "needs -DZSTREET=<executable> -DSCRIPT=<script> -DWORK=<folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name)
  execute_process(
    COMMAND "${ZSTREET}" sim --data-dir "${WORK}/data" --script "${SCRIPT}" --seconds 36
            --trace "${WORK}/${name}.jsonl"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: zstreet sim exited with ${rc}:\n${err}")
  endif()
endfunction()

run(first)
file(READ "${WORK}/first.jsonl" trace)
set(at 0)
foreach(expected
    [["ev":"ui.show","name":"KerbfallIntro"]]
    [["key":"PolicyAccepted","value":1]]
    [["ev":"ui.show","name":"MainMenu"]]
    [["ev":"ui.show","name":"PlayerSelect"]]
    [["ev":"ui.show","name":"LevelSelect"]]
    [["ev":"ui.show","name":"Intro"]]
    [["ev":"ui.show","name":"LevelComplete"]]
    [["key":"BonusLevel_1_CoinsBonus","value":10]]
    [["ev":"ui.show","name":"LevelSelect"]]
    [["ev":"ui.show","name":"Intro"]])
  string(SUBSTRING "${trace}" ${at} -1 rest)
  string(FIND "${rest}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "first run: ${expected} missing after offset ${at} of ${WORK}/first.jsonl")
  endif()
  math(EXPR at "${at} + ${found} + 1")
endforeach()
foreach(unlock [["key":"UnlockedLevel","value":2]] [["key":"LastCompletedLevel","value":1]])
  string(FIND "${trace}" "${unlock}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "first run: no unlock write ${unlock}")
  endif()
endforeach()

run(second)
file(READ "${WORK}/second.jsonl" again)
foreach(absent [["key":"gameVersion"]] [["key":"ReachedIndex","value":1]] [["key":"UnlockedLevel","value":1]])
  string(FIND "${again}" "${absent}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "second run: ${absent} written (a reset or a new version)")
  endif()
endforeach()
string(FIND "${again}" [["ev":"ui.show","name":"MainMenu"]] found)
if(found EQUAL -1)
  message(FATAL_ERROR "second run: no main menu")
endif()
# Declining the policy quits: the run ends at once, with its end line and exit code 0.
file(WRITE "${WORK}/decline.txt" "2.5 click DeclinePolicyButton\n")
execute_process(
  COMMAND "${ZSTREET}" sim --data-dir "${WORK}/declined" --script "${WORK}/decline.txt" --seconds 30
          --trace "${WORK}/declined.jsonl"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "declined run: zstreet sim exited with ${rc}:\n${err}")
endif()
file(READ "${WORK}/declined.jsonl" declined)
string(FIND "${declined}" [["ev":"end","frames":301,]] found)
if(found EQUAL -1)
  message(FATAL_ERROR "declined run: no end line right after the decline in ${WORK}/declined.jsonl")
endif()
message(STATUS "first run, second run and a declined run as expected")
