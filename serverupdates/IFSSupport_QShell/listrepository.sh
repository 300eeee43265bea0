#!/usr/bin/qsh
# listrepository.sh KEY ENDING
# The files ending in .ENDING of the Vantrel repository's folder KEY: a header line, then one
# comma row per file: its full path, its size in bytes, its modified date and its modified
# date and time.
dir=/QKVD/UserData/Vantrel/repository/$1
echo "Name,Size (bytes),Modified date,Time"
[ -d "$dir" ] || exit 0
for f in "$dir"/*."$2"; do
    [ -f "$f" ] || continue
    set -- $(ls -ldL "$f")
    echo "$f,$5,$6 $7,$6 $7 $8"
done
exit 0
