# The account script from an empty data folder, by clicks alone, on the embedded cloud store: the
# status label reports registering, the backup, the restore, the deletion and a signed-out backup
# in this order; the coins earned in level 1 between backup and restore are given back to the
# backup's 0; and the password typed is in neither the trace nor the error output.
# Run as: cmake -DZSTREET=<exe> -DSCRIPT=<account.txt> -DWORK=<dir> -P this file.
include("${CMAKE_CURRENT_LIST_DIR}/SimRun.cmake")
sim_run(account "${WORK}/data" "${SCRIPT}" 34 OUT trace)
expect_in_order(account "${trace}" "${WORK}/account.jsonl"
    [["ev":"ui.show","name":"SettingsMenu"]]
    [["ev":"status","text":"Registered successfully."]]
    [["ev":"status","text":"Game Data Saved"]]
    [["ev":"ui.show","name":"LevelComplete"]]
    [["key":"CCount","value":30]]
    [["ev":"ui.show","name":"SettingsMenu"]]
    [["key":"CCount","value":0]]
    [["ev":"status","text":"Data Restored"]]
    [["ev":"status","text":"Account deleted successfully."]]
    [["ev":"status","text":"Please sign in to back up your data."]])
# Exactly these five status texts: no failure message in between.
string(REGEX MATCHALL [["ev":"status"]] statuses "${trace}")
list(LENGTH statuses count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "account: ${count} status events instead of 5 in ${WORK}/account.jsonl")
endif()
# The password of the script's PasswordInput line.
file(STRINGS "${SCRIPT}" typed REGEX "^[0-9.]+ type PasswordInput ")
string(REGEX REPLACE "^[0-9.]+ type PasswordInput " "" password "${typed}")
if(password STREQUAL "")
  message(FATAL_ERROR "account: the script types no password")
endif()
foreach(output trace trace_err)
  string(FIND "${${output}}" "${password}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "account: the password appears in the ${output}")
  endif()
endforeach()
message(STATUS "account menu through the UI: statuses in order, password kept out")
