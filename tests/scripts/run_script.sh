#!/bin/sh
# Plays one headless script on a fresh save in the current folder:
#   run_script.sh GAME SCRIPT [FLAGS...]
set -eu
game=$1
script=$2
shift 2
rm -rf save
exec "$game" --headless --save-dir save --seed 1 --script "$script" "$@"
