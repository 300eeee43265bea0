#!/bin/sh
# buildcfgsummary.sh FILE
# Writes this partition's configuration summary in nmon header form into FILE (a relative
# name lands beside the script): the AAA lines of a one-snapshot nmon run, the partition's
# BBBL lines and the lsconf lines as BBBP lines, then one ZZZZ line.
cd "$(dirname "$0")" || exit 1
out=${1:?Usage: buildcfgsummary.sh FILE}
tmp=zkmcfg$$
rm -f "$tmp.nmon"
# One snapshot gives the AAA and BBBL header lines.
nmon -F "$tmp.nmon" -s 1 -c 1 -t >/dev/null 2>&1
i=0
while [ $i -lt 30 ] && ! grep -q '^ZZZZ,' "$tmp.nmon" 2>/dev/null; do
    sleep 1
    i=$((i + 1))
done
{
    grep -E '^(AAA|BBBL),' "$tmp.nmon" 2>/dev/null
    n=0
    lsconf 2>/dev/null | grep ':' | while IFS= read -r line; do
        printf 'BBBP,%03d,lsconf,"%s"\n' "$n" "$line"
        n=$((n + 1))
    done
    grep -m 1 '^ZZZZ,' "$tmp.nmon" 2>/dev/null
} > "$out" || exit 1
rm -f "$tmp.nmon"
echo "buildcfgsummary.sh: $out completed successfully"
exit 0
