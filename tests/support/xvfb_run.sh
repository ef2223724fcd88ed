#!/usr/bin/env bash
# Runs a command on a private Xvfb server, as `xvfb-run -a -s "SERVER ARGS" COMMAND...` does, except that the
# server picks its free display number itself (-displayfd): window tests started at the same moment never pick
# the same number, so none of them ends up drawing on another test's server that goes away under it.
set -uo pipefail
server_args=""
while [ $# -gt 0 ]; do
  case "$1" in
    -a) shift ;;
    -s) server_args=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "xvfb_run.sh: no command to run" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "xvfb_run.sh: Xvfb is not installed" >&2; exit 2; }
number_file=$(mktemp)
# shellcheck disable=SC2086  # the server arguments are words
Xvfb -displayfd 3 -nolisten tcp $server_args 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 200); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "xvfb_run.sh: Xvfb did not start" >&2; exit 2; }
  sleep 0.05
done
display=$(tr -dc '0-9' <"$number_file")
[ -n "$display" ] || { echo "xvfb_run.sh: Xvfb gave no display number" >&2; exit 2; }
DISPLAY=":$display" "$@"
