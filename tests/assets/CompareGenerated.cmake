# Runs the artwork and the sound generators into a scratch folder and compares
# every file they write, and every file they should have written, with assets/.
# Arguments: PYTHON, SOURCE_DIR, SCRATCH_DIR.

function(regenerate script folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/${script} ${folder}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (${result}):\n${errors}")
  endif()
endfunction()

# Compares the files matching the name patterns in the committed and the regenerated folder.
function(compare committed regenerated)
  list(TRANSFORM ARGN PREPEND ${committed}/ OUTPUT_VARIABLE committed_patterns)
  list(TRANSFORM ARGN PREPEND ${regenerated}/ OUTPUT_VARIABLE regenerated_patterns)
  file(GLOB expected RELATIVE ${committed} LIST_DIRECTORIES false ${committed_patterns})
  file(GLOB written RELATIVE ${regenerated} LIST_DIRECTORIES false ${regenerated_patterns})
  if(NOT expected STREQUAL written)
    message(SEND_ERROR "${committed} holds [${expected}] but the generator writes [${written}]")
  endif()
  foreach(name IN LISTS written)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${committed}/${name} ${regenerated}/${name}
                    RESULT_VARIABLE different)
    if(different)
      message(SEND_ERROR "${committed}/${name} differs from what the generator writes (${regenerated}/${name})")
    endif()
  endforeach()
endfunction()

regenerate(tools/art/draw_art.py ${SCRATCH_DIR}/art)
regenerate(tools/sounds/generate.py ${SCRATCH_DIR}/sounds)
compare(${SOURCE_DIR}/assets ${SCRATCH_DIR}/art *.xpm)
compare(${SOURCE_DIR}/assets/sounds ${SCRATCH_DIR}/sounds *.wav *.mid)
