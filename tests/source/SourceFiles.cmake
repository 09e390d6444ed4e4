# The project's C++ files (*.cpp and *.h), relative to SOURCE_DIR, sorted;
# build folders (those holding a CMakeCache.txt) and hidden folders left out.
function(orbidan_cpp_files out)
  file(GLOB_RECURSE caches RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/CMakeCache.txt)
  list(TRANSFORM caches REPLACE "CMakeCache.txt$" "")
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
  list(FILTER files EXCLUDE REGEX "(^|/)\\.")
  foreach(build_folder IN LISTS caches)
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" build_folder "${build_folder}")
    list(FILTER files EXCLUDE REGEX "^${build_folder}")
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
