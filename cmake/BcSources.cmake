# bc_glob_sources(<out-var> <dir>...): every .cpp below the given folders, re-globbed when files
# appear or vanish, so adding a class never needs a CMake edit.
function(bc_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
