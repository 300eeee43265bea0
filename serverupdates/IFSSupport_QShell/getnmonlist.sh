#!/usr/bin/qsh
# getnmonlist.sh
# The nmon files of the Vantrel repository, as listrepository.sh lists them.
exec "$(dirname "$0")/listrepository.sh" nmon nmon
