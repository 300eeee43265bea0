// The plan-cache definition's extract of a smaller snapshot or monitor: the extract dialog,
// then the statements of the SQL queue in their order (the old snapshot of the name, the
// routine call, the link comment, the filter text and the job-wait link table).
#include "PlanCacheDataDefinition.h"

#include "AppLog.h"
#include "CodeLookups.h"
#include "LinkStatements.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelPCExtractDlg.h"
#include "WinApp.h"
#include "WindowRouting.h"

namespace
{
constexpr int kMaxFilterLength = 5000;
constexpr int kSplitHashListLength = 2500;

CString WithoutApostrophes(CString text)
{
    text.Replace("'", "");
    return text;
}
} // namespace

void CPlanCacheDataDefinition::SplitCollection(CWnd* parent, CString system, CString library, CString file,
                                               CString release, CString start, CString end,
                                               const std::vector<int>* selectedRows,
                                               CVirtualDataManager* viewDataManager)
{
    if (system.IsEmpty())
        system = m_strSystemName;
    if (library.IsEmpty())
        library = m_strLibraryName;
    if (file.IsEmpty())
        file = m_strFileName;
    if (release.IsEmpty())
        release = GetReportVRM();
    if (start.IsEmpty())
        start = m_strCollectionStart;
    if (end.IsEmpty())
        end = m_strCollectionEnd;
    const BOOL monitor = m_iComponentType == SqlPerfIds::kMonitorComponentType;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CPlanCacheDataDefinition::SplitCollection");
    CVantrelPCExtractDlg dialog(parent, system, m_strCollectionSystem, m_strName, library, file, start, end,
                                selectedRows, viewDataManager, monitor);
    if (dialog.DoModal() != IDOK)
        return;
    SplitChoice choice;
    choice.targetLibrary = dialog.m_strLibrary.Trim().MakeUpper();
    choice.targetTable = dialog.m_strTable.Trim().MakeUpper();
    choice.newName = dialog.m_strName.TrimRight();
    choice.filter = dialog.BuildExtractSQL();
    if (!dialog.m_strLinkLibrary.IsEmpty() && !dialog.m_strLinkCollection.IsEmpty())
    {
        choice.jobWaitLibrary = dialog.m_strLinkLibrary;
        choice.jobWaitCollection = dialog.m_strLinkCollection;
        choice.hashes = dialog.m_strQROHashes;
    }
    choice.keepExistingData = dialog.m_bDeleteExistingData != FALSE;
    QueueSplit(parent, choice, file, release);
}

BOOL CPlanCacheDataDefinition::QueueSplit(CWnd* parent, const SplitChoice& choice, const CString& file,
                                          const CString& release)
{
    IVantrelWindow* owner = parent ? dynamic_cast<IVantrelWindow*>(parent) : GetValidOwnerWnd();
    if (choice.filter.GetLength() > kMaxFilterLength)
    {
        MsgBox(owner,
               "The filter parameter exceeds 5000 bytes and this request cannot be processed.  Reduce the amount of "
               "data being filtered in order to proceed.",
               MB_ICONINFORMATION);
        return FALSE;
    }
    const bool link = !choice.jobWaitLibrary.IsEmpty() && !choice.jobWaitCollection.IsEmpty();
    // The link table's column holds 2500: a longer list would fail after the comment was set.
    if (link && WithoutApostrophes(choice.hashes).GetLength() > kSplitHashListLength)
    {
        MsgBox(owner, "The QRO hash list exceeds 2500 characters.", MB_ICONINFORMATION);
        return FALSE;
    }
    StoredProcedureMgrRequest request;
    request.owner = owner;
    request.system = m_strSystemName;
    request.release = release;
    request.componentType = SqlPerfIds::kPlanCacheComponentType;
    std::unique_ptr<IStoredProcedureMgr> procedures = CreateStoredProcedureMgr(request);
    if (!procedures || !procedures->CreateRoutine("QZKMPCSPT3"))
        return FALSE;

    const CString name = SqlLiteral(choice.newName);
    auto queue = [this](const CString& statement, const CString& status)
    { CRemoteDBCommand::AddCommand(m_strSystemName, statement, status, CRemoteDBCommand::kQueueConnection, FALSE); };
    LookupRows existing;
    if (RunLookupQueryOnDataManager(m_strSystemName,
                                    "SELECT \"Name\" AS NAME, char(strip(\"Saved Data Files\"), 10) as datafile, "
                                    "char(strip(\"Save Library\"), 10) as datalib FROM QUSRSYS/QAUGDBPMD2 WHERE "
                                    "\"Name\" = " +
                                        name,
                                    {}, 1, owner, existing) &&
        !existing.rows.empty())
    {
        const CString dataLibrary = CString(existing.Value(0, "DATALIB")).Trim();
        const CString dataFile = CString(existing.Value(0, "DATAFILE")).Trim();
        if (!choice.keepExistingData && !dataLibrary.IsEmpty() && !dataFile.IsEmpty())
            queue("DROP TABLE " + dataLibrary + "/" + dataFile, "Removed existing table successfully");
        queue("DELETE FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = " + name,
              "Removed existing data record successfully");
    }
    const BOOL monitor = m_iComponentType == SqlPerfIds::kMonitorComponentType;
    const CString target = choice.targetLibrary + "/" + choice.targetTable;
    procedures->QueueProcedureCall("QZKMPCSPT3",
                                   SqlLiteral(m_strLibraryName + "/" + file) + ", " +
                                       SqlLiteral(choice.targetLibrary) + ", " + SqlLiteral(choice.targetTable) + ", " +
                                       name + ", " + SqlLiteral(choice.filter) + ", " + (monitor ? "1" : "0"),
                                   "'" + choice.newName + "' created successfully", FALSE);
    if (link)
        queue(LinkStatements::Link(target, m_strName, choice.jobWaitLibrary, choice.jobWaitCollection, CString())[0],
              "Snapshot file changed");
    queue("UPDATE " + target + (monitor ? " SET QQ1000L = 'STRDBMON: " : " SET QQ1000L = 'PLAN CACHE: ") +
              WithoutApostrophes(choice.filter) + "' where QQRID = 3018",
          "Data file updated to set filter information");
    if (link && !choice.hashes.IsEmpty())
    {
        // The hashes lose their apostrophes rather than doubling them, as the list is stored.
        const std::vector<CString> link = LinkStatements::Link(target, m_strName, choice.jobWaitLibrary,
                                                               choice.jobWaitCollection,
                                                               WithoutApostrophes(choice.hashes));
        queue(link[1], "Table removed");
        queue(link[2], "Table created");
        queue(link[3], "Table updated");
    }
    CRemoteDBCommand::StartThread();
    if (CWnd* main = AfxGetMainWnd())
        main->SetFocus();
    return TRUE;
}
