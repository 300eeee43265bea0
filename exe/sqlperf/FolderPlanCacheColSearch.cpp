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
#include "SqlPerfIds.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr const char* kNoSearchQuery = "The query to produce the search results could not be found.";
constexpr const char* kSearchCaption = "KVD Vantrel for Halvos";
} // namespace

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
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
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
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    IVantrelWindow* owner = GetOwnerWindow();
    if (!entries || entries->empty())
    {
        MsgBox(owner, kNoSearchQuery, MB_OK | MB_ICONINFORMATION, kSearchCaption);
        return FALSE;
    }
    CString value = condition;
    if (kind != CPCSearchCollectionDlg::kStatementTextKind)
        value.MakeUpper();
    for (const auto& found : *entries)
    {
        if (found->m_strReportSubType.Trim().IsEmpty() || TextToInt(found->m_strReportSubType) != kind)
            continue;
        CReportCatalogEntry entry = *found;
        CString sql = entry.m_strSQL;
        sql.Replace("<<SEARCHVALUE>>", value);
        if (sql.IsEmpty())
            continue;
        entry.m_strSQL = sql;
        // Graph 0 is a table: the report opens as a list.
        if (TextToInt(entry.m_strGraphID) == 0)
            entry.m_strGraphID.Empty();
        if (!PrepareDefinitionForReportID(&entry, definition.get(), owner))
            return FALSE;
        definition->SetReportOSVRM(m_strVRM.Left(3));
        definition->m_strReportCategory = "SUM";
        CMainFrameLink* frame = app->GetDataViewerForReport(m_strSystem, dataViewer, frameHint, m_strCollectionLib,
                                                            m_strCollectionName, SqlPerfIds::kPlanCacheComponentType);
        if (!frame)
        {
            if (owner && owner->GetErrorLine())
                owner->GetErrorLine()->SetError(
                    "Unable to create report because a Data Viewer window could not be created", 0, 0, 0, FALSE,
                    FALSE);
            return FALSE;
        }
        return HandReportToFrame(frame, owner, std::move(definition)) ? TRUE : FALSE;
    }
    return FALSE;
}

int CFolderPlanCacheCol::DisplayProperties(IVantrelWindow* window)
{
    const CString description = GetValueByName(m_strDescriptionColumn);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderPlanCacheCol::DisplayProperties");
    IVantrelWindow* owner = window ? window : GetOwnerWindow();
    CWnd* parent = owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr;
    auto sheet = std::make_unique<CPCColPropertiesSheet>(parent, m_strSystem, m_strSnapshotName, m_strCollectionLib,
                                                         m_strSnapshotTable, description);
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    CMainFrameLink* frame = GetMainFrame();
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        sheet.release();
    return FALSE;
}
