#!/usr/bin/env bash
# Plays an input script in a real X window under Xvfb (the same script the headless run plays) and
# checks that it passed and wrote its screenshot. Exits 77 (skipped) when Xvfb is missing.
#   tools/xvfb_input_script_test.sh path/to/lantervale path/to/tests/fixtures SCRIPT SCREENSHOT
set -u

GAME=${1:?usage: xvfb_input_script_test.sh LANTERVALE FIXTURES_DIR SCRIPT SCREENSHOT}
FIXTURES=${2:?usage: xvfb_input_script_test.sh LANTERVALE FIXTURES_DIR SCRIPT SCREENSHOT}
SCRIPT=${3:?usage: xvfb_input_script_test.sh LANTERVALE FIXTURES_DIR SCRIPT SCREENSHOT}
SHOT=${4:?usage: xvfb_input_script_test.sh LANTERVALE FIXTURES_DIR SCRIPT SCREENSHOT}

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display number nobody uses.
source "$(dirname "$0")/xvfb_display.sh"
start_xvfb 141 190 "$WORK"

# The X and D-Bus client libraries keep a few allocations to the end of the process; they are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Bounded: the run ends by itself after 60 seconds at the latest (a step cut short fails it).
(cd "$WORK" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --seconds 60 --software --data "$WORK/data" \
  --content-root "$FIXTURES" --scene-template Script/ScriptScene --input-script "$SCRIPT") >"$WORK/game.log" 2>&1
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "FAIL: the script exited with $rc in a window"; cat "$WORK/game.log"; exit 1
fi
if ! grep -qF "Lantervale starting (window" "$WORK/game.log"; then
  echo "FAIL: the run did not open a window"; cat "$WORK/game.log"; exit 1
fi
if [ "$(head -c 8 "$WORK/$SHOT" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "FAIL: no PNG screenshot at $SHOT"; cat "$WORK/game.log"; exit 1
fi
echo "PASS: the script ran in a window"
