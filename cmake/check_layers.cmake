# Checks every game source and header against the layer order:
#   cmake -DSOURCE_DIR=<tree> -P cmake/check_layers.cmake
# Fails naming each include of a folder above the including one (app/ is
# above them all). The libraries' include roots stop such an include when it
# is compiled; this also reaches the headers no library of theirs compiles.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layer_order.cmake)
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

set(order platform ${GAME_LAYERS} app)
set(failures "")
foreach(folder IN LISTS GAME_LAYERS)
  list(FIND order ${folder} rank)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" to "${header}")
      list(FIND order ${to} to_rank)
      if(to_rank GREATER rank)
        list(APPEND failures "${file} -> ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "includes against the layer order (cmake/layer_order.cmake):\n  ${text}")
endif()
message(STATUS "layer order holds")
