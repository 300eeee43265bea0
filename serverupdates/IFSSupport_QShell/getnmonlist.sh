#!/usr/bin/qsh
# getnmonlist.sh
# The nmon files of the Vantrel repository: a header line, then one comma row per file:
# its full path, its size in bytes, its modified date and its modified date and time.
dir=/QKVD/UserData/Vantrel/repository/nmon
echo "Name,Size (bytes),Modified date,Time"
[ -d "$dir" ] || exit 0
for f in "$dir"/*.nmon; do
    [ -f "$f" ] || continue
    set -- $(ls -ldL "$f")
    echo "$f,$5,$6 $7,$6 $7 $8"
done
exit 0
