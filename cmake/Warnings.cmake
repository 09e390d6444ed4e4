# The compiler warnings of every target, the game's and the fuzz targets';
# with ORBIDAN_WERROR they stop the build.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wsuggest-override)
if(ORBIDAN_WERROR)
  add_compile_options(-Werror)
endif()
