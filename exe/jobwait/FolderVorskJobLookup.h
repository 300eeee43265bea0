#pragma once
// One job's lookup of a job-wait collection: the definition and data manager of its tasks,
// and the job's own definition while the sheet made from it is open. Complete wherever a
// folder is made or destroyed, as its members own these.
#include "FolderVorsk.h"
#include "ODBCDataManager.h"
#include "VorskDataDefinition.h"

#include <memory>

struct CFolderVorsk::JobLookup
{
    std::unique_ptr<CVorskDataDefinition> definition;
    std::unique_ptr<CODBCDataManager> manager;
    // The job's own definition, kept while the sheet made from it is open.
    std::unique_ptr<CVorskDataDefinition> job;
};
