# The first-run script from an empty data folder, by clicks alone: the trace shows the title, the
# policy acceptance, the main menu, the hero selection, the level select, level 1's intro, its
# completion screen with the unlock writes, and level 2's intro, in this order. A second run on
# the same folder asks for no policy and resets nothing.
# Run as: cmake -DZSTREET=<exe> -DSCRIPT=<first-run.txt> -DWORK=<dir> -P this file.
include("${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake")

sim_run(first "${WORK}/data" "${SCRIPT}" 36 OUT trace)
expect_in_order("first run" "${trace}" "${WORK}/first.jsonl"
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
foreach(unlock [["key":"UnlockedLevel","value":2]] [["key":"LastCompletedLevel","value":1]])
  string(FIND "${trace}" "${unlock}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "first run: no unlock write ${unlock}")
  endif()
endforeach()

sim_run(second "${WORK}/data" "${SCRIPT}" 36 OUT again)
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
sim_run(declined "${WORK}/declined" "${WORK}/decline.txt" 30 OUT declined)
string(FIND "${declined}" [["ev":"end","frames":301,]] found)
if(found EQUAL -1)
  message(FATAL_ERROR "declined run: no end line right after the decline in ${WORK}/declined.jsonl")
endif()
message(STATUS "first run, second run and a declined run as expected")
