# Starts the program with no display it can reach and checks that it says so
# in one line and exits with status 1: no abort, nothing from Qt.
# Usage: cmake -DPROGRAM=<zorvat> "-DSETTINGS=NAME=value;..." -P no_display.cmake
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

set(line "Для работы Zorvat нужен графический сеанс (X11 или Wayland), но он не найден; см. README, раздел «Start it». / Zorvat needs a graphical session (X11 or Wayland) and found none; see the README, \"Start it\".\n")
if(NOT status STREQUAL "1" OR NOT err STREQUAL line OR NOT out STREQUAL "")
  message(FATAL_ERROR "with ${SETTINGS}: status ${status}\nstderr:\n${err}\nstdout:\n${out}")
endif()
