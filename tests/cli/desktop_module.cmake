# The desktop game is a module of its own: a headless run maps none of SDL, X11 or the audio
# libraries, and the desktop still loads its module and draws a frame (SDL's dummy drivers, no
# window). Run as: cmake -DZSTREET=<exe> -DWORK=<dir> -P this file.
if(NOT ZSTREET OR NOT WORK)
  message(FATAL_ERROR "needs -DZSTREET=<executable> -DWORK=<folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The dynamic loader names every file it maps (LD_DEBUG=files), those opened later included.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files "${ZSTREET}" sim --frames 1 --data-dir "${WORK}/sim"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE loaded)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zstreet sim --frames 1 exited with ${rc}")
endif()
foreach(library libSDL2 libX11 libasound libpulse libwayland zstreet-desktop)
  string(FIND "${loaded}" "${library}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "zstreet sim loaded ${library}")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${ZSTREET}" --frames 2
          --screenshot "${WORK}/shot.bmp" --data-dir "${WORK}/desktop"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/shot.bmp")
  message(FATAL_ERROR "the desktop game exited with ${rc} and no picture:\n${err}")
endif()
