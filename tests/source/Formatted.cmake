# Fails when a C++ file is not laid out as .clang-format says, naming where.
#   cmake -DSOURCE_DIR=<source folder> -DCLANG_FORMAT=<clang-format> -P Formatted.cmake
include(${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake)

orbidan_cpp_files(files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result)
list(LENGTH files count)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Not laid out as .clang-format says (clang-format -i <file> mends it)")
endif()
message(STATUS "${count} files laid out as .clang-format says")
