#!/bin/sh
# getVfcList.sh FILE
# Writes one line per virtual fibre channel adapter of this virtual I/O server into FILE
# (a relative name lands beside the script): physical port, virtual adapter, client
# partition and the client adapter's port name, separated by blanks. Runs as root.
cd "$(dirname "$0")" || exit 1
out=${1:?Usage: getVfcList.sh FILE}
: > "$out" || exit 1
/usr/ios/cli/ioscli lsmap -all -npiv -field name fc clntname vfcclient -fmt : 2>/dev/null |
while IFS=: read -r vfc fc client vfcclient; do
    [ -n "$vfc" ] || continue
    wwpn=$(lscfg -vl "$vfcclient" 2>/dev/null | sed -n 's/.*Network Address\.*//p' | head -n 1)
    echo "$fc $vfc ${client:-none} ${wwpn:-unknown}" >> "$out"
done
exit 0
