#!/bin/sh
# findadvisor.sh 'DIRECTORY ...'
# Lists the Pellor advisor reports found below the directories, one path a line.
for dir in $1; do
    if [ -d "$dir" ]; then
        find "$dir" -type f -name '*.xml' 2>/dev/null
    fi
done
exit 0
