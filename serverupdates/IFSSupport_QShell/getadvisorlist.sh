#!/usr/bin/qsh
# getadvisorlist.sh
# The Pellor Advisor reports of the Vantrel repository: a header line, then one comma row per file:
# its full path, its size in bytes, its modified date and its modified date and time.
dir=/QKVD/UserData/Vantrel/repository/advisor
echo "Name,Size (bytes),Modified date,Time"
[ -d "$dir" ] || exit 0
for f in "$dir"/*.xml; do
    [ -f "$f" ] || continue
    set -- $(ls -ldL "$f")
    echo "$f,$5,$6 $7,$6 $7 $8"
done
exit 0
