#include "ReportDefinitionLookup.h"

#include "AppPropertyPage.h"
#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

CString ReportDefinitionLookupSQL(const CString& library, const CString& file, const CString& componentCode,
                                  const CString& category, const CString& subType, long graphId, bool hasGraph,
                                  const CString& reportId)
{
    CString sql = "SELECT * FROM " + library + "/" + file + " WHERE " + " SIDCOMP = " + SqlLiteral(componentCode) +
                  " AND " + " SQRYCAT = " + SqlLiteral(category) + " AND " + " SQRYCATSUB = " + SqlLiteral(subType) +
                  " AND ";
    // The id column is numeric: a report id that is not a number is compared as text and
    // finds nothing rather than adding to the statement.
    CString id = reportId;
    id.Trim();
    sql += hasGraph ? " GRAPHID = " + IntToString(static_cast<int>(graphId))
                    : " SREFNO = " + (IsNumericText(id) ? id : SqlLiteral(reportId));
    return sql;
}

void OpenReportDefinitionLookup(CAppPropertyPage& page, CString location, const CVantrelQueryDefinition& definition,
                                long graphId, bool hasGraph)
{
    location.Replace("User-defined ", "");
    location.Replace("Vantrel-supplied ", "");
    const bool local = location.Find(".mdb") >= 0;
    const int cut = location.Find(local ? " QAZKM" : " ");
    if (cut < 0)
        return;
    if (local)
    {
        OpenURLOrFile(&page, location.Left(cut));
        return;
    }
    const CString system = location.Left(cut);
    CString rest = location.Mid(cut + 1);
    const int end = rest.Find(' ');
    if (end < 0)
        return;
    rest = rest.Left(end);
    const int slash = rest.Find('/');
    if (slash < 0)
        return;
    const CString library = rest.Left(slash);
    const CString file = rest.Mid(slash + 1);
    CVantrelAppWndLink* app = GetAppWnd();
    auto* lookup = new CVantrelQueryDefinition(system, library, file, file);
    lookup->SetSQL(ReportDefinitionLookupSQL(library, file, GetComponentCode(definition.m_iComponentType),
                                             definition.m_strReportCategory, definition.m_strReportSubType, graphId,
                                             hasGraph, definition.m_strReportID));
    lookup->SetReportDesc("Report definition lookup");
    lookup->m_strDescription = "Report definition lookup";
    CMainFrameLink* viewer = app ? app->GetDataViewerForReport(system, 0, CString(), CString(), CString(), 0) : nullptr;
    auto* frame = dynamic_cast<CWnd*>(viewer);
    if (!frame || !PostOpenReportWindow(frame->GetSafeHwnd(), page.GetSafeHwnd(), lookup))
    {
        delete lookup;
        page.SetError("Unable to create report because a Data Viewer window could not be created", 0, 0, 0, FALSE,
                      TRUE);
    }
}
