#include "KBViewInfo.h"

#include "ComponentTypes.h"
#include "Folder.h"
#include "HostNames.h"

CString KBListViewInfo(CFolder& list, int componentType, const char* componentCode, int folderType, int view,
                       CString& title)
{
    CString shown = list.GetValue(0);
    if (shown.Find('(') >= 0)
        shown = shown.Left(shown.Find('('));
    title = GetComponentName(componentType) + " - " + list.m_strSystem + " " + shown.Trim();
    return "type=CFolderSubRoot,sys=" + list.m_strSystem + ",comp=" + componentCode +
           ",folderType=" + CString(QString::number(folderType)) + ",view=" + CString(QString::number(view));
}

CString KBRowViewInfo(CFolder& row, int componentType, const char* componentCode, CString& title)
{
    CString parentTitle;
    const CString parentInfo = row.GetParent() ? row.GetParent()->GetViewInfo(parentTitle) : CString();
    if (parentInfo.IsEmpty())
        return CString();
    const CString id = row.GetValueByName("DOCID").Trim();
    title = GetComponentName(componentType) + " Doc - " + row.m_strSystem + " " + id;
    return "type=CFolderCollection,sys=" + row.m_strSystem + ",comp=" + componentCode + ",col=" + id +
           ",folderType=" + GetViewInfoValue(parentInfo, "folderType") +
           ",view=" + GetViewInfoValue(parentInfo, "view");
}

CString NameWithFilters(const CString& name, const CString& descriptionFilter, const CString& documentFilter)
{
    CString shown = name;
    if (!descriptionFilter.IsEmpty() || !documentFilter.IsEmpty())
    {
        shown += ": ";
        if (!descriptionFilter.IsEmpty())
            shown += descriptionFilter + " ";
        if (!documentFilter.IsEmpty())
            shown += documentFilter + " ";
    }
    return shown;
}
