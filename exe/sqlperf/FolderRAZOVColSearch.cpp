// The SQL monitor folder's search and properties.
#include "FolderRAZOVCol.h"

#include "AppLog.h"
#include "CMenu.h"
#include "DBMONDataDefinition.h"
#include "PCColPropertiesSheet.h"
#include "PCSearchCollectionDlg.h"
#include "ReportCatalogEntry.h"
#include "SqlPerfIds.h"
#include "SqlPerfSearchReport.h"
#include "WindowRouting.h"

#include <memory>

void CFolderRAZOVCol::SearchCollection(const CString& frameHint, int, const CString&)
{
    IVantrelWindow* owner = GetOwnerWindow();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderRAZOVCol::SearchCollection");
    CPCSearchCollectionDlg dialog(m_strSystem, m_strCreatedSystem, m_strCollectionName, m_strCollectionLib,
                                  m_strMonitorTable, m_strCollectionStart, m_strCollectionEnd,
                                  owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, TRUE);
    // The monitor's release picks the QRO-hash column of the search.
    dialog.m_strRelease = m_strVRM.Left(3);
    if (dialog.DoModal() != IDOK)
        return;
    OpenSearchReport(dialog.m_iRadioType, dialog.m_strCondition, dialog.GetDataViewerTarget(), frameHint);
}

BOOL CFolderRAZOVCol::OpenSearchReport(int kind, const CString& condition, int dataViewer, const CString& frameHint)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (!definition)
        return FALSE;
    const std::vector<CString> collections{m_strCollectionLib + "/" + m_strCollectionName + "(" + m_strVRM.Left(3) +
                                           ")"};
    definition->SetCollectionList(&collections);
    SqlPerfSearchRequest request;
    request.kind = kind;
    request.condition = condition;
    request.dataViewer = dataViewer;
    request.frameHint = frameHint;
    request.release = m_strVRM.Left(3);
    request.componentType = SqlPerfIds::kMonitorComponentType;
    // Every monitor search shares the subcategory "JFD": the group id numbers the kind.
    request.kindInGroupId = true;
    return OpenSqlPerfSearchReport(*this, std::move(definition), SearchCatalogFilter(), request);
}

CReportCatalogFilter CFolderRAZOVCol::SearchCatalogFilter()
{
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, FALSE);
    filter.m_strCategory = "DB";
    filter.m_strSubType = "JFD";
    return filter;
}

int CFolderRAZOVCol::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderRAZOVCol::DisplayProperties");
    CPCColPropertiesSheet::OpenForFolder(*this, window, m_strMonitorName, m_strMonitorTable);
    return FALSE;
}

int CFolderRAZOVCol::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolderCollection::EnableMenuItems(menu, fromTree);
    if (result)
        EnableContextMenuItem(menu, SqlPerfIds::kSearch, fromTree || m_iSelectedCount == 1);
    return result;
}
