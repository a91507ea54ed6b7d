#!/usr/bin/env bash
# The soak: every shipped level played by the autopilot with SOAK_SEEDS seeds each (lantervale-sim),
# then SOAK_SESSIONS complete headless sessions of the game against the local backend, each with its
# own data folder and its own seed, played through the screens by --autoplay (first-run screens, sign-in,
# the lobby's start button, SOAK_LEVELS levels, home). Prints plays, wins, stalls, error lines,
# sanitizer reports, lost progress and the wall time; exits 1 on any stall, sanitizer report or lost
# progress (a session whose backend level is not one more than the levels it won).
# usage: scripts/soak.sh BUILD_DIR   (BUILD_DIR/bin holds lantervale, lantervale-sim, lantervale-server)
set -uo pipefail
build=${1:?usage: soak.sh BUILD_DIR}
bin="$build/bin"
seeds=${SOAK_SEEDS:-20}
sessions=${SOAK_SESSIONS:-200}
levels=${SOAK_LEVELS:-2}
jobs=${SOAK_JOBS:-$(nproc)}
out=${SOAK_OUT:-$build/soak}
root=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rm -rf "$out"
mkdir -p "$out/sessions"
start=$(date +%s)
failed=0

# 1. The levels.
last=$(ls "$root"/content/bundles/Match3Submodule/Export/levels/Release/LevelItem_*.json 2>/dev/null |
  sed 's/.*LevelItem_\([0-9]*\)\.json/\1/' | sort -n | tail -1)
sim_plays=0 sim_wins=0 sim_stalls=0 sim_errors=0 sim_sanitizer=0
if [ "$seeds" -gt 0 ] && [ -n "$last" ]; then
  echo "soak: levels 1-$last, $seeds seeds each"
  "$bin/lantervale-sim" --levels "1-$last" --seeds "$seeds" --jobs "$jobs" --log "$out/sim-logs" \
    >"$out/sim.json" 2>"$out/sim.err"
  sim_status=$?
  read -r sim_plays sim_wins sim_stalls sim_errors < <(python3 - "$out/sim.json" <<'PY'
import json, sys
try:
    doc = json.load(open(sys.argv[1]))
except Exception:
    print(0, 0, 0, 0); sys.exit()
levels = doc.get("levels", [])
print(sum(l.get("runs", 0) for l in levels), sum(l.get("wins", 0) for l in levels),
      sum(l.get("stalls", 0) for l in levels), sum(l.get("errors", 0) for l in levels))
PY
)
  sim_sanitizer=$(cat "$out/sim.err" "$out"/sim-logs* 2>/dev/null | grep -c -E "ERROR: AddressSanitizer|runtime error:" || true)
  if [ "$sim_status" -ne 0 ] && [ "$sim_stalls" -eq 0 ]; then
    echo "soak: lantervale-sim failed with status $sim_status (see $out/sim.err)"
    failed=1
  fi
fi

# 2. The sessions, each against its own backend and data folder.
session() {
  local n=$1 dir="$out/sessions/$1"
  mkdir -p "$dir"
  "$bin/lantervale-server" --port 0 --port-file "$dir/port" --db "$dir/accounts.sqlite" >"$dir/server.log" 2>&1 &
  local server=$!
  for _ in $(seq 1 200); do [ -s "$dir/port" ] && break; sleep 0.05; done
  local port
  port=$(cat "$dir/port" 2>/dev/null)
  timeout 600 "$bin/lantervale" --headless --seed "$n" --data "$dir/data" --server "http://127.0.0.1:$port/" \
    --store-account guest --autoplay "$levels" --seconds 1800 >"$dir/game.log" 2>&1
  echo $? >"$dir/status"
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  python3 - "$dir" <<'PY' >"$dir/level"
import json, sqlite3, sys
try:
    c = sqlite3.connect(sys.argv[1] + "/accounts.sqlite")
    row = c.execute("SELECT state FROM accounts ORDER BY uid DESC LIMIT 1").fetchone()
    print(json.loads(row[0])["user"]["level"] if row else 0)
except Exception:
    print(-1)
PY
}
export -f session
export bin out levels
if [ "$sessions" -gt 0 ]; then
  echo "soak: $sessions sessions of $levels level(s), $jobs at a time"
  seq 1 "$sessions" | xargs -P "$jobs" -I{} bash -c 'session {}'
fi
plays=0 wins=0 stalls=0 errors=0 sanitizer=0 lost=0
for dir in "$out"/sessions/*/; do
  [ -f "$dir/status" ] || continue
  log="$dir/game.log"
  p=$(grep -c -E "autoplay: level [0-9]+ (win|lose|quit)" "$log")
  w=$(grep -c -E "autoplay: level [0-9]+ win" "$log")
  plays=$((plays + p)); wins=$((wins + w))
  errors=$((errors + $(grep -c "\[Error\]" "$log")))
  s=$(cat "$log" "$dir/server.log" | grep -c -E "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer")
  sanitizer=$((sanitizer + s))
  status=$(cat "$dir/status")
  if [ "$status" -ne 0 ]; then
    stalls=$((stalls + 1))
    echo "soak: session $(basename "$dir") ended with status $status (see $log)"
  fi
  level=$(cat "$dir/level")
  if [ "$status" -eq 0 ] && [ "$level" -ne $((1 + w)) ]; then
    lost=$((lost + 1))
    echo "soak: session $(basename "$dir") won $w level(s) but the backend holds level $level"
  fi
done
wall=$(( $(date +%s) - start ))
echo
echo "soak: levels: $sim_plays plays, $sim_wins wins, $sim_stalls stalls, $sim_errors error lines, $sim_sanitizer sanitizer reports"
echo "soak: sessions: $sessions sessions, $plays plays, $wins wins, $stalls stalls, $errors error lines, $sanitizer sanitizer reports, $lost lost progress"
echo "soak: wall time ${wall}s"
total_stalls=$((sim_stalls + stalls))
total_sanitizer=$((sim_sanitizer + sanitizer))
if [ "$total_stalls" -gt 0 ] || [ "$total_sanitizer" -gt 0 ] || [ "$lost" -gt 0 ] || [ "$failed" -ne 0 ]; then
  exit 1
fi
exit 0
