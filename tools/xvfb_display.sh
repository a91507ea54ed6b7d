# Sourced by the Xvfb tests: start_xvfb FIRST LAST WORK [READY...] starts Xvfb on the first free display
# number in FIRST..LAST (1280 x 800), exports DISPLAY, sets XVFB_PID and waits until READY succeeds
# (default: the display's socket exists). A number another server takes first is passed over; a server
# not ready within 30 seconds (a loaded machine) fails the test with Xvfb's log rather than letting the
# game start without a display.
start_xvfb() {
  local first=$1 last=$2 work=$3
  shift 3
  for n in $(seq "$first" "$last"); do
    if [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; then
      continue
    fi
    DISPLAY_NUM=$n
    export DISPLAY=":${DISPLAY_NUM}"
    Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 300); do
      if ! kill -0 "$XVFB_PID" 2>/dev/null; then
        # Taken by a server that started at the same moment: try the next number.
        XVFB_PID=""
        break
      fi
      if [ $# -gt 0 ]; then
        "$@" >/dev/null 2>&1 && return 0
      else
        [ -e "/tmp/.X11-unix/X${DISPLAY_NUM}" ] && return 0
      fi
      sleep 0.1
    done
    if [ -n "$XVFB_PID" ]; then
      echo "FAIL: Xvfb on $DISPLAY was not ready within 30 seconds"; cat "$work/xvfb.log"; exit 1
    fi
  done
  echo "FAIL: no free X display number"
  cat "$work/xvfb.log" 2>/dev/null
  exit 1
}
