// The job-wait, disk and trace collectors' supplied definitions put back on the current system: the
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
    {33272, "CVantrelTreeView::OnGVDfnReloadKVD", 0, "QZKMGVCDFN", "KVD-supplied PEX definitions reloaded"},
};

const DefinitionReload* FindReload(UINT id)
{
    for (const DefinitionReload& reload : kReloads)
        if (reload.id == id)
            return &reload;
    return nullptr;
}

const TreeFamilyCommand kDefinitionRows[] = {
    {33271, 33271, [](CVantrelTreeView& tree, UINT id) { tree.ReloadSuppliedDefinitions(id); }},
    {33273, 33273, [](CVantrelTreeView& tree, UINT id) { tree.ReloadSuppliedDefinitions(id); }},
    {33272, 33272, [](CVantrelTreeView& tree, UINT id) { tree.ReloadSuppliedDefinitions(id); }},
};
} // namespace

std::span<const TreeFamilyCommand> DefinitionCommands()
{
    return kDefinitionRows;
}

CString CVantrelTreeView::BuildDefinitionReloadStatement(UINT id, const CString& release, CString& completion)
{
    const DefinitionReload* reload = FindReload(id);
    if (!reload)
        return CString();
    completion = reload->completion;
    return CString("CALL QZKMGUI/") + reload->routine + "(" + release + ")";
}

void CVantrelTreeView::ReloadSuppliedDefinitions(UINT id)
{
    const DefinitionReload* reload = FindReload(id);
    if (!reload || !BeginCommand(reload->handler))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (QueueDefinitionReload(*this, *this, m_strSystemName, id))
        TreeCommands::StartSqlCommands(*this);
}

BOOL CVantrelTreeView::QueueDefinitionReload(CWnd& owner, IVantrelWindow& window, const CString& system, UINT id)
{
    const DefinitionReload* reload = FindReload(id);
    CString error;
    CVantrelRPC* session = reload ? CVantrelRPCMgr::GetConnection(system, &owner, error, 0) : nullptr;
    if (!session)
        return FALSE;
    const CString release = CSystemCache::GetOSVRM(session);
    StoredProcedureMgrRequest request;
    request.owner = &window;
    request.ownerHandle = owner.GetSafeHwnd();
    request.system = system;
    request.release = release;
    request.componentType = reload->componentType;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    // A routine that cannot be made has said why; nothing is queued.
    if (!manager || !manager->CreateRoutine(reload->routine))
        return FALSE;
    CString completion;
    const CString statement = BuildDefinitionReloadStatement(id, release, completion);
    CRemoteDBCommand::AddCommand(system, statement, completion, CRemoteDBCommand::kQueueConnection, FALSE);
    return TRUE;
}
