#!/usr/bin/env bash
# Starts the local backend (when it is built) in the background, then the game in a window.
set -euo pipefail
build=${1:-build/release}
bin="$build/bin"
server_pid=""
if [ -x "$bin/lantervale-server" ]; then
  "$bin/lantervale-server" --port "${SERVER_PORT:-18088}" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
fi
"$bin/lantervale" "${@:2}"
