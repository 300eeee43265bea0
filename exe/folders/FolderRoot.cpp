#include "FolderRoot.h"

#include "ComponentTypes.h"
#include "FolderMakers.h"
#include "FolderSubRoot.h"
#include "FrameCommandHooks.h"
#include "VirtualList.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFolderRoot, CFolder)

namespace
{
constexpr int kTransferDefinitionsRelease = 730;
constexpr int kFenzorComponent = 6;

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
    return m_doc.m_iComponentType == kFenzorComponent;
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
    const int type = static_cast<int>(m_doc.m_iComponentType);
    const bool host = !IsLocalComponent(type);
    title = GetComponentName(type);
    if (host)
        title += " - " + m_strSystem + " Root";
    CString text = "type=CFolder";
    if (host)
        text += ",sys=" + m_strSystem;
    text += ",comp=" + m_doc.m_strComponentCode + CString::Formatted(",folderType=%d,view=%d", m_iFolderType, m_iView);
    return text;
}

BOOL CFolderRoot::AddStandardChildren()
{
    const CString code = m_doc.m_strComponentCode;
    if (!CodeIn(code, {"BA", "PC", "RQ", "SA", "KB"}))
        AddChild(new CFolderSubRoot(this, CFolderSubRoot::kSQLTables, TRUE, CString()), -1);
    if (GetParent())
        return TRUE;
    FolderMakeArgs args;
    args.parent = this;
    args.system = m_strSystem;
    args.componentType = static_cast<int>(m_doc.m_iComponentType);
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
