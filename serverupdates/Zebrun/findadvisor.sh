#!/bin/sh
# findadvisor.sh 'DIRECTORY ...'
# The Pellor advisor reports below the directories, one path a line, each linked into
# repository/advisor/ beside this script.
exec "$(dirname "$0")/findrepository.sh" advisor xml "$1"
