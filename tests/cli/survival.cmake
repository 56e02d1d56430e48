# Survival from the main menu on an empty data folder, by clicks alone: the survival screen opens
# in place of the menu, the ticket of level 1 is collected, and round one shows the play screen on
# its arena, whose first wave comes at the hero. The screen's back control returns to the menu.
# Run as: cmake -DZSTREET=<exe> -DSCRIPT=<survival.txt> -DWORK=<dir> -P this file.
if(NOT ZSTREET OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "needs -DZSTREET=<executable> -DSCRIPT=<script> -DWORK=<folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${ZSTREET}" sim --data-dir "${WORK}/data" --script "${SCRIPT}" --seconds 16
          --trace "${WORK}/survival.jsonl"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zstreet sim exited with ${rc}:\n${err}")
endif()
file(READ "${WORK}/survival.jsonl" trace)
set(at 0)
foreach(expected
    [["ev":"ui.show","name":"MainMenu"]]
    [["ev":"ui.hide","name":"MainMenu"]]
    [["ev":"ui.show","name":"Kerbest"]]
    [["key":"SurvivalTicket_Level1","value":1]]
    [["ev":"ui.hide","name":"Kerbest"]]
    [["ev":"object.create","name":"Survival 1(Clone)"]]
    [["ev":"ui.show","name":"InGame"]]
    [["ev":"sound","clip":"WaveStart1"]]
    [["ev":"sound","clip":"zWin]])
  string(SUBSTRING "${trace}" ${at} -1 rest)
  string(FIND "${rest}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "survival: ${expected} missing after offset ${at} of ${WORK}/survival.jsonl")
  endif()
  math(EXPR at "${at} + ${found} + 1")
endforeach()

file(WRITE "${WORK}/back.txt" "2.5 click AcceptPolicyButton\n8.5 click SurvivalButton\n9.0 click SurvivalBackButton\n")
execute_process(
  COMMAND "${ZSTREET}" sim --data-dir "${WORK}/back" --script "${WORK}/back.txt" --seconds 9.5
          --trace "${WORK}/back.jsonl"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "back run: zstreet sim exited with ${rc}:\n${err}")
endif()
file(READ "${WORK}/back.jsonl" back)
string(FIND "${back}" [["t":9.000,"frame":1081,"ev":"ui.hide","name":"Kerbest"]] hidden)
string(FIND "${back}" [["t":9.000,"frame":1081,"ev":"ui.show","name":"MainMenu"]] shown)
if(hidden EQUAL -1 OR shown EQUAL -1)
  message(FATAL_ERROR "back run: the back control did not swap the survival screen for the menu")
endif()
message(STATUS "survival reached from the main menu, round one under way, and back again")
