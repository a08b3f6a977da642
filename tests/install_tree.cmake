# Installs the build with --strip into a scratch DESTDIR under another prefix
# and checks the tree: the program without symbols, the desktop entry and one
# icon per size, each PNG as large as its directory says.
# Usage: cmake -DBUILD_DIR=<build> -DICON_SIZES="16;32;..." -P install_tree.cmake
cmake_minimum_required(VERSION 3.25)

set(root "${BUILD_DIR}/install-tree")
set(prefix "opt/zorvat")
file(REMOVE_RECURSE "${root}")
# Only the default component: its manifest has a name of its own, so a
# user's build/install_manifest.txt is left as it was.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${root}"
          ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "/${prefix}" --strip --component Unspecified
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected "${prefix}/bin/zorvat" "${prefix}/share/applications/zorvat.desktop")
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected "${prefix}/share/icons/hicolor/${size}x${size}/apps/zorvat.png")
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

foreach(size IN LISTS ICON_SIZES)
  set(icon "${root}/${prefix}/share/icons/hicolor/${size}x${size}/apps/zorvat.png")
  file(READ "${icon}" header LIMIT 24 HEX)
  # The PNG signature, then IHDR's width and height as 32-bit big-endian numbers.
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon}: ${width}x${height}, signature ${signature}")
  endif()
endforeach()

find_program(READELF NAMES readelf REQUIRED)
execute_process(COMMAND "${READELF}" -S --wide "${root}/${prefix}/bin/zorvat"
                OUTPUT_VARIABLE sections RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT sections MATCHES "\\.text")
  message(FATAL_ERROR "readelf failed on the installed program: ${status}")
endif()
if(sections MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "the installed program is not stripped")
endif()
message(STATUS "install tree as expected")
