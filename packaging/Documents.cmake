# The manual page, the changelog and the copyright file, installed by
# `cmake --install` and in the package. The manual page and the changelog are
# compressed as Debian keeps them: at the highest level, without a time stamp.
find_program(GZIP gzip REQUIRED)

set(doc_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)

# Compresses SOURCE into OUTPUT at build time.
function(orbidan_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}"
    VERBATIM
  )
endfunction()

configure_file(orbidan.6.in ${doc_dir}/orbidan.6 @ONLY)
configure_file(changelog.in ${doc_dir}/changelog @ONLY)
orbidan_gzip(${doc_dir}/orbidan.6 ${doc_dir}/orbidan.6.gz)
orbidan_gzip(${doc_dir}/changelog ${doc_dir}/changelog.gz)
add_custom_target(orbidan_docs ALL DEPENDS ${doc_dir}/orbidan.6.gz ${doc_dir}/changelog.gz)

# The copyright file in Debian's machine-readable format, its licence text
# taken from LICENSE: the "Copyright (c) ..." line gives the holders, the
# lines after it the licence, each indented by one blank, empty ones as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(ORBIDAN_COPYRIGHT "")
set(ORBIDAN_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(ORBIDAN_COPYRIGHT ${CMAKE_MATCH_1})
  elseif(ORBIDAN_COPYRIGHT AND (ORBIDAN_LICENSE_TEXT OR NOT line STREQUAL ""))
    if(line STREQUAL "")
      set(line ".")
    endif()
    string(APPEND ORBIDAN_LICENSE_TEXT "\n ${line}")
  endif()
endforeach()
if(NOT ORBIDAN_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no \"Copyright (c) ...\" line")
endif()
configure_file(copyright.in ${doc_dir}/copyright @ONLY)

install(FILES ${doc_dir}/orbidan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${doc_dir}/changelog.gz ${doc_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
