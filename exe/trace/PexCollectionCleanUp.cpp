// The clean-up after a trace session that ended abnormally: what its calling job left on
// the host's output queue, and its row of the library's session table.
#include "PexCollection.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "HostNames.h"
#include "JobHelpers.h"
#include "Quoting.h"

void CPexCollection::CleanUpEndedSession(CVantrelRPC* session, bool deleteRow)
{
    if (IsNoDataFound())
        DeleteJobSpooledFiles_DLTSPLF(session, m_strJob, TRUE);
    if (!deleteRow)
        return;
    CString library = m_strLib;
    library.Trim();
    CString name = GetCollectionName();
    name.MakeUpper();
    if (!IsValidObjectName(library, false) || !IsValidObjectName(name, false))
    {
        CVantrelLog::AddToLog("Library " + library + " or collection " + name + " is no host object name", LOG_ERROR,
                              "pexcol", __LINE__, "CPexCollection::CleanUpEndedSession");
        return;
    }
    // The result is not checked: the data manager logs its own failure.
    RunStatementOnDataManager(m_strSystem, "DELETE FROM " + library + "/QAZKMGVCI WHERE PACNAM = " + SqlLiteral(name),
                              GetOwnerWindow());
}
