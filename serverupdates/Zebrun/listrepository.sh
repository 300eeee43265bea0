#!/bin/sh
# listrepository.sh KEY ENDING
# Lists the files ending in .ENDING of repository/KEY beside this script: a header line,
# then one comma row per file: its full path, its size in bytes, its modified date and time.
dir=$(cd "$(dirname "$0")" && pwd)/repository/$1
echo "Name,Size (bytes),Modified date,Time"
[ -d "$dir" ] || exit 0
for f in "$dir"/*."$2"; do
    [ -f "$f" ] || continue
    size=$(wc -c < "$f" | tr -d ' ')
    set -- $(ls -ldL "$f")
    echo "$f,$size,$6 $7,$6 $7 $8"
done
exit 0
