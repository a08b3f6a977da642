# Starts the program with no display it can reach and checks that it says so
# in one line and exits with status 1: no abort, nothing from Qt.
# Usage: cmake -DPROGRAM=<zorvat> -DLINE_PROGRAM=<prints that line>
#              "-DSETTINGS=NAME=value;..." -P no_display.cmake
# Every variable that would pick or name a display is unset first.
cmake_minimum_required(VERSION 3.25)

foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
  unset(ENV{${name}})
endforeach()
foreach(setting IN LISTS SETTINGS)
  string(REGEX MATCH "^([^=]+)=(.*)$" setting "${setting}")
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()
# Run directly, not through `cmake -E env`, so an abort shows as one here.
execute_process(COMMAND "${PROGRAM}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)

execute_process(COMMAND "${LINE_PROGRAM}" RESULT_VARIABLE printed OUTPUT_VARIABLE line)
if(NOT printed STREQUAL "0" OR line STREQUAL "")
  message(FATAL_ERROR "${LINE_PROGRAM} gave no line: ${printed}")
endif()
if(NOT status STREQUAL "1" OR NOT err STREQUAL line OR NOT out STREQUAL "")
  message(FATAL_ERROR "with ${SETTINGS}: status ${status}\nstderr:\n${err}\nstdout:\n${out}")
endif()
