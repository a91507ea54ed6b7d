#!/usr/bin/env bash
# Opens the game in a real X window under Xvfb, clicks the sample scene's "开始 Play" button with
# xdotool and checks that the game logged the click. Exits 77 (skipped) when Xvfb or xdotool is missing.
#   tools/xvfb_click_test.sh path/to/lantervale path/to/tests/fixtures
set -u

GAME=${1:?usage: xvfb_click_test.sh LANTERVALE FIXTURES_DIR}
FIXTURES=${2:?usage: xvfb_click_test.sh LANTERVALE FIXTURES_DIR}
# The play button's centre in window pixels (the sample canvas is 1280 x 720 at scale 1).
BUTTON_X=204
BUTTON_Y=226
EXPECTED="Button 'Canvas/Panel/PlayButton' clicked"

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display number nobody uses.
source "$(dirname "$0")/xvfb_display.sh"
start_xvfb 90 140 "$WORK" xdotool getdisplaygeometry

# Bounded: the game quits by itself after 40 seconds at the latest.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --seconds 40 --software --data "$WORK/data" \
  --content-root "$FIXTURES" --scene-template Sample/SampleScene >"$WORK/game.log" 2>&1 &
GAME_PID=$!

WINDOW=""
for _ in $(seq 1 150); do
  WINDOW=$(xdotool search --name '^Lantervale$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] && break
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    echo "FAIL: the game exited before opening a window"; cat "$WORK/game.log"; exit 1
  fi
  sleep 0.1
done
if [ -z "$WINDOW" ]; then
  echo "FAIL: no game window appeared"; cat "$WORK/game.log"; exit 1
fi

# Give the first scene a moment to load, then click until the click is logged (a click that lands
# before the scene exists is simply lost). The window is looked up again on every attempt: the first
# id found can be gone by then, and on a loaded machine the scene may take many seconds to appear.
for attempt in $(seq 1 40); do
  sleep 0.5
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    break
  fi
  WINDOW=$(xdotool search --name '^Lantervale$' 2>/dev/null | head -n 1)
  [ -z "$WINDOW" ] && continue
  xdotool mousemove --window "$WINDOW" "$BUTTON_X" "$BUTTON_Y" click 1 2>/dev/null
  for _ in $(seq 1 10); do
    if grep -qF "$EXPECTED" "$WORK/game.log"; then
      echo "PASS: click received (attempt $attempt)"
      exit 0
    fi
    sleep 0.1
  done
done
echo "FAIL: the click was not received"
cat "$WORK/game.log"
exit 1
