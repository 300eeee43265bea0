#include "FolderQuexilDefinitions.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "DiskIds.h"
#include "DiskResourceIds.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderQuexilDefinitions, CFolderQuexilSubRoot)
IMPLEMENT_DYNAMIC(CFolderQuexilDfn, CFolder)

namespace
{
const std::shared_ptr<FolderFieldList>& DefinitionFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        list->emplace_back("QXDFNDESCR", "Description", FALSE, CString(), TRUE);
        list->emplace_back("QXDFNCMD", "Command", FALSE, CString(), TRUE);
        list->emplace_back("QXDFNVERS", "Version", TRUE, CString(), FALSE);
        return list;
    }();
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& DefinitionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeFieldIndex(*DefinitionFields());
    return index;
}
} // namespace

CFolderQuexilDefinitions::CFolderQuexilDefinitions(CFolder* root)
    : CFolderQuexilSubRoot(root, DiskIds::kDefinitionsFolderType, CString())
{
    m_pFieldDefs = DefinitionFields();
    m_pFieldIndex = DefinitionFieldIndex();
}

UINT CFolderQuexilDefinitions::GetMenuId()
{
    return IDR_MENU_QX_DEFINITIONS;
}

CString CFolderQuexilDefinitions::GetColumnSetVersion() const
{
    return CFolderQuexilSubRoot::GetColumnSetVersion() + "_022323";
}

FolderFieldList* CFolderQuexilDefinitions::GetFieldDefinitions()
{
    return DefinitionFields().get();
}

int CFolderQuexilDefinitions::CommandBytes()
{
    const int bytes = TextToInt(CVantrelPreferences::GetString("SQLMaxFieldBytes3", "265"));
    return std::min(bytes > 0 ? bytes : kDefaultCommandBytes, kMostCommandBytes);
}

CString CFolderQuexilDefinitions::BuildListStatement(int commandBytes, const CString& orderBy)
{
    return "SELECT QXDFNNAME, CASE WHEN TRIM(QXDFNDESCR) = '*BLANK' THEN '' ELSE TRIM(QXDFNDESCR) END AS "
           "QXDFNDESCR, QXDFNVERS, TRIM(LEFT( QXDFNCMD, " +
           CString::Formatted("%d", commandBytes) + ")) AS QXDFNCMD FROM QUSRSYS/QAPYQXDFN ORDER BY " + orderBy;
}

BOOL CFolderQuexilDefinitions::BuildList()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd())
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !FileExists(session, "QUSRSYS", "QAPYQXDFN"))
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn("QXDFNNAME");
    }
    definition->SetSQL(BuildListStatement(CommandBytes(), GetOrderBy()));
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1) || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetListTitle(), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        const CString name = field("QXDFNNAME");
        if (name.IsEmpty())
            continue;
        auto* folder = new CFolderQuexilDfn(this, name);
        folder->SetValue(0, name);
        folder->SetValueByName("QXDFNDESCR", field("QXDFNDESCR"));
        folder->SetValueByName("QXDFNCMD", field("QXDFNCMD"));
        folder->SetValueByName("QXDFNVERS", field("QXDFNVERS"));
        AddChild(folder, -1);
    }
    manager->CloseCursor();
    return TRUE;
}

CFolderQuexilDfn::CFolderQuexilDfn(CFolder* parent, const CString& name)
    : CFolder(parent, CString()), m_strDefinitionName(name)
{
    SetFolderType(kFolderType);
    if (parent)
    {
        m_pFieldDefs = DefinitionFields();
        m_pFieldIndex = DefinitionFieldIndex();
    }
}

UINT CFolderQuexilDfn::GetMenuId()
{
    return IDR_MENU_QX_DEFINITION;
}

int CFolderQuexilDfn::Delete()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem, "QSYS/RMVQXDFN DFN(" + ClWord(m_strDefinitionName) + ")") != 0)
    {
        session->DisplayHostError("Unable to remove the definition.", FALSE);
        return FALSE;
    }
    return TRUE;
}
