#!/bin/sh
# findrepository.sh KEY ENDING 'DIRECTORY ...'
# Lists the files ending in .ENDING found below the directories, one path a line, and links
# each into repository/KEY beside this script.
repo=$(cd "$(dirname "$0")" && pwd)/repository/$1
ending=$2
mkdir -p "$repo" || exit 1
for dir in $3; do
    if [ -d "$dir" ]; then
        find "$dir" -type f -name "*.$ending" 2>/dev/null | while IFS= read -r f; do
            echo "$f"
            case "$f" in
            "$repo"/*) ;;
            *) ln -sf "$f" "$repo/$(basename "$f")" ;;
            esac
        done
    fi
done
exit 0
