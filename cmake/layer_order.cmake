# The order of the game's libraries, lowest first (docs/architecture.md): a
# folder may include and link only platform/, the folders before it and its
# own. cmake/game.cmake builds one library per folder from it;
# cmake/check_layers.cmake checks every include against it.
set(GAME_LAYERS state core artifacts hero enemies army items spirits rewards campaign scenes)
