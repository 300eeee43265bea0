#!/bin/sh
# findnmon.sh 'DIRECTORY ...'
# The nmon files below the directories, one path a line, each linked into repository/nmon/
# beside this script.
exec "$(dirname "$0")/findrepository.sh" nmon nmon "$1"
