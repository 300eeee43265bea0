#!/usr/bin/qsh
# Lists the partition performance data of the Vantrel repository, folder by folder:
# the whole repository, or the folder of it that is given.
repository=/QKVD/UserData/Vantrel/repository
folder=${1:-$repository}
case "$folder" in
    "$repository" | "$repository"/*) ;;
    *)
        echo "qzkmlsrep.sh: $folder is not in $repository" >&2
        exit 1
        ;;
esac
ls -lR "$folder"
