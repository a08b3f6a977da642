# One case of SOURCE, the one marked "CASE == <CASE>  // <name> refused with:
# <error>": compiled with TWIN set it must build; compiled as written it must
# fail, and every error the compiler gives must be the quoted one. The
# compiler's echo of the source line is off, so a word of the source cannot
# stand in for the error's own text.
# In: COMPILER, SOURCE, CASE, INCLUDES (directories joined by '|').
string(REPLACE "|" ";" include_dirs "${INCLUDES}")
set(flags -std=c++20 -fPIC -fsyntax-only -fno-diagnostics-show-caret -fdiagnostics-color=never)
foreach(dir IN LISTS include_dirs)
  list(APPEND flags "-I${dir}")
endforeach()
set(ENV{LC_ALL} C)  # the compiler's own wording, with plain quotes

file(STRINGS ${SOURCE} marks REGEX "CASE == ${CASE} +// ")
list(LENGTH marks count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${count} lines of ${SOURCE} mark case ${CASE}; one must")
endif()
if(NOT marks MATCHES "// [A-Za-z]+ refused with: (.+)$")
  message(FATAL_ERROR "case ${CASE} quotes no error: ${marks}")
endif()
set(expected "${CMAKE_MATCH_1}")
set(quoted "${expected}")

function(compile out_result out_output)
  execute_process(COMMAND ${COMPILER} ${flags} -DCASE=${CASE} ${ARGN} ${SOURCE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

compile(result output -DTWIN)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the accepted twin of case ${CASE} does not compile:\n${output}")
endif()

compile(result output)
if(result EQUAL 0)
  message(FATAL_ERROR "case ${CASE} compiles; it must not")
endif()
# One list item per error line: what would split or join the items goes.
string(REGEX REPLACE "[][;]" "_" plain "${output}")
string(REGEX REPLACE "[][;]" "_" expected "${expected}")
string(REGEX MATCHALL "[^\n]*: (fatal )?error: [^\n]*" errors "${plain}")
if(NOT errors)
  message(FATAL_ERROR "case ${CASE} fails with no error line:\n${output}")
endif()
foreach(error IN LISTS errors)
  string(FIND "${error}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "case ${CASE} fails for another reason than \"${quoted}\":\n${output}")
  endif()
endforeach()
message(STATUS "case ${CASE} refused: ${quoted}")
