// The folder's bookmark text: its base keys, the paths from below the component root down
// to the folder, the link copied to the clipboard and the report identity text.
#include "Folder.h"

#include "ComponentTypes.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"

namespace
{
// The folder and its ancestors up to (without) the component root, outermost first.
std::vector<const CFolder*> PathBelowRoot(const CFolder* folder)
{
    const CRuntimeClass* rootClass = CRuntimeClass::FromName("CFolderRoot");
    std::vector<const CFolder*> path;
    for (const CFolder* step = folder; CFolder::IsValidFolder(step); step = step->GetParent())
    {
        if (rootClass && step->IsKindOf(rootClass))
            break;
        path.insert(path.begin(), step);
    }
    return path;
}

template <typename Part> CString JoinPath(const CFolder* folder, const char* separator, Part part)
{
    CString text;
    bool first = true;
    for (const CFolder* step : PathBelowRoot(folder))
    {
        if (!first)
            text += separator;
        text += part(step);
        first = false;
    }
    return text;
}
} // namespace

CString CFolder::GetFolderTypePath() const
{
    return JoinPath(this, "-", [](const CFolder* step) { return CString::Formatted("%d", step->m_iFolderType); });
}

CString CFolder::GetViewPath() const
{
    return JoinPath(this, "-", [](const CFolder* step) { return CString::Formatted("%d", step->m_iView); });
}

CString CFolder::GetFullName() const
{
    return JoinPath(this, " - ",
                    [](const CFolder* step)
                    {
                        CString name = step->GetValue(0);
                        name.Trim();
                        return name;
                    });
}

CString CFolder::GetViewInfo(CString& title)
{
    CString text = "type=CFolder";
    const CString full = GetFullName();
    const int dash = full.ReverseFind('-');
    CString namePart = dash >= 0 ? full.Mid(dash + 1) : CString();
    namePart.Trim();
    const int type = static_cast<int>(m_doc->m_iComponentType);
    title = GetComponentName(type) + " - " + full + " " + m_strSystem;
    if (!IsLocalComponent(type))
        text += ",sys=" + m_strSystem;
    text += ",comp=" + m_doc->m_strComponentCode + ",folderType=" + GetFolderTypePath() + ",view=" + GetViewPath();
    if (!namePart.IsEmpty())
        text += ",folder=" + namePart;
    return text;
}

void CFolder::CopyLinkToClipboard()
{
    CString title;
    CString link = GetViewInfo(title);
    link.Replace(" ", "%20");
    IVantrelWindow* owner = GetOwnerWindow();
    CopyFormattedTextToClipboard(owner ? owner->GetWindowHandle() : nullptr, link);
}

CString CFolder::GetUserReportInfo(BOOL withFileAndUser)
{
    CFolder* parent = GetParent();
    if (!parent)
        return CString();
    CString text = parent->GetListTitle() + "\\" + CapitalizeFirst(GetValue(0));
    if (withFileAndUser)
    {
        const CString code = GetComponentCode(static_cast<int>(m_doc->m_iComponentType));
        const CString file = CVantrelPreferences::GetString(code + "UDRFileName", CString());
        const CString user = CVantrelPreferences::GetString(code + "UDRUserName", CString());
        if (!file.IsEmpty())
            text += " Filename: " + file;
        if (!user.IsEmpty())
            text += " Username: " + user;
    }
    return text;
}
