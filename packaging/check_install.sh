#!/usr/bin/env bash
# Checks the game as a user gets it: installed under a prefix with `cmake --install`, and as the
# Debian package installed with apt-get. Each time the installed halfstep-replay, given no
# gamedata folder, must find the installed gamedata, reach the map of a new game, and save it in
# the player's own data folder.
# Usage: packaging/check_install.sh BUILD_DIR   (after the build; needs root for the package)
set -euo pipefail
build=$(cd "${1:?usage: check_install.sh BUILD_DIR}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check_install: $*" >&2
  exit 1
}

# Runs the replay program from a folder with no gamedata, with a home of its own: through the
# title into a new game, then the party menu's SAVE into slot 1. The game then waits on the map
# for a key the script does not have (status 3).
plays_and_saves() {
  local replay=$1 gamedata=$2 run="$scratch/run-$RANDOM"
  mkdir -p "$run/home"
  local status=0
  (cd "$run" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$run/home" \
    "$replay" --seed 1 --keys "x x down a w down*5 a a" --dump-state state.bin 2>errors) ||
    status=$?
  [ "$status" -eq 3 ] ||
    fail "$replay ended with status $status instead of waiting on the map: $(cat "$run/errors")"
  # Saving in the player's folder is what an installed game does: nothing to remark on.
  [ ! -s "$run/errors" ] || fail "$replay said: $(cat "$run/errors")"
  # The state's area (the position block at 459, its third word) is set once a game runs.
  local area
  area=$(od -An -t d2 -j 463 -N 2 "$run/state.bin" | tr -d ' ')
  [ "$area" -gt 0 ] || fail "$replay stopped before the map (area $area)"
  # The installed gamedata is everyone's: the save goes to the player's own data folder.
  [ -s "$run/home/.local/share/halfstep/savefile.dat" ] ||
    fail "$replay saved nowhere in the player's data folder"
  [ ! -e "$gamedata/savefile.dat" ] || fail "$replay saved into the installed $gamedata"
  echo "check_install: $replay reached area $area and saved in the player's folder"
}

expect_files() {
  local prefix=$1
  for file in bin/halfstep bin/halfstep-replay bin/halfstep-data \
    share/halfstep/gamedata/mypal.pal share/applications/halfstep.desktop \
    share/icons/hicolor/16x16/apps/halfstep.png share/icons/hicolor/256x256/apps/halfstep.png \
    share/man/man6/halfstep.6.gz share/man/man6/halfstep-replay.6.gz \
    share/man/man1/halfstep-data.1.gz; do
    [ -e "$prefix/$file" ] || fail "$prefix/$file is missing"
  done
  ! ls "$prefix/share/halfstep/gamedata" | grep -qi '^savefile' ||
    fail "a save file was installed"
}

# Under a prefix.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
expect_files "$scratch/prefix"
plays_and_saves "$scratch/prefix/bin/halfstep-replay" "$scratch/prefix/share/halfstep/gamedata"
"$scratch/prefix/bin/halfstep" --version

# As the Debian package.
cmake --build "$build" --target package >/dev/null
packages=("$build"/halfstep_*.deb)
[ -f "${packages[0]}" ] || fail "no package in $build"
apt-get install -y "${packages[0]}"
expect_files /usr
plays_and_saves /usr/bin/halfstep-replay /usr/share/halfstep/gamedata
man -w halfstep >/dev/null 2>&1 || [ ! -x /usr/bin/man ] || fail "man does not find halfstep(6)"
apt-get remove -y halfstep >/dev/null
echo "check_install: the prefix install and the package are sound"
