#!/bin/sh
# getnmonlist.sh
# The nmon files of repository/nmon beside this script, as listrepository.sh lists them.
exec "$(dirname "$0")/listrepository.sh" nmon nmon
