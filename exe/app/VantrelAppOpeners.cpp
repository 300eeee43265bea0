// What the command line and picked bookmarks open once the main window exists, and the
// report-generation run.
#include "VantrelApp.h"

#include "AppLog.h"
#include "ReportGeneratorLink.h"
#include "VantrelAppWnd.h"

void CVantrelApp::OpenCmdLineProperties()
{
    auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd);
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return;
    // A command a link sends may open another bookmark, which refills the list.
    std::vector<CCmdLineViewInfo> records = m_cmdLine.m_arrViewInfo;
    window->OpenViewInfoRecords(records);
}

BOOL CVantrelApp::OpenBookmarkLink(const CString& link, const CString& text)
{
    m_cmdLine.Reset();
    m_cmdLine.m_strLinkText = text;
    const QByteArray token = link.Q().toUtf8();
    m_cmdLine.ParseParam(token.constData(), FALSE, TRUE);
    OpenCmdLineProperties();
    return TRUE;
}

BOOL CVantrelApp::StartReportGenerator()
{
    auto* window = dynamic_cast<CVantrelAppWnd*>(m_pMainWnd);
    if (!window || !IsWindow(window->GetSafeHwnd()))
        return FALSE;
    ReportGenerationRequest request;
    request.m_strSystem = m_cmdLine.m_strReportGenSystem;
    request.m_iComponentType = m_cmdLine.m_iReportGenComponentType;
    request.m_strLibrary = m_cmdLine.m_strReportGenLibrary;
    request.m_strCollection = m_cmdLine.m_strReportGenCollection;
    request.m_strReportList = m_cmdLine.m_strReportGenList;
    request.m_iGraphHistory = m_cmdLine.m_iReportGenGraphHistory;
    return window->GenerateCollectionReports(request);
}
