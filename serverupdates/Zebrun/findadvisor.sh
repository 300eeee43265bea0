#!/bin/sh
# findadvisor.sh 'DIRECTORY ...'
# Lists the Pellor advisor reports found below the directories, one path a line, and links each
# into repository/advisor/ beside this script.
repo=$(cd "$(dirname "$0")" && pwd)/repository/advisor
mkdir -p "$repo" || exit 1
for dir in $1; do
    if [ -d "$dir" ]; then
        find "$dir" -type f -name '*.xml' 2>/dev/null | while IFS= read -r f; do
            echo "$f"
            case "$f" in
            "$repo"/*) ;;
            *) ln -sf "$f" "$repo/$(basename "$f")" ;;
            esac
        done
    fi
done
exit 0
