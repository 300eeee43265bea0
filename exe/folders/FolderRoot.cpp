#include "FolderRoot.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CMenu.h"
#include "ComponentTypes.h"
#include "FolderMakers.h"
#include "FolderSubRoot.h"
#include "FrameCommandHooks.h"
#include "MainFrameLink.h"
#include "NotAvailable.h"
#include "SheetFactories.h"
#include "StoredProcedureMgrLink.h"
#include "VirtualList.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFolderRoot, CFolder)

namespace
{
constexpr int kTransferDefinitionsRelease = 730;
constexpr int kFenzorComponent = 6;

constexpr char kServerLibrary[] = "QZKMGUI";
constexpr char kUpdateMember[] = "VANTREL";

bool CodeIn(const CString& code, std::initializer_list<const char*> codes)
{
    for (const char* one : codes)
        if (code == one)
            return true;
    return false;
}
} // namespace

CFolderRoot::CFolderRoot(CFolder* parent, const CString& name, int componentType) : CFolder(parent, name)
{
    SetComponentType(componentType, CString());
    const CString display = GetComponentName(componentType);
    SetValue(0, display);
    SetValue(1, "The " + display + " component");
    if (ColumnDescriptionReloader& reload = GetColumnDescriptionReloader())
    {
        reload("LOCAL_VANTREL_UI");
        if (!IsLocalComponent(componentType))
            reload("LOCAL_VANTREL_" + GetComponentCode(componentType));
    }
}

bool CFolderRoot::CanEditFields()
{
    return m_doc->m_iComponentType == kFenzorComponent;
}

void CFolderRoot::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    if (CanEditFields())
    {
        list->AddColumn("Library", LVCFMT_LEFT);
        InsertFieldColumns(list);
        return;
    }
    list->AddColumn("Function", LVCFMT_LEFT);
    list->AddColumn("Description", LVCFMT_LEFT);
}

CString CFolderRoot::GetViewInfo(CString& title)
{
    const int type = static_cast<int>(m_doc->m_iComponentType);
    const bool host = !IsLocalComponent(type);
    title = GetComponentName(type);
    if (host)
        title += " - " + m_strSystem + " Root";
    CString text = "type=CFolder";
    if (host)
        text += ",sys=" + m_strSystem;
    text += ",comp=" + m_doc->m_strComponentCode + CString::Formatted(",folderType=%d,view=%d", m_iFolderType, m_iView);
    return text;
}

BOOL CFolderRoot::AddStandardChildren()
{
    const CString code = m_doc->m_strComponentCode;
    if (!CodeIn(code, {"BA", "PC", "RQ", "SA", "KB"}))
        AddChild(new CFolderSubRoot(this, CFolderSubRoot::kSQLTables, TRUE, CString()), -1);
    if (GetParent())
        return TRUE;
    FolderMakeArgs args;
    args.parent = this;
    args.system = m_strSystem;
    args.componentType = static_cast<int>(m_doc->m_iComponentType);
    if (!CodeIn(code, {"RQ", "SA", "KB"}))
    {
        AddChild(new CFolderSubRoot(this, CFolderSubRoot::kMonitors, TRUE, CString()), -1);
        if (std::atoi(GetServerVRM().GetString()) >= kTransferDefinitionsRelease)
            if (CFolder* definitions = CFolderMakers::Make(FolderRole::FTPDefinitions, CString(), args))
                AddChild(definitions, -1);
    }
    if (CFolder* explorer = CFolderMakers::Make(FolderRole::HostExplorer, CString(), args))
        AddChild(explorer, -1);
    return TRUE;
}

namespace
{
std::unique_ptr<IStoredProcedureMgr> MakeManager(CFolderRoot& root, const CString& release)
{
    return root.CreateProcedureMgr(release, static_cast<int>(root.GetDocument().m_iComponentType));
}
} // namespace

int CFolderRoot::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (IsValid() && menu && !IsLocalComponent(static_cast<int>(m_doc->m_iComponentType)) && !m_strSystem.IsEmpty())
    {
        std::vector<ProcedureEntry> routines;
        MakeManager(*this, CString())->LoadProcedureList(routines);
        CMenu updates;
        updates.CreatePopupMenu();
        for (const ProcedureEntry& routine : routines)
            if (routine.sysLevel == "1")
                updates.AppendMenu(MF_STRING, kFirstUpdateCommand + static_cast<UINT>(routine.pos),
                                   routine.analysisName.GetString());
        CMenu* target = menu->GetSubMenu(0) ? menu->GetSubMenu(0) : menu;
        if (updates.GetMenuItemCount() > 0)
            target->InsertMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&updates), "Updates");
    }
    return CFolder::EnableMenuItems(menu, fromTree);
}

BOOL CFolderRoot::CheckServerLibrary(int position)
{
    if (!IsValid())
        return FALSE;
    std::unique_ptr<IStoredProcedureMgr> manager = MakeManager(*this, GetServerVRM());
    manager->SetBatchMode(FALSE, FALSE);
    const CString routine = manager->GetAnalysisProgram("1, 11", CString::Formatted("%d", position));
    if (routine.IsEmpty() || !manager->CreateRoutine(routine))
        return FALSE;
    if (!manager->BeginBatch())
        return FALSE;
    const CString message = manager->GetSuccessMessage(routine, kServerLibrary, kUpdateMember);
    const CString parameters = CString("'") + kServerLibrary + "', '" + kUpdateMember + "'";
    if (!manager->RunAnalysis(routine, parameters, CString(kServerLibrary) + "/" + kUpdateMember, message))
        return FALSE;
    manager->SubmitAnalyses();
    return TRUE;
}

int CFolderRoot::DisplayProperties(IVantrelWindow* /*window*/)
{
    const TypedSheetFactory factory = GetTypedSheetFactory("CAppPropertiesSheet");
    if (!factory)
    {
        SetMessage(NotAvailableText("The system properties sheet"), 0);
        return 0;
    }
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderRoot::DisplayProperties");
    SheetRequest request;
    request.m_strSystem = m_strSystem;
    request.m_iComponentType = static_cast<int>(m_doc->m_iComponentType);
    request.m_strSystemType = m_doc->m_strSystemType;
    IVantrelWindow* owner = GetOwnerWindow();
    CAppPropertySheet* sheet = factory(owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, request);
    CMainFrameLink* frame = GetMainFrame();
    if (sheet &&
        !sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        delete sheet;
    return 0;
}
