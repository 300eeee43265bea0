#!/usr/bin/env bash
# isql through a DSN of our driver against a simulated host: the dummy table answers,
# a syntax error gives SQL0104 and a missing table SQL0204, and OBJECT_STATISTICS joined
# laterally to a library's SYSTABLES rows gives one row per table with its owner and text.
#   isql_data_source_test.sh <bin dir> [sanitizer runtime to preload into isql]
set -euo pipefail
bin=$1
sanitizer_runtime=${2:-}
work=$(mktemp -d)
daemon=""
cleanup() {
  if [[ -n "$daemon" ]]; then
    kill "$daemon" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$daemon" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$daemon" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

password=$(head -c 12 /dev/urandom | base64 | tr -d '/+=')
umask 077
printf '%s\n' "$password" > "$work/password"
"$bin/halvos-sim" --create "$work/host" --system ISQLHOST --user ISQLUSER --password-file "$work/password" --password-hashing light
rm -f "$work/password"

mkfifo "$work/out"
"$bin/halvos-sim" --serve "$work/host" --port 0 > "$work/out" &
daemon=$!
exec 3< "$work/out"
port=""
if read -r -t 30 word value <&3 && [[ "$word" == port ]]; then port=$value; fi
[[ -n "$port" ]] || { echo "halvos-sim gave no port"; exit 1; }

mkdir "$work/odbc"
cat > "$work/odbc/odbcinst.ini" <<INI
[Ferrolink ODBC Driver]
Description = Ferrolink ODBC Driver
Driver = $bin/libfklodbc.so
Threading = 0
INI
cat > "$work/odbc/odbc.ini" <<INI
[ISQLHOST]
Driver = Ferrolink ODBC Driver
SYSTEM = 127.0.0.1:$port
NAMING = 1
DBQ = QGPL
INI
export ODBCSYSINI="$work/odbc" ODBCINI="$work/odbc/odbc.ini"

# isql itself is not instrumented: an instrumented driver needs the runtime loaded first.
if [[ -n "$sanitizer_runtime" ]]; then
  export LD_PRELOAD=$sanitizer_runtime
  export ASAN_OPTIONS=detect_leaks=0
fi

run() { printf '%s\n' "$1" | timeout 60 isql -b -v ISQLHOST ISQLUSER "$password" 2>&1 || true; }
fail=0
out=$(run "SELECT * FROM SYSKVD/SYSDUMMY1")
if ! grep -q '| Y ' <<<"$out"; then echo "dummy table: $out"; fail=1; fi
out=$(run "SELECT * FROM SYSKVD/SYSDUMMY1 WHERE WHERE")
if ! grep -q 'SQL0104' <<<"$out"; then echo "syntax error: $out"; fail=1; fi
out=$(run "SELECT * FROM QGPL/NOSUCHTABLE")
if ! grep -q 'SQL0204' <<<"$out"; then echo "missing table: $out"; fail=1; fi
for statement in "CREATE TABLE QGPL/ISQLONE (A INTEGER)" "CREATE TABLE QGPL/ISQLTWO (A INTEGER)" \
    "LABEL ON TABLE QGPL/ISQLONE IS 'First of two'" "LABEL ON TABLE QGPL/ISQLTWO IS 'Second of two'"; do
  out=$(run "$statement")
  if grep -q 'SQL[0-9]' <<<"$out"; then echo "$statement: $out"; fail=1; fi
done
out=$(run "SELECT T.TABLE_NAME, S.OBJOWNER, S.OBJTEXT FROM QSYS2/SYSTABLES T, TABLE(QSYS2.OBJECT_STATISTICS(T.TABLE_SCHEMA, '*FILE', T.TABLE_NAME)) AS S WHERE T.TABLE_SCHEMA = 'QGPL' AND T.TABLE_NAME LIKE 'ISQL%' ORDER BY 1")
rows=$(grep -c '| ISQL' <<<"$out" || true)
if [[ "$rows" != 2 ]] || ! grep -q 'ISQLONE.*ISQLUSER.*First of two' <<<"$out" || ! grep -q 'ISQLTWO.*ISQLUSER.*Second of two' <<<"$out"; then
  echo "lateral OBJECT_STATISTICS: $out"; fail=1
fi
exit $fail
