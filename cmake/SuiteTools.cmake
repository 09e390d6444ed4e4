# The tools some test suites need besides the build's own packages. A suite
# whose tools are missing is not left out silently: configuring says which
# packages to install, and each of its tests is still there, skipped with the
# same words, while the other suites run.

# Finds each TOOL=PACKAGE pair's tool, a program (its path is then in
# ORBIDAN_TOOL_<program>) or an absolute file name. Sets <out> to why the
# suite is skipped, "install <the missing tools' packages>", or to nothing
# when every tool is there.
function(orbidan_find_suite_tools suite out)
  set(missing)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 tool)
    list(GET pair 1 package)
    if(IS_ABSOLUTE "${tool}")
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
  endif()
  orbidan_report_suite(${suite} "${reason}")
  set(${out} "${reason}" PARENT_SCOPE)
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
