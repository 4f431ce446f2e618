# The order of the game's libraries, lowest first (docs/architecture.md): a
# folder may include and link only platform/, the folders before it and its
# own. cmake/game.cmake builds one library per folder from it;
# cmake/check_layers.cmake checks every include against it.
set(GAME_LAYERS state core artifacts hero enemies army items spirits rewards campaign scenes)

# The upward includes still left while the layers issue moves them away, one
# "<file> -> <header>" each, and the folders above a library that its include
# root still holds for them ("<library folder>:<folder>[,<folder>...]"). Both
# lists only shrink; an include that is not listed fails the check.
set(GAME_TOLERATED_INCLUDES
)
set(GAME_TOLERATED_UPWARD
)
