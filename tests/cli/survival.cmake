# Survival from the main menu on an empty data folder, by clicks alone: the survival screen opens
# in place of the menu, the ticket of level 1 is collected, and round one shows the play screen on
# its arena, whose first wave comes at the hero. The screen's back control returns to the menu.
# Run as: cmake -DZSTREET=<exe> -DSCRIPT=<survival.txt> -DWORK=<dir> -P this file.
include("${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake")
sim_run(survival "${WORK}/data" "${SCRIPT}" 16 OUT trace)
expect_in_order(survival "${trace}" "${WORK}/survival.jsonl"
    [["ev":"ui.show","name":"MainMenu"]]
    [["ev":"ui.hide","name":"MainMenu"]]
    [["ev":"ui.show","name":"Kerbest"]]
    [["key":"SurvivalTicket_Level1","value":1]]
    [["ev":"ui.hide","name":"Kerbest"]]
    [["ev":"object.create","name":"Survival 1(Clone)"]]
    [["ev":"ui.show","name":"InGame"]]
    [["ev":"sound","clip":"WaveStart1"]]
    [["ev":"sound","clip":"zWin]])

file(WRITE "${WORK}/back.txt" "2.5 click AcceptPolicyButton\n8.5 click SurvivalButton\n9.0 click SurvivalBackButton\n")
sim_run(back "${WORK}/back" "${WORK}/back.txt" 9.5 OUT back)
string(FIND "${back}" [["t":9.000,"frame":1081,"ev":"ui.hide","name":"Kerbest"]] hidden)
string(FIND "${back}" [["t":9.000,"frame":1081,"ev":"ui.show","name":"MainMenu"]] shown)
if(hidden EQUAL -1 OR shown EQUAL -1)
  message(FATAL_ERROR "back run: the back control did not swap the survival screen for the menu")
endif()
message(STATUS "survival reached from the main menu, round one under way, and back again")
