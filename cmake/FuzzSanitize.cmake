# Builds that look for bugs, each in its own build folder: `make sanitize` (the whole suite under
# AddressSanitizer and UBSan) and `make fuzz` (the libFuzzer targets of fuzz/, clang only).
# Included before any target is defined, so that the flags reach every target.
option(ZS_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(ZS_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang); implies the sanitizers" OFF)

if(ZS_SANITIZE OR ZS_FUZZ)
  # Undefined behaviour stops the program, so that a test or a fuzz run fails on it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot emit the function-type check's prologue data for some coroutines ("Cannot
    # represent a difference across sections", game/camera/TimeSloMo.cpp): that one check is off.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

if(ZS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZS_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback in every library; the fuzzer's main() only in the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
  file(GLOB ZS_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  add_custom_target(fuzz_targets)
  foreach(source ${ZS_FUZZ_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    add_executable(fuzz_${name} ${source})
    # zs_app (the script parser) brings the game and the engine; it is defined further down.
    target_link_libraries(fuzz_${name} PRIVATE zs_app)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets fuzz_${name})
  endforeach()
endif()
