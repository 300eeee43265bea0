#!/bin/sh
# findovelk.sh 'DIRECTORY ...'
# The Ovelk collections below the directories (directories named NAME.ovelk), one path a
# line, each linked into repository/ovelk/ beside this script.
exec "$(dirname "$0")/findrepository.sh" ovelk ovelk "$1" d
