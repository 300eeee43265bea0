#!/bin/sh
# getadvisorlist.sh
# The Pellor Advisor reports of repository/advisor beside this script, as listrepository.sh
# lists them.
exec "$(dirname "$0")/listrepository.sh" advisor xml
