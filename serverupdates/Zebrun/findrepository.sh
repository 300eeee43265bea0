#!/bin/sh
# findrepository.sh KEY ENDING 'DIRECTORY ...' [TYPE]
# Lists the entries ending in .ENDING found below the directories, one path a line, and
# links each into repository/KEY beside this script. TYPE is f (files, the default) or d
# (directories, which are not searched further).
repo=$(cd "$(dirname "$0")" && pwd)/repository/$1
ending=$2
type=${4:-f}
mkdir -p "$repo" || exit 1
for dir in $3; do
    if [ -d "$dir" ]; then
        find "$dir" -type "$type" -name "*.$ending" -prune 2>/dev/null | while IFS= read -r f; do
            echo "$f"
            case "$f" in
            "$repo"/*) ;;
            *) ln -sfn "$f" "$repo/$(basename "$f")" ;;
            esac
        done
    fi
done
exit 0
