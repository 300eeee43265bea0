#include "ObjectGraphEditor.h"

#include "AppWndLink.h"
#include "CodeLookups.h"
#include "FolderBaseObject.h"
#include "FolderLinks.h"
#include "FolderListView.h"
#include "MessageRouting.h"
#include "NotAvailable.h"
#include "Quoting.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

#include <memory>

namespace
{
constexpr int kExplorerComponentType = 11;
constexpr const char* kGraphRelease = "710";
constexpr const char* kGraphMaxRelease = "0";
} // namespace

CString ObjectGraphStatement(const CString& object, bool sqlTable)
{
    if (sqlTable)
        return "SELECT * FROM <<LIBNAME>>/" + object + ";\r\n";
    const CString alias = "QTEMP/" + object + "_<<LIBNAME>>_<<MBRNAME>>";
    return "CREATE OR REPLACE ALIAS " + alias + " FOR <<LIBNAME>>/" + object + "(<<MBRNAME>>);\r\nSELECT * FROM " +
           alias + ";\r\n";
}

void EditObjectGraph(CFolderBaseObject& object)
{
    const auto& sheet = FolderReportLinks().graphDefinitionSheet;
    if (!sheet)
    {
        object.SetMessage(NotAvailableText("The graph definition sheet"), 0);
        return;
    }
    const CString& file = object.m_strObjectName;
    IFolderListView* list = object.GetListView();
    IVantrelWindow* window = list ? list->GetFolderViewWindow() : object.GetOwnerWindow();
    auto definition =
        std::make_unique<CVantrelQueryDefinition>(object.GetSystem(), object.GetLibrary(), file, CString());
    definition->m_iComponentType = kExplorerComponentType;
    CString member = file;
    const bool sqlTable = !object.GetValueByName("SQL_OBJECT_TYPE").IsEmpty();
    if (!sqlTable)
    {
        // A native file graphs its most recently changed member; none, or no answer, ends it.
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(object.GetSystem(),
                                         "SELECT TABLE_PARTITION FROM QSYS2/SYSPSTAT WHERE SYSTEM_TABLE_SCHEMA = " +
                                             SqlLiteral(object.GetLibrary()) +
                                             " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) +
                                             " order by last_change_timestamp desc FETCH FIRST 1 ROWS ONLY",
                                         {}, 1, window, rows) ||
            rows.rows.empty())
            return;
        member = rows.Value(0, "TABLE_PARTITION").Trim();
        if (member.IsEmpty())
            return;
    }
    const CString sql = ObjectGraphStatement(file, sqlTable);
    definition->SetSQL(sql);
    definition->m_strParameterizedSQL = sql;
    definition->m_strFileName = file;
    definition->m_strMemberName = member;
    definition->m_ReportRecord.m_strMinVRM = kGraphRelease;
    definition->m_ReportRecord.m_strMaxVRM = kGraphMaxRelease;
    // Owned by the definition from here on.
    auto* graph = new CVantrelGraphDefinition();
    graph->m_strGraphDesc = object.m_strDescription;
    graph->m_strTitle = object.m_strDescription;
    graph->m_strFile = file;
    graph->m_strLibrary = object.GetLibrary();
    graph->m_strMember = member;
    definition->SetGraphDefinition(graph);
    if (!sheet(window, definition.get(), nullptr))
        return;
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* frame =
        app ? app->GetDataViewerForReport(object.GetSystem(), -1, CString(), object.GetLibrary(), file, 1) : nullptr;
    if (!frame ||
        !PostOpenReportWindow(frame->GetWindowHandle(), window ? window->GetWindowHandle() : nullptr, definition.get()))
    {
        object.SetMessage("Unable to create report because a Data Viewer window could not be created", 0);
        return;
    }
    definition.release();
}
