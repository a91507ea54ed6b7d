# Compiler, linker and cache choices shared by every target.
find_program(LV_CCACHE ccache)
if(LV_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${LV_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${LV_CCACHE})
endif()

find_program(LV_MOLD mold)
find_program(LV_LLD ld.lld)
if(LV_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(LV_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(LV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A fuzzing build (clang): every object carries the fuzzer's coverage counters and both sanitizers; only
# the fuzz targets link the fuzzer's own main.
if(LV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Thin static libraries: an archive lists its objects instead of copying them, which halves the size
# of a build folder; every linker we use reads them.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
