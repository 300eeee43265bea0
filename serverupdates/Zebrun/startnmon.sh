#!/bin/sh
# startnmon.sh INTERVAL COUNT [COMMAND]
# Runs the command first (the change into the data directory), then starts nmon there in
# the background: a snapshot every INTERVAL seconds, COUNT snapshots, top processes.
INTERVAL="$1"
COUNT="$2"
FIRST="$3"
case "$INTERVAL$COUNT" in
    ''|*[!0-9]*) echo "Usage: startnmon.sh INTERVAL COUNT [COMMAND]" >&2; exit 1 ;;
esac
if [ -n "$FIRST" ]; then
    eval "$FIRST" || exit 1
fi
nohup nmon -f -s "$INTERVAL" -c "$COUNT" -t >/dev/null 2>&1 &
exit 0
