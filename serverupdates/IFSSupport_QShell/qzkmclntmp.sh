#!/usr/bin/qsh
# Removes the workbench's temporary files that are older than the number of days given
# (7 when none is) from /QKVD/UserData/Vantrel/tmp.
days=${1:-7}
case "$days" in
    '' | *[!0-9]*)
        echo "qzkmclntmp.sh: the number of days must be a whole number" >&2
        exit 1
        ;;
esac
find /QKVD/UserData/Vantrel/tmp -type f -mtime +"$days" -exec rm -f {} \;
