#include "FolderVorskerDefinitions.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "Clock.h"
#include "FolderListView.h"
#include "FoldersResourceIds.h"
#include "HostApiWrappers.h"
#include "FolderLinks.h"
#include "JobWaitLinks.h"
#include "JobWaitResourceIds.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VorskDataDefinition.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderVorskerDefinitions, CFolderVorskerSubRoot)
IMPLEMENT_DYNAMIC(CFolderVorskerDfn, CFolder)

namespace
{
constexpr const char* kDefinitionLibrary = "QUSRSYS";
constexpr const char* kDefinitionFile = "QAPYVKDFN";

const std::shared_ptr<FolderFieldList>& VorskerDefinitionFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        list->emplace_back("VKDFNDESCR", "Description", FALSE, CString(), TRUE);
        list->emplace_back("VKDFNCMD", "Command", FALSE, CString(), TRUE);
        list->emplace_back("VKDFNVERS", "Version", TRUE, CString(), FALSE);
        return list;
    }();
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& VorskerDefinitionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeFieldIndex(*VorskerDefinitionFields());
    return index;
}
} // namespace

CFolderVorskerDefinitions::CFolderVorskerDefinitions(CFolder* root)
    : CFolderVorskerSubRoot(root, CFolderSubRoot::kDefinitions, CString())
{
    m_pFieldDefs = VorskerDefinitionFields();
    m_pFieldIndex = VorskerDefinitionFieldIndex();
}

UINT CFolderVorskerDefinitions::GetMenuId()
{
    return IDR_MENU_VK_DEFINITIONS;
}

CString CFolderVorskerDefinitions::GetColumnSetVersion() const
{
    return CFolderVorskerSubRoot::GetColumnSetVersion() + "_07272022b";
}

FolderFieldList* CFolderVorskerDefinitions::GetFieldDefinitions()
{
    return VorskerDefinitionFields().get();
}

int CFolderVorskerDefinitions::CommandBytes()
{
    const int bytes = TextToInt(CVantrelPreferences::GetString("SQLMaxFieldBytes3", "265"));
    return std::min(bytes > 0 ? bytes : kDefaultCommandBytes, kMostCommandBytes);
}

CString CFolderVorskerDefinitions::BuildListStatement(int commandBytes, const CString& orderBy)
{
    return "SELECT VKDFNNAME, CASE WHEN TRIM(VKDFNDESCR) = '*BLANK' THEN '' ELSE TRIM(VKDFNDESCR) END AS "
           "VKDFNDESCR, VKDFNVERS, TRIM(LEFT( VKDFNCMD, " +
           CString::Formatted("%d", commandBytes) + ")) AS VKDFNCMD FROM " + kDefinitionLibrary + "/" +
           kDefinitionFile + " ORDER BY " + orderBy;
}

BOOL CFolderVorskerDefinitions::BuildList()
{
    CODBCDataManager* manager = GetDataManager();
    if (!GetQueryDefinition() || !manager || manager->IsRunning() || !GetAppWnd() || GetValue(0).IsEmpty())
        return FALSE;
    m_tLoadStart = GetTickCount64();
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !FileExists(session, kDefinitionLibrary, kDefinitionFile))
    {
        manager->LogMsg(
            CString::Formatted("Vorsker definition file %s does not exist in %s.", kDefinitionFile, kDefinitionLibrary),
            0, 2);
        return FALSE;
    }
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn("VKDFNNAME");
    }
    return RetrievePagedList(BuildListStatement(CommandBytes(), GetOrderBy()), kFirstBlock);
}

int CFolderVorskerDefinitions::LoadNewRows()
{
    int first = 0;
    int count = 0;
    if (!PrepareFetch(first, count, 0))
        return CFolder::LoadNewRows();
    return WalkPagedRows(first, count,
                         [this](const PagedRow& row)
                         {
                             const CString name = row.Value("VKDFNNAME");
                             if (name.IsEmpty())
                                 return RowStep::Next;
                             auto* folder = new CFolderVorskerDfn(this, name);
                             folder->SetValue(0, name);
                             FillValuesFrom(row.manager, folder);
                             return AddChild(folder, row) ? RowStep::Next : RowStep::Refused;
                         });
}

CFolderVorskerDfn::CFolderVorskerDfn(CFolder* parent, const CString& name)
    : CFolder(parent, CString()), m_strDefinitionName(name)
{
    SetFolderType(kFolderType);
    m_pFieldDefs = VorskerDefinitionFields();
    m_pFieldIndex = VorskerDefinitionFieldIndex();
}

UINT CFolderVorskerDfn::GetMenuId()
{
    return IDR_MENU_VK_DEFINITION;
}

bool CFolderVorskerDfn::HasProperties()
{
    return static_cast<bool>(DefinitionSheetLink().Get());
}

int CFolderVorskerDfn::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderVorskerDfn::DisplayProperties");
    if (const auto sheet = DefinitionSheetLink().Get())
    {
        IVantrelWindow* owner = window ? window : GetOwnerWindow();
        sheet(owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, m_strSystem,
              CVorskDataDefinition::kComponentType, m_strDefinitionName, this);
    }
    return 0;
}

CString CFolderVorskerDfn::GetViewInfo(CString& title)
{
    title = "Vorsker Definition - " + m_strSystem + " " + m_strDefinitionName;
    return "type=CVantrelShowDfnSheet,comp=VK,sys=" + m_strSystem + ",dfn=" + m_strDefinitionName;
}

int CFolderVorskerDfn::Delete()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem, "QSYS/RMVVKDFN DFN(" + ClWord(m_strDefinitionName) + ") ") != 0)
    {
        session->DisplayHostError("Unable to remove the definition.", FALSE);
        return FALSE;
    }
    return TRUE;
}

int CFolderVorskerDefinitions::GetImageIndex() const
{
    return IDI_FOLDER_VK_DEFINITIONS;
}

int CFolderVorskerDfn::GetImageIndex() const
{
    return IDI_FOLDER_VK_DEFINITION;
}
