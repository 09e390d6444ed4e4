# The tools some test suites need besides the build's own packages. A suite
# whose tools are missing is not left out silently: configuring says which
# packages to install, and each of its tests is still there, skipped with the
# same words, while the other suites run.

# Packages that scripts/install-deps.sh left out, one a line: the name, a tab
# and why.
set(ORBIDAN_LEFT_OUT_PACKAGES ${PROJECT_SOURCE_DIR}/build/left-out-packages)

# Finds each TOOL=PACKAGE pair's tool: a program, or lib:<file>, a shared
# library's file (the path of either is then in ORBIDAN_TOOL_<program or file>),
# or an absolute file name. Sets <out> to why the suite is skipped, "install <the
# missing tools' packages>" and why install-deps.sh left any of those out, or
# to nothing when every tool is there.
function(orbidan_find_suite_tools suite out)
  set(missing)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 tool)
    list(GET pair 1 package)
    if(tool MATCHES "^lib:(.+)$")
      set(file ${CMAKE_MATCH_1})
      find_library(ORBIDAN_TOOL_${file} NAMES ${file})
      if(NOT ORBIDAN_TOOL_${file})
        list(APPEND missing ${package})
      endif()
    elseif(IS_ABSOLUTE "${tool}")
      if(NOT EXISTS "${tool}")
        list(APPEND missing ${package})
      endif()
    else()
      find_program(ORBIDAN_TOOL_${tool} ${tool})
      if(NOT ORBIDAN_TOOL_${tool})
        list(APPEND missing ${package})
      endif()
    endif()
  endforeach()
  set(reason)
  if(missing)
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing " " packages)
    set(reason "install ${packages}")
    orbidan_left_out_reasons(why ${missing})
    if(why)
      string(APPEND reason " (${why})")
    endif()
  endif()
  orbidan_report_suite(${suite} "${reason}")
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

# Sets <out> to what install-deps.sh said of those packages it left out.
function(orbidan_left_out_reasons out)
  set(reasons)
  if(EXISTS ${ORBIDAN_LEFT_OUT_PACKAGES})
    file(STRINGS ${ORBIDAN_LEFT_OUT_PACKAGES} lines)
    foreach(line IN LISTS lines)
      string(FIND "${line}" "\t" tab)
      string(SUBSTRING "${line}" 0 ${tab} package)
      math(EXPR after "${tab} + 1")
      string(SUBSTRING "${line}" ${after} -1 why)
      if(package IN_LIST ARGN)
        list(APPEND reasons "scripts/install-deps.sh left ${package} out: ${why}")
      endif()
    endforeach()
  endif()
  list(JOIN reasons ". " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# Says at configure time that the suite is skipped, when there is a reason.
function(orbidan_report_suite suite reason)
  if(reason)
    message(STATUS "The ${suite} tests are skipped: ${reason}")
  endif()
endfunction()

# add_test(NAME <name> ...) when there is no reason to skip; else a test of
# that name that is skipped and says why.
function(orbidan_add_suite_test skip_reason name)
  if(skip_reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${skip_reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
  else()
    add_test(NAME ${name} ${ARGN})
  endif()
endfunction()
