#!/usr/bin/env bash
# Starts the local backend (when it is built) in the background, then the game in a window; the backend
# is stopped when the game exits. A backend already answering on the port (another `make play`, or one
# started by hand) is used as it is and left running.
set -euo pipefail
build=${1:-build/release}
bin="$build/bin"
port=${SERVER_PORT:-18088}
server_pid=""

# The reply of GET /app on the port, or nothing when no one answers there.
app_reply() {
  local reply=""
  if exec 3<>"/dev/tcp/127.0.0.1/$port"; then
    printf 'GET /app HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3
    reply=$(timeout 2 cat <&3 || true)
    exec 3>&- 3<&-
  fi
  printf '%s' "$reply"
}

is_backend() {
  [[ "$(app_reply 2>/dev/null)" == *allowGuestLogin* ]]
}

port_taken() {
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
}

stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}

if [ -x "$bin/lantervale-server" ]; then
  if is_backend; then
    echo "play: a local backend already answers on port $port; using it" >&2
  elif port_taken; then
    echo "play: port $port is taken by something that is not the local backend;" \
      "stop it, or pick a free port: make play SERVER_PORT=N" >&2
    exit 1
  else
    # Its default database lives in the writable folder, beside the game's own data.
    "$bin/lantervale-server" --port "$port" &
    server_pid=$!
    trap stop_server EXIT
    for _ in $(seq 100); do
      is_backend && break
      if ! kill -0 "$server_pid" 2>/dev/null; then
        wait "$server_pid" || true
        server_pid=""
        echo "play: the local backend did not start (see its message above)" >&2
        exit 1
      fi
      sleep 0.1
    done
    is_backend || { echo "play: the local backend does not answer on port $port" >&2; exit 1; }
  fi
fi
# The game's LocalServer setting names port 18088; another port is handed to it.
game_args=()
if [ "$port" != 18088 ]; then game_args+=(--server "http://127.0.0.1:$port/"); fi
"$bin/lantervale" "${game_args[@]}" "${@:2}"
