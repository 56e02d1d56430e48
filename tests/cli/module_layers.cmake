# The module-layer check refuses includes that go up the layers, names the file and line, and
# passes a tree without them. Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<dir> -P this file.
cmake_minimum_required(VERSION 3.20)
if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "needs -DCHECK=<CheckLayers.cmake> -DWORK=<folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
set(rules "base:|core:base|engine:core,base")

function(run_check root out_rc out_err)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DRULES=${rules}" -DJSON_MODULES=engine
                          -DSTAMP=${root}/ok -P ${CHECK}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_err} "${err}${out}" PARENT_SCOPE)
endfunction()

# A clean tree.
set(good "${WORK}/good")
file(WRITE "${good}/platform/base/Math.h" "#pragma once\n")
file(WRITE "${good}/platform/core/Scene.h" "#pragma once\n#include <vector>\n\n#include \"platform/base/Math.h\"\n")
file(WRITE "${good}/platform/engine/Engine.h" "#pragma once\n#include <nlohmann/json.hpp>\n#include \"platform/core/Scene.h\"\n")
file(WRITE "${good}/game/flow/Level.cpp" "#include \"platform/engine/Engine.h\"\n")
run_check("${good}" rc err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a tree without back-edges was refused:\n${err}")
endif()

# Every kind of refused include, each reported as file:line.
set(bad "${WORK}/bad")
file(COPY "${good}/" DESTINATION "${bad}")
file(WRITE "${bad}/platform/core/Component.h"
     "#pragma once\n// a component\n#include \"platform/engine/Engine.h\"\n#include <SDL.h>\n#include <nlohmann/json.hpp>\n")
file(WRITE "${bad}/platform/base/Log.cpp" "\n\n#include \"game/flow/Level.h\"\n")
file(WRITE "${bad}/game/flow/Menu.cpp" "#include \"apps/zstreet/Options.h\"\n")
file(MAKE_DIRECTORY "${bad}/platform/stray")
run_check("${bad}" rc err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a tree with back-edges was accepted")
endif()
foreach(expected
        "platform/core/Component.h:3: platform/core may not include platform/engine"
        "platform/core/Component.h:4: only platform/backend/sdl and apps/ include SDL"
        "platform/core/Component.h:5: nlohmann-json belongs in"
        "platform/base/Log.cpp:3: platform/base may not include game/"
        "game/flow/Menu.cpp:1: game/ may not include apps/"
        "platform/stray: not a declared module")
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${err}")
  endif()
endforeach()
message(STATUS "module layers: back-edges refused with file and line")
