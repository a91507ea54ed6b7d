# Sourced by the Xvfb tests: start_xvfb FIRST LAST WORK [READY...] starts Xvfb on the first free display
# number in FIRST..LAST (1280 x 800), exports DISPLAY, sets XVFB_PID and waits until READY succeeds
# (default: the display's socket exists). Exits 1 with Xvfb's log when it cannot start.
start_xvfb() {
  local first=$1 last=$2 work=$3
  shift 3
  DISPLAY_NUM=""
  for n in $(seq "$first" "$last"); do
    if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then
      DISPLAY_NUM=$n
      break
    fi
  done
  if [ -z "$DISPLAY_NUM" ]; then
    echo "FAIL: no free X display number"
    exit 1
  fi
  export DISPLAY=":${DISPLAY_NUM}"
  Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if [ $# -gt 0 ]; then
      "$@" >/dev/null 2>&1 && break
    else
      [ -e "/tmp/.X11-unix/X${DISPLAY_NUM}" ] && break
    fi
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
    fi
    sleep 0.1
  done
}
