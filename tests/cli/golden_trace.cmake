# A short run of `zstreet sim` (the demo script on story level 1, 10 seconds: scene, hero, inputs,
# sounds, saves, screens) must give the committed trace byte for byte. When a change is meant to
# alter the trace, regenerate the file on purpose:
#   build/zstreet sim --data-dir "$(mktemp -d)" --level 1 --script content/scripts/demo.txt \
#     --seconds 10 --trace tests/cli/golden/demo-10s.jsonl
# Run as: cmake -DZSTREET=<exe> -DSCRIPT=<demo.txt> -DWORK=<dir> -DGOLDEN=<file> -P this file.
if(NOT ZSTREET OR NOT SCRIPT OR NOT WORK OR NOT GOLDEN)
  message(FATAL_ERROR "needs -DZSTREET=<executable> -DSCRIPT=<script> -DWORK=<folder> -DGOLDEN=<trace file>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${ZSTREET}" sim --data-dir "${WORK}/data" --level 1 --script "${SCRIPT}" --seconds 10
          --trace "${WORK}/trace.jsonl"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zstreet sim exited with ${rc}:\n${err}")
endif()
file(SHA256 "${WORK}/trace.jsonl" got)
file(SHA256 "${GOLDEN}" want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the trace differs from ${GOLDEN}: compare ${WORK}/trace.jsonl (diff -u)")
endif()
message(STATUS "zstreet sim: trace equal to ${GOLDEN}")
