// A plan-cache snapshot's or monitor file's summary record: its system and first and last
// entry's date and time, filled from the file's own rows through the SQL queue; and its
// link to a job-wait collection by the SQL performance's link dialog.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "RemoteDBCommand.h"
#include "TreeLinks.h"
#include "VantrelTreeView.h"
#include "WindowRouting.h"

namespace
{
const TreeFamilyCommand kSnapshotRows[] = {
    {37371, 37371, [](CVantrelTreeView& tree, UINT) { tree.OnPCFixSummaryRecord(); }},
    {37373, 37373, [](CVantrelTreeView& tree, UINT) { tree.OnPCLinkVK(); }},
};
} // namespace

std::span<const TreeFamilyCommand> SnapshotCommands()
{
    return kSnapshotRows;
}

CString CVantrelTreeView::BuildFixSummaryRecordStatement(const CString& library, const CString& file)
{
    const CString table = library + "/" + file;
    return "update qusrsys/qaugdbpmd2 set DATA_00001 = (SELECT MAX(QQSYS) FROM " + table + "), " +
           "DATE_00001  = (SELECT LEFT(CHAR(MIN(QQTIME)), 4) CONCAT SUBSTR(CHAR(MIN(QQTIME)), 6, 2) CONCAT "
           "SUBSTR(CHAR(MIN(QQTIME)), 9, 2) FROM " +
           table + "), " +
           "TIME_00001  = (SELECT SUBSTR(CHAR(MIN(QQTIME)), 12, 2) CONCAT SUBSTR(CHAR(MIN(QQTIME)), 15, 2) CONCAT "
           "SUBSTR(CHAR(MIN(QQTIME)), 18, 2) FROM " +
           table + "), " +
           "DATE_00002  = (SELECT LEFT(CHAR(MAX(QQTIME)), 4) CONCAT SUBSTR(CHAR(MAX(QQTIME)), 6, 2) CONCAT "
           "SUBSTR(CHAR(MAX(QQTIME)), 9, 2) FROM " +
           table + "), " +
           "TIME_00002  = (SELECT SUBSTR(CHAR(MAX(QQTIME)), 12, 2) CONCAT SUBSTR(CHAR(MAX(QQTIME)), 15, 2) CONCAT "
           "SUBSTR(CHAR(MAX(QQTIME)), 18, 2) FROM " +
           table + ") " + "WHERE char(strip(SAVED00001), 10) = '" + file + "' AND char(strip(SAVE_00001), 10) = '" +
           library + "'";
}

void CVantrelTreeView::OnPCFixSummaryRecord()
{
    if (!BeginCommand("CVantrelTreeView::OnPCFixSummaryRecord"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    auto* snapshot = dynamic_cast<ISqlSnapshotFolder*>(GetSelectedFolder());
    if (!snapshot)
        return;
    CRemoteDBCommand::AddCommand(
        m_strSystemName, BuildFixSummaryRecordStatement(snapshot->GetSnapshotLibrary(), snapshot->GetSnapshotFile()),
        "Fixed summary records in table QUSRSYS/QAUGDBPMD2", CRemoteDBCommand::kQueueConnection, FALSE);
    TreeCommands::StartSqlCommands(*this);
}

void CVantrelTreeView::OnPCLinkVK()
{
    CFolder* folder = GetSelectedFolder();
    if (!dynamic_cast<ISqlSnapshotFolder*>(folder) || !BeginCommand("CVantrelTreeView::OnPCLinkVK"))
        return;
    if (LinkSnapshotToJobWait(this, folder))
        RefreshSelected();
}
