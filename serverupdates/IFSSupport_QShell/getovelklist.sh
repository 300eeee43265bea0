#!/usr/bin/qsh
# getovelklist.sh
# The Ovelk data directories of the Vantrel repository: a header line, then one comma row
# per directory: its full path and its modified date.
dir=/QKVD/UserData/Vantrel/repository/ovelk
echo "Directory,Date"
[ -d "$dir" ] || exit 0
for d in "$dir"/*; do
    [ -d "$d" ] || continue
    set -- $(ls -ldL "$d")
    echo "$d,$6 $7 $8"
done
exit 0
