// The job-wait and disk collectors' supplied definitions put back on the current system: the
// collector's server routine, made first when it is missing or old, then called through the
// SQL queue with the host's release.
#include "TreeCommandFamilies.h"

#include "BusyGuard.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
struct DefinitionReload
{
    UINT id;
    const char* handler;
    int componentType;
    const char* routine;
    const char* completion;
};

const DefinitionReload kReloads[] = {
    {33271, "CVantrelTreeView::OnVKDfnReloadKVD", 1, "QZKMVKCDFN", "KVD-supplied Vorsker definitions reloaded"},
    {33273, "CVantrelTreeView::OnQXDfnReloadKVD", 7, "QZKMQXCDFN", "KVD-supplied Quexil definitions reloaded"},
};

const TreeFamilyCommand kDefinitionRows[] = {
    {33271, 33271, [](CVantrelTreeView& tree, UINT id) { tree.ReloadSuppliedDefinitions(id); }},
    {33273, 33273, [](CVantrelTreeView& tree, UINT id) { tree.ReloadSuppliedDefinitions(id); }},
};
} // namespace

std::span<const TreeFamilyCommand> DefinitionCommands()
{
    return kDefinitionRows;
}

CString CVantrelTreeView::BuildDefinitionReloadStatement(UINT id, const CString& release, CString& completion)
{
    for (const DefinitionReload& reload : kReloads)
        if (reload.id == id)
        {
            completion = reload.completion;
            return CString("CALL QZKMGUI/") + reload.routine + "(" + release + ")";
        }
    return CString();
}

void CVantrelTreeView::ReloadSuppliedDefinitions(UINT id)
{
    const DefinitionReload* reload = nullptr;
    for (const DefinitionReload& row : kReloads)
        if (row.id == id)
            reload = &row;
    if (!reload || !BeginCommand(reload->handler))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
        return;
    const CString release = CSystemCache::GetOSVRM(session);
    std::unique_ptr<IStoredProcedureMgr> manager =
        TreeCommands::CreateProcedureMgr(*this, m_strSystemName, release, reload->componentType);
    // A routine that cannot be made has said why; nothing is queued.
    if (!manager || !manager->CreateRoutine(reload->routine))
        return;
    CString completion;
    const CString statement = BuildDefinitionReloadStatement(id, release, completion);
    CRemoteDBCommand::AddCommand(m_strSystemName, statement, completion, CRemoteDBCommand::kQueueConnection, FALSE);
    TreeCommands::StartSqlCommands(*this);
}
