#!/bin/sh
# findnmon.sh 'DIRECTORY ...'
# Lists the nmon files found below the directories, one path a line, and links each
# into repository/nmon/ beside this script.
repo=$(cd "$(dirname "$0")" && pwd)/repository/nmon
mkdir -p "$repo" || exit 1
for dir in $1; do
    if [ -d "$dir" ]; then
        find "$dir" -type f -name '*.nmon' 2>/dev/null | while IFS= read -r f; do
            echo "$f"
            case "$f" in
            "$repo"/*) ;;
            *) ln -sf "$f" "$repo/$(basename "$f")" ;;
            esac
        done
    fi
done
exit 0
