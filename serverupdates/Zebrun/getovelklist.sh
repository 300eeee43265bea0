#!/bin/sh
# getovelklist.sh
# Lists the Ovelk data directories of the repository beside this script: a header line,
# then one comma row per directory: its full path and its modified date.
dir=$(cd "$(dirname "$0")" && pwd)/repository/ovelk
echo "Directory,Date"
[ -d "$dir" ] || exit 0
for d in "$dir"/*; do
    [ -d "$d" ] || continue
    set -- $(ls -ldL "$d")
    echo "$d,$6 $7 $8"
done
exit 0
