// The plan-cache collection folder's search and properties.
#include "FolderPlanCacheCol.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ExplorerOpenerSupport.h"
#include "MainFrameLink.h"
#include "PCColPropertiesSheet.h"
#include "PCSearchCollectionDlg.h"
#include "PlanCacheDataDefinition.h"
#include "ReportCatalogEntry.h"
#include "SqlPerfSearchReport.h"
#include "SqlPerfIds.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <memory>

void CFolderPlanCacheCol::SearchCollection(const CString& frameHint, int, const CString&)
{
    IVantrelWindow* owner = GetOwnerWindow();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderPlanCacheCol::SearchCollection");
    CPCSearchCollectionDlg dialog(m_strSystem, m_strCollectionSystem, m_strCollectionName, m_strCollectionLib,
                                  m_strSnapshotTable, m_strCollectionStart, m_strCollectionEnd,
                                  owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, FALSE);
    // The snapshot's release picks the QRO-hash column of the search.
    dialog.m_strRelease = m_strVRM.Left(3);
    if (dialog.DoModal() != IDOK)
        return;
    OpenSearchReport(dialog.m_iRadioType, dialog.m_strCondition, dialog.GetDataViewerTarget(), frameHint);
}

BOOL CFolderPlanCacheCol::OpenSearchReport(int kind, const CString& condition, int dataViewer,
                                           const CString& frameHint)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (!definition)
        return FALSE;
    const std::vector<CString> collections{m_strCollectionLib + "/" + m_strCollectionName + "(" + m_strVRM.Left(3) +
                                           ")"};
    definition->SetCollectionList(&collections);
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, FALSE);
    filter.m_strComponentCode = SqlPerfIds::kPlanCacheCode;
    filter.m_strCategory = "JFD";
    SqlPerfSearchRequest request;
    request.kind = kind;
    request.condition = condition;
    request.dataViewer = dataViewer;
    request.frameHint = frameHint;
    request.release = m_strVRM.Left(3);
    request.componentType = SqlPerfIds::kPlanCacheComponentType;
    return OpenSqlPerfSearchReport(*this, std::move(definition), filter, request);
}

int CFolderPlanCacheCol::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderPlanCacheCol::DisplayProperties");
    CPCColPropertiesSheet::OpenForFolder(*this, window, m_strSnapshotName, m_strSnapshotTable);
    return FALSE;
}
