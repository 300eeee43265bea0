#include "SqlPerfSearchReport.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ExplorerOpenerSupport.h"
#include "FolderCollection.h"
#include "MainFrameLink.h"
#include "PCSearchCollectionDlg.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kNoSearchQuery = "The query to produce the search results could not be found.";
constexpr const char* kSearchCaption = "KVD Vantrel for Halvos";
} // namespace

bool AskSqlPerfSearch(CFolderCollection& folder, const CString& collectedOn, const CString& table, BOOL monitor,
                      const char* logName, SqlPerfSearchRequest& request)
{
    IVantrelWindow* owner = folder.GetOwnerWindow();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, logName);
    CPCSearchCollectionDlg dialog(folder.m_strSystem, collectedOn, folder.m_strCollectionName,
                                  folder.m_strCollectionLib, table, folder.m_strCollectionStart,
                                  folder.m_strCollectionEnd,
                                  owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, monitor);
    // The collection's release picks the QRO-hash column of the search.
    dialog.m_strRelease = folder.m_strVRM.Left(3);
    if (dialog.DoModal() != IDOK)
        return false;
    request.kind = dialog.m_iRadioType;
    request.condition = dialog.m_strCondition;
    request.dataViewer = dialog.GetDataViewerTarget();
    return true;
}

BOOL OpenSqlPerfSearchReport(CFolderCollection& folder, std::unique_ptr<CVantrelQueryDefinition> definition,
                             const CReportCatalogFilter& filter, const SqlPerfSearchRequest& request)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app || !definition)
        return FALSE;
    const CString release = folder.m_strVRM.Left(3);
    const std::vector<CString> collections{folder.m_strCollectionLib + "/" + folder.m_strCollectionName + "(" +
                                           release + ")"};
    definition->SetCollectionList(&collections);
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    IVantrelWindow* owner = folder.GetOwnerWindow();
    if (!entries || entries->empty())
    {
        MsgBox(owner, kNoSearchQuery, MB_OK | MB_ICONINFORMATION, kSearchCaption);
        return FALSE;
    }
    CString value = request.condition;
    if (request.kind != CPCSearchCollectionDlg::kStatementTextKind)
        value.MakeUpper();
    for (const auto& found : *entries)
    {
        CString kindField = request.kindInGroupId ? found->m_strGroupID : found->m_strReportSubType;
        if (kindField.Trim().IsEmpty() || TextToInt(kindField) != request.kind)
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
        if (!folder.PrepareDefinitionForReportID(&entry, definition.get(), owner))
            return FALSE;
        definition->SetReportOSVRM(release);
        definition->m_strReportCategory = "SUM";
        CMainFrameLink* frame =
            app->GetDataViewerForReport(folder.m_strSystem, request.dataViewer, request.frameHint,
                                        folder.m_strCollectionLib, folder.m_strCollectionName, request.componentType);
        if (!frame)
        {
            if (owner && owner->GetErrorLine())
                owner->GetErrorLine()->SetError(
                    "Unable to create report because a Data Viewer window could not be created", 0, 0, 0, FALSE, FALSE);
            return FALSE;
        }
        return HandReportToFrame(frame, owner, std::move(definition)) ? TRUE : FALSE;
    }
    return FALSE;
}
