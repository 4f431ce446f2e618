# Include roots that hold only what a library may include.
#
# layer_include_root(<var> <name> <folder>...) makes the folder
# ${CMAKE_BINARY_DIR}/include_roots/<name> holding one symbolic link per named
# source folder (and nothing else) and sets <var> to it. A library that
# compiles against that root alone, instead of the source tree, cannot include
# a header of any other folder: the include is not found and the build stops.
set(LAYER_ROOTS_DIR "${CMAKE_BINARY_DIR}/include_roots")

function(layer_include_root var name)
  set(root "${LAYER_ROOTS_DIR}/${name}")
  file(MAKE_DIRECTORY "${root}")
  # Links left from an earlier configure that are no longer wanted.
  file(GLOB present LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  foreach(entry IN LISTS present)
    if(NOT entry IN_LIST ARGN)
      file(REMOVE "${root}/${entry}")
    endif()
  endforeach()
  foreach(folder IN LISTS ARGN)
    set(target "${CMAKE_SOURCE_DIR}/${folder}")
    set(link "${root}/${folder}")
    if(IS_SYMLINK "${link}")
      file(READ_SYMLINK "${link}" points_to)
      if(NOT points_to STREQUAL target)
        file(REMOVE "${link}")
      endif()
    endif()
    if(EXISTS "${target}" AND NOT IS_SYMLINK "${link}")
      file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
    endif()
  endforeach()
  set(${var} "${root}" PARENT_SCOPE)
endfunction()
