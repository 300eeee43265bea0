#!/bin/sh
# findnmon.sh 'DIRECTORY ...'
# Lists the nmon files found below the directories, one path a line.
for dir in $1; do
    if [ -d "$dir" ]; then
        find "$dir" -type f -name '*.nmon' 2>/dev/null
    fi
done
exit 0
