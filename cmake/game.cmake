# The game: one static library per folder, `game_<folder>`, in the layer
# order of docs/architecture.md, lowest first. Each links the library below it
# (and so everything below) and compiles against an include root holding only
# platform/, the folders below it and its own (cmake/layers.cmake): an include
# of a folder above stops the build. `game` bundles them all for the program,
# the tests, the benchmarks and the fuzz targets, which see the whole tree.
# The order: cmake/layer_order.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/layer_order.cmake)

set(below platform)
set(previous "")
foreach(folder IN LISTS GAME_LAYERS)
  set(name game_${folder})
  layer_include_root(root ${name} ${below} ${folder})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  # Its own root only: a library above compiles against its own root, which
  # holds this folder too.
  target_include_directories(${name} PRIVATE "${root}")
  target_compile_definitions(${name} PUBLIC GAME_DATA_DIR="${GAME_DATA_DIR}")
  if(previous)
    target_link_libraries(${name} PUBLIC ${previous})
  else()
    target_link_libraries(${name} PUBLIC platform)
  endif()
  list(APPEND below ${folder})
  set(previous ${name})
endforeach()

add_library(game INTERFACE)
target_include_directories(game INTERFACE "${CMAKE_SOURCE_DIR}")
target_link_libraries(game INTERFACE ${previous})
