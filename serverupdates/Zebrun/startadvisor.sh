#!/bin/sh
# startadvisor.sh MINUTES LEVEL [COMMAND]
# Runs the command first (the change into the advisor directory), then starts the Pellor
# advisor there in the background for MINUTES minutes at report level LEVEL (1 or 2).
MINUTES="$1"
LEVEL="$2"
FIRST="$3"
case "$MINUTES$LEVEL" in
    ''|*[!0-9]*) echo "Usage: startadvisor.sh MINUTES LEVEL [COMMAND]" >&2; exit 1 ;;
esac
if [ -n "$FIRST" ]; then
    eval "$FIRST" || exit 1
fi
nohup part -i "$MINUTES" -t "$LEVEL" >/dev/null 2>&1 &
exit 0
