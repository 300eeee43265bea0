#!/usr/bin/qsh
# getadvisorlist.sh
# The Pellor Advisor reports of the Vantrel repository, as listrepository.sh lists them.
exec "$(dirname "$0")/listrepository.sh" advisor xml
