#include "ExplorerOpenerSupport.h"

#include "FolderCollection.h"
#include "FolderUserDefinedReport.h"
#include "FolderVantrelReport.h"
#include "Globals.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "VantrelQueryDefinition.h"

CString CollectionListText(const CFolderCollection& collection)
{
    return collection.m_strCollectionLib + "/" + collection.m_strCollectionName + "(" + collection.m_strVRM + ")";
}

CString AnalysisOutputText(const CFolderCollection& collection)
{
    if (!collection.m_bSQLTable && !collection.m_bSQLIndex)
        return CString();
    return collection.m_strCollectionLib + "/" + collection.m_strSQLObjectName;
}

CFolderCollection* OwningCollection(CFolder* folder)
{
    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
        return collection;
    if (auto* report = dynamic_cast<CFolderVantrelReport*>(folder))
        return report->m_pCollection;
    if (auto* report = dynamic_cast<CFolderUserDefinedReport*>(folder))
        return report->m_pCollection;
    return nullptr;
}

bool IsProgramShuttingDown()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

bool HandReportToFrame(CMainFrameLink* frame, IVantrelWindow* list, std::unique_ptr<CVantrelQueryDefinition> definition)
{
    if (g_bGeneratingReports && frame)
    {
        frame->CreateReportWindow(definition.release());
        return true;
    }
    if (!PostOpenReportWindow(frame ? frame->GetWindowHandle() : nullptr, list ? list->GetWindowHandle() : nullptr,
                              definition.get()))
        return false;
    definition.release();
    return true;
}
