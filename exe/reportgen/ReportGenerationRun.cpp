#include "ReportGenerationRun.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ChildFrameView.h"
#include "Clock.h"
#include "DocumentOpener.h"
#include "ExplorerReportOpener.h"
#include "FolderCollection.h"
#include "HtmlToPdf.h"
#include "NumberReleaseText.h"
#include "RemoteCommand.h"
#include "ReportSetNames.h"
#include "ThreadHelpers.h"
#include "UnattendedReportGenerator.h"
#include "Util.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelListView.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportGeneratorDlg.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSRGraphView.h"
#include "VantrelTreeView.h"
#include "VantrelWindowCapture.h"
#include "VirtualDataManager.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QImage>

#include <algorithm>

namespace
{
constexpr const char* kFunction = "CFolderCollection::GenerateReports";
constexpr const char* kReportDirDefault = "C:\\Vantrel\\reports";
constexpr const char* kEnded = "Generate Reports ended prematurely.  Do not use the component view interface if you "
                               "want the Generate Reports function to finish.";
constexpr const char* kNoMail =
    "Generate Reports - the PDF is not mailed: no mail program is available on this workstation.";
constexpr const char* kNeedsInput = "Error: Report requires user input and cannot be used with this interface.";
constexpr const char* kImageWidth = "1000";
// A report that never finishes loading is photographed as it stands.
constexpr qint64 kReportWaitMs = 120000;
// A drill-down whose window does not come within this time opened none.
constexpr qint64 kDrillDownWaitMs = 30000;
constexpr int kMinViewerWidth = 1024;
constexpr int kMinViewerHeight = 768;

void ShowInMainBar(const CString& text, int kind)
{
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ShowMessageBarText(text, nullptr, kind);
}

CString Escaped(const CString& text)
{
    return ReportSetNames::EscapeHtml(text);
}

// "file://" and the absolute path.
CString FileUrl(const CString& path)
{
    return (path.Left(1) == "/" ? "file://" : "file:///") + path;
}

bool Generating()
{
    return g_bGeneratingReports.load();
}
} // namespace

CReportGenerationRun::CReportGenerationRun(CFolderCollection& folder, const ReportGenerationStart& start)
    : m_folder(folder), m_start(start)
{
}

void CReportGenerationRun::Install()
{
    ReportGenerationLink().Set([](CFolderCollection& folder, const ReportGenerationStart& start)
                               { return CReportGenerationRun(folder, start).Run(); });
    CUnattendedReportGenerator::Install();
}

bool CReportGenerationRun::WindowsAreThere()
{
    if (!m_folder.GetListView())
        return false;
    return !m_start.fromTree || m_folder.GetTreeView();
}

BOOL CReportGenerationRun::Run()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, kFunction);
    const int componentType = static_cast<int>(m_folder.GetDocument().m_iComponentType);
    CVantrelReportGeneratorDlg dialog(componentType, m_folder.m_strVRM, dynamic_cast<CWnd*>(m_folder.GetOwnerWindow()),
                                      m_start.collections, m_start.listName, !m_start.listName.IsEmpty());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (dialog.GetScheduled() == 1)
    {
        m_folder.SetMessage(dialog.GetLastMessage(), 1);
        return TRUE;
    }
    return Generate(dialog.GetSelectedIds());
}

BOOL CReportGenerationRun::Generate(const std::vector<int>& ids)
{
    if (!WindowsAreThere())
        return FALSE;
    g_bGeneratingReports = true;
    const int componentType = static_cast<int>(m_folder.GetDocument().m_iComponentType);

    m_strReportDir = CVantrelPaths::MapWindowsPath(CVantrelPreferences::GetString("RGReportDir", kReportDirDefault));
    m_strRepeat = CVantrelPreferences::GetString("RGRepeat", "1");
    m_iPages = CVantrelPreferences::GetString("RGPages", "1").Q().trimmed().toInt();
    m_bDebug = CVantrelPreferences::GetInt("RGDebug", 0) == 1;
    m_bPdf = CVantrelPreferences::GetInt("RGPDF", 1) == 1;
    m_strCode = m_folder.GetDocument().m_strComponentCode;
    // There is no mail program here: a run that asks for mail says so once and goes on.
    if (m_bPdf && CVantrelPreferences::GetInt("RGEmail", 0) == 1 &&
        !CVantrelPreferences::GetString("RGEmailAddress", CString()).IsEmpty())
        ShowInMainBar(kNoMail, 1);

    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* made =
        app ? app->CreateNewDataViewer(m_folder.GetSystem(), CString(), m_folder.m_strCollectionSystem,
                                       m_folder.GetLibrary(), componentType, 1)
            : nullptr;
    m_pFrame = dynamic_cast<CVantrelDataViewerFrm*>(made);
    if (!m_pFrame)
    {
        g_bGeneratingReports = false;
        return FALSE;
    }
    m_hFrame = m_pFrame->GetSafeHwnd();
    // The pictures are taken of the viewer's windows: it opens at its saved size, never below
    // kMinViewerWidth x kMinViewerHeight.
    CRect placed;
    m_pFrame->GetWindowRect(&placed);
    if (placed.Width() < kMinViewerWidth || placed.Height() < kMinViewerHeight)
        m_pFrame->MoveWindow(placed.left, placed.top, std::max<int>(placed.Width(), kMinViewerWidth),
                             std::max<int>(placed.Height(), kMinViewerHeight), TRUE);
    WriteHead();
    if (!RunReports(ids))
    {
        g_bGeneratingReports = false;
        if (IsWindow(m_hFrame))
            m_pFrame->DestroyWindow();
        return FALSE;
    }
    Finish();
    return TRUE;
}

void CReportGenerationRun::WriteHead()
{
    m_strHtml = CString("<HTML>\r\n") + "<head><style>\r\n" + "img { width: " + kImageWidth +
                "px; height: auto; } \r\n" + "table { width: " + kImageWidth + "px; height: auto; } \r\n" +
                "th, td {  border: 1px solid black; }\n" + "</style></head><body>\r\n" + "<TABLE>\r\n";
    auto* list = dynamic_cast<CVantrelListView*>(m_folder.GetListView());
    CListCtrl* rows = list ? &list->GetListCtrl() : nullptr;
    const int columns = rows ? rows->GetColumnCount() : 0;
    CString names;
    for (CFolderCollection* collection : m_start.collections)
        names += collection->GetCollection() + " ";
    names.TrimRight(" ");
    const CVantrelComponentDoc& document = m_folder.GetDocument();
    m_strHtml += "<TR><TH COLSPAN=" + CString::Formatted("\"%d\"", columns) + "><H3>" +
                 Escaped(document.m_strComponentName) + " (" + document.m_strComponentCode + ") " +
                 Escaped(m_folder.GetSystem()) + ", " + Escaped(m_folder.GetLibrary()) + " (" + Escaped(names) +
                 ")<BR></H3></TH></TR>";
    if (columns >= 2 && rows->GetColumnHeading(0) == "Collection")
    {
        m_strHtml += "<TR>";
        for (int column = 0; column < columns; ++column)
            m_strHtml += "<TH>" + Escaped(rows->GetColumnHeading(column)) + "</TH>";
        m_strHtml += "</TR>";
        for (CFolderCollection* collection : m_start.collections)
        {
            m_strHtml += "<TR>";
            for (int column = 0; column < columns; ++column)
                m_strHtml += "<TD>" + Escaped(collection->GetValue(column)) + "</TD>";
            m_strHtml += "</TR>";
        }
    }
    m_strHtml += "</TABLE><BR><BR>\r\n";
    const int type = static_cast<int>(document.m_iComponentType);
    if (type == 1)
    {
        m_strHtml += "<TABLE>\r\n<TH>Collection</TH><TH>Creation settings</TH><TH>Definition</TH>";
        for (CFolderCollection* collection : m_start.collections)
            m_strHtml += "<TR><TD>" + Escaped(collection->GetCollection()) + "</TD>" + "<TD>" +
                         collection->GetPropertiesHTML("0") + "</TD>" + "<TD>" + collection->GetPropertiesHTML("1") +
                         "</TD>" + "</TR>";
        m_strHtml += "</TABLE><BR><BR>\r\n";
    }
    if (type == 1 || type == 5)
    {
        m_strHtml += "<B>System information:</B><BR>\r\n\r\n";
        for (CFolderCollection* collection : m_start.collections)
            m_strHtml += "<TABLE>\r\n" + collection->GetPropertiesHTML("3") + collection->GetPropertiesHTML("2") +
                         "</TABLE><BR>\r\n";
    }
}

BOOL CReportGenerationRun::RunReports(const std::vector<int>& ids)
{
    const int repeats = m_strRepeat.Q().trimmed().toInt();
    const bool individually = CVantrelPreferences::GetInt("RGGraphMultiplesIndividually", 0) == 1;
    for (const int id : ids)
    {
        if (!Generating() || !IsWindow(m_hFrame))
            break;
        m_pFrame->ConfirmCloseViews(FALSE, TRUE);
        if (!Generating())
            break;
        if (!WindowsAreThere())
        {
            g_bGeneratingReports = false;
            if (CVantrelAppWndLink* app = GetAppWnd())
                app->SetError(kEnded, 0, 0, 0, FALSE, TRUE);
            return FALSE;
        }
        for (int repeat = 0; repeat < repeats && Generating(); ++repeat)
        {
            const int passes = individually ? static_cast<int>(m_start.collections.size()) : 1;
            for (int pass = 0; pass < passes && Generating(); ++pass)
                RunOne(id, pass);
        }
    }
    return TRUE;
}

bool CReportGenerationRun::WaitForReport(CString& sql)
{
    sql.Empty();
    CString system;
    const BOOL capture = m_pFrame->WaitForActiveView(m_bDebug ? TRUE : FALSE, system);
    // A graph draws after its statement: the picture waits for its result.
    QElapsedTimer waited;
    waited.start();
    while (Generating() && IsWindow(m_hFrame) && waited.elapsed() < kReportWaitMs)
    {
        auto* graph = dynamic_cast<CVantrelGraphWnd*>(m_pFrame->GetActiveChild());
        auto* view = graph ? dynamic_cast<CVantrelSRGraphView*>(graph->GetGraphView(0)) : nullptr;
        if (!view || (view->m_bResultReady && !view->IsSQLRunning()))
            break;
        CVantrelGraphNewDataManager* manager = view->GetDataManager();
        if (manager && (manager->IsCanceling() || manager->IsCanceled()))
            break;
        Sleep(100);
        PeekAndPump();
    }
    if (!m_bDebug)
        return true;
    if (!capture || !IsWindow(m_hFrame))
        return false;
    CMDIChildWnd* child = m_pFrame->MDIGetActive();
    CView* view = child ? child->GetActiveView() : nullptr;
    CWnd* cancelTarget = nullptr;
    auto* frameView = dynamic_cast<IChildFrameView*>(view);
    CVirtualDataManager* manager = frameView ? frameView->GetCloseDataManager(cancelTarget) : nullptr;
    if (manager && manager->m_pDefinition)
        sql = manager->m_pDefinition->m_strSQL;
    return true;
}

void CReportGenerationRun::RunOne(int reportId, int pass)
{
    const int base = ReportSetNames::IdBase(reportId);
    if (base == 0)
    {
        m_strHtml += CString::Formatted("<B>Error: Report ID %d invalid!</B><BR>", reportId);
        return;
    }
    const int number = m_pFrame->GetNumber();
    if (m_start.fromTree)
    {
        if (auto* tree = dynamic_cast<CVantrelTreeView*>(m_folder.GetTreeView()))
            tree->OpenReportFromCatalog(reportId, base, number, TRUE);
    }
    else if (auto* list = dynamic_cast<CVantrelListView*>(m_folder.GetListView()))
    {
        const bool individually = CVantrelPreferences::GetInt("RGGraphMultiplesIndividually", 0) == 1;
        std::vector<CFolder*> folders;
        if (individually && pass < static_cast<int>(m_start.collections.size()))
            folders.push_back(m_start.collections[static_cast<size_t>(pass)]);
        else
            folders.assign(m_start.collections.begin(), m_start.collections.end());
        CExplorerReportOpener opener(*list);
        opener.m_pTargetDataViewer = m_pFrame;
        opener.OpenMultiCollectionReport(reportId, base, number, true, &folders);
    }
    if (!Generating() || !IsWindow(m_hFrame))
        return;
    CString sql;
    const bool capture = WaitForReport(sql);
    const bool needsInput = sql.Find("<<") >= 0 && sql.Find(">>") >= 0;
    CVantrelMDIChildWndEx* child = IsWindow(m_hFrame) ? m_pFrame->GetActiveChild() : nullptr;
    if (!child)
    {
        m_strHtml += CString::Formatted("<B>Error: No active window for report for ID %d!</B><BR>", reportId);
        return;
    }
    const HWND handle = child->GetSafeHwnd();
    child->SetFocus();
    CString title;
    child->GetWindowText(title);
    const CString pictureBase = ReportSetNames::BaseName(m_strRepeat, m_strCode, reportId, pass);
    if (capture)
    {
        const CString picture = PictureHtml(child, pictureBase);
        m_strHtml += "<B>" + Escaped(title) + "</B><BR>" + (needsInput ? CString(kNeedsInput) : picture) + "<BR><BR>";
    }
    const bool levelTwo = CVantrelPreferences::GetInt("RGGraphLvl2", 0) == 1;
    if (!Generating() || (!capture && !levelTwo))
        m_strHtml += "<B>" + Escaped(title) + "</B>  ------ OK!<BR>";
    else if (dynamic_cast<CVantrelGraphWnd*>(child))
        HandleGraph(child, pictureBase, title, capture);
    else if (dynamic_cast<CVantrelSQLChildWnd*>(child))
        HandleTable(child, reportId);
    // After drill-downs the window closed is the last one taken; the others go with the next report.
    CVantrelMDIChildWndEx* last = IsWindow(m_hFrame) ? m_pFrame->GetActiveChild() : nullptr;
    if (last && last != child && IsWindow(last->GetSafeHwnd()))
        last->SendMessage(WM_CLOSE, 0, 0);
    else if (IsWindow(handle))
        child->SendMessage(WM_CLOSE, 0, 0);
}

CVantrelMDIChildWndEx* CReportGenerationRun::OpenDefaultDrillDown(CVantrelSRGraphView& view, const CString& title,
                                                                  const CString& name)
{
    // The first point selected and the menu prepared: while generating no menu shows, but the
    // definition learns its default drill-down.
    view.SelectPoint(0, 0, 0, TRUE);
    view.ShowGraphContextMenu(CPoint(-1, -1));
    // The menu was built on the view's copy of the definition as last run.
    CVantrelQueryDefinition* definition = view.GetLastRunDefinition();
    if (!definition || definition->m_DefaultDrillDown.m_strTitle.IsEmpty())
        return nullptr;
    const int id = definition->m_DefaultDrillDown.m_strReportID.Q().trimmed().toInt();
    if (id < 40000 ||
        std::find(m_vecDrilledTitles.begin(), m_vecDrilledTitles.end(), title) != m_vecDrilledTitles.end())
        return nullptr;
    m_vecDrilledTitles.push_back(title);
    CVantrelMDIChildWndEx* before = m_pFrame->GetActiveChild();
    view.OnOpenDetailReport(static_cast<UINT>(id));
    // The drill-down's window comes after its statement started: the wait begins once it is there.
    QElapsedTimer waited;
    waited.start();
    while (Generating() && IsWindow(m_hFrame) && m_pFrame->GetActiveChild() == before &&
           waited.elapsed() < kDrillDownWaitMs)
    {
        Sleep(100);
        PeekAndPump();
    }
    if (!IsWindow(m_hFrame))
        return nullptr;
    CString sql;
    WaitForReport(sql);
    CVantrelMDIChildWndEx* opened = IsWindow(m_hFrame) ? m_pFrame->GetActiveChild() : nullptr;
    auto* graph = dynamic_cast<CVantrelGraphWnd*>(opened);
    auto* openedView = graph ? dynamic_cast<CVantrelSRGraphView*>(graph->GetGraphView(0)) : nullptr;
    if (!opened || opened == before || !openedView)
        return nullptr;
    CVantrelGraphNewDataManager* manager = openedView->GetDataManager();
    if (!manager)
        return nullptr;
    if (manager->IsCanceling() || manager->IsCanceled())
    {
        g_bGeneratingReports = false;
        return opened;
    }
    CString openedTitle;
    opened->GetWindowText(openedTitle);
    if (m_bDebug && manager->GetRecordCount() != 0)
        m_strHtml += "<B>" + Escaped(openedTitle) + "</B>  ------ OK!<BR>";
    else
    {
        m_strHtml += "<B>" + Escaped(openedTitle) + "</B><BR>";
        m_strHtml += PictureHtml(opened, name) + "<BR><BR>";
    }
    return opened;
}

bool CReportGenerationRun::Capture(CVantrelMDIChildWndEx* child, const CString& name)
{
    const CString file = m_start.setName + name + ".jpg";
    const CString path = CVantrelPaths::JoinPath(m_strReportDir, file);
    // A graph is taken once its view has drawn its result at the window's present size.
    if (auto* graph = dynamic_cast<CVantrelGraphWnd*>(child))
        if (auto* view = dynamic_cast<CVantrelSRGraphView*>(graph->GetGraphView(0)))
        {
            WaitForGraph(*view);
            QElapsedTimer waited;
            waited.start();
            while (IsWindow(view->GetSafeHwnd()) && view->IsBusy() && waited.elapsed() < kReportWaitMs)
            {
                Sleep(50);
                PeekAndPump();
            }
            PeekAndPump();
        }
    // The page names the picture ".jpg": it is written under exactly that name.
    if (!CVantrelWindowCapture::CaptureWindowToJpeg(child->GetSafeHwnd(), path, TRUE, nullptr))
    {
        VANTREL_LOG("Picture " + file + " could not be taken", LOG_ERROR, kFunction);
        return false;
    }
    if (CVantrelWindowCapture::IsOneColour(QImage(path.Q(), "JPG")))
    {
        QFile::remove(path.Q());
        VANTREL_LOG("Picture " + file + " is one colour: the capture failed", LOG_ERROR, kFunction);
        return false;
    }
    m_vecUploads.push_back(file);
    return true;
}

CString CReportGenerationRun::PictureHtml(CVantrelMDIChildWndEx* child, const CString& name)
{
    if (Capture(child, name))
        return ReportSetNames::ImageReference(m_start.setName + name + ".jpg");
    return "<B>Error: the picture " + Escaped(m_start.setName + name) + ".jpg could not be taken!</B>";
}

void CReportGenerationRun::HandleGraph(CVantrelMDIChildWndEx* child, const CString& base, const CString& title,
                                       bool capture)
{
    auto* view = dynamic_cast<CVantrelSRGraphView*>(dynamic_cast<CVantrelGraphWnd*>(child)->GetGraphView(0));
    CVantrelGraphNewDataManager* manager = view ? view->GetDataManager() : nullptr;
    if (!manager)
        return;
    const auto stopped = [manager] { return manager->IsCanceling() || manager->IsCanceled(); };
    if (stopped())
    {
        if (!capture)
            m_strHtml += "<B>" + Escaped(title) + "</B>  ------ OK!<BR>";
        g_bGeneratingReports = false;
        return;
    }
    if (!capture)
        m_strHtml += "<B>" + Escaped(title) + "</B>  ------ OK!<BR>";
    else
        CaptureASPs(child, *view, *manager, base, title);
    if (!Generating() || CVantrelPreferences::GetInt("RGGraphLvl2", 0) != 1)
        return;
    CVantrelMDIChildWndEx* levelTwo = OpenDefaultDrillDown(*view, title, base + "_DefaultLvl2");
    auto* levelTwoGraph = dynamic_cast<CVantrelGraphWnd*>(levelTwo);
    auto* levelTwoView = levelTwoGraph ? dynamic_cast<CVantrelSRGraphView*>(levelTwoGraph->GetGraphView(0)) : nullptr;
    if (!levelTwoView || !Generating() || CVantrelPreferences::GetInt("RGGraphLvl3", 0) != 1)
        return;
    CString levelTwoTitle;
    levelTwo->GetWindowText(levelTwoTitle);
    CVantrelMDIChildWndEx* levelThree = OpenDefaultDrillDown(*levelTwoView, levelTwoTitle, base + "_DefaultLvl3");
    if (levelThree)
    {
        CString levelThreeTitle;
        levelThree->GetWindowText(levelThreeTitle);
        m_vecDrilledTitles.push_back(levelThreeTitle);
    }
}

void CReportGenerationRun::CaptureASPs(CVantrelMDIChildWndEx* child, CVantrelSRGraphView& view,
                                       CVantrelGraphNewDataManager& manager, const CString& base, const CString& title)
{
    const bool eachASP = CVantrelPreferences::GetInt("RGEachASP", 0) == 1;
    CVantrelQueryDefinition* definition = view.GetReportDefinition();
    std::vector<CString> asps;
    if (eachASP && definition)
        asps = definition->m_vecASPSelection;
    if (asps.empty())
        asps.push_back("1");
    const auto stopped = [&manager] { return manager.IsCanceling() || manager.IsCanceled(); };
    for (size_t j = 0; j < asps.size() && Generating(); ++j)
    {
        const CString& asp = asps[j];
        if (eachASP && j > 0 && definition)
        {
            // The graph drawn again over the next ASP, from its own statement with the ASP's marker.
            definition->SetParameter(definition->m_iComponentType == 0 ? "<<QDDASP>>" : "<<DSASP>>", asp, 1);
            definition->SetNewSQL(definition->m_strParameterizedSQL);
            view.RefreshGraph();
            WaitForGraph(view);
            if (stopped())
            {
                g_bGeneratingReports = false;
                return;
            }
            const CString name = base + "_1" + asp;
            m_strHtml += "<B>" + Escaped(title) + "</B><BR>" + PictureHtml(child, name) + "<BR><BR>";
        }
        CapturePages(child, view, manager, base, asp);
    }
}

void CReportGenerationRun::WaitForGraph(CVantrelSRGraphView& view)
{
    PeekAndPump();
    const HWND handle = view.GetSafeHwnd();
    QElapsedTimer waited;
    waited.start();
    while (Generating() && IsWindow(handle) && waited.elapsed() < kReportWaitMs &&
           (!view.m_bResultReady || view.IsSQLRunning()))
    {
        CVantrelGraphNewDataManager* manager = view.GetDataManager();
        if (manager && (manager->IsCanceling() || manager->IsCanceled()))
            break;
        Sleep(100);
        PeekAndPump();
    }
}

void CReportGenerationRun::CapturePages(CVantrelMDIChildWndEx* child, CVantrelSRGraphView& view,
                                        CVantrelGraphNewDataManager& manager, const CString& base, const CString& asp)
{
    const auto stopped = [&manager] { return manager.IsCanceling() || manager.IsCanceled(); };
    const long rows = manager.GetGraphRecordCount();
    const long perPage = manager.GetPageBarCount();
    long page = 1;
    for (const long start : ReportSetNames::FurtherPageStarts(m_iPages, rows, perPage))
    {
        if (!Generating())
            break;
        view.ShowPosition(static_cast<int>(start), TRUE, FALSE, TRUE, FALSE);
        PeekAndPump();
        if (stopped())
        {
            g_bGeneratingReports = false;
            break;
        }
        const CString name = base + CString::Formatted("_%ld", page++) + asp;
        m_strHtml += PictureHtml(child, name) + "<BR><BR>";
    }
}

void CReportGenerationRun::HandleTable(CVantrelMDIChildWndEx* child, int reportId)
{
    CVantrelDataView* view = dynamic_cast<CVantrelSQLChildWnd*>(child)->GetDataView();
    if (!view)
        return;
    CListCtrl& list = view->GetListCtrl();
    const long perPage = list.GetCountPerPage();
    const long rows = list.GetItemCount();
    long page = 1;
    for (const long start : ReportSetNames::FurtherPageStarts(m_iPages, rows, perPage))
    {
        if (!Generating())
            break;
        m_pFrame->SetRecPositionText(CString::Formatted("%ld", start));
        const int row = static_cast<int>(start - 1);
        view->SetRecPosition(row, false);
        // The page's last row first, then its first: the page's first row stands at the top.
        list.EnsureVisible(static_cast<int>(std::min(rows - 1, start - 1 + perPage - 1)), FALSE);
        list.EnsureVisible(row, FALSE);
        PeekAndPump();
        IDataManagerLink* manager = view->GetDataManager();
        if (manager && (manager->IsCanceling() || manager->IsCanceled()))
        {
            g_bGeneratingReports = false;
            break;
        }
        const CString name = m_strCode + CString::Formatted("%d_%ld", reportId, page++);
        m_strHtml += PictureHtml(child, name) + "<BR><BR>";
    }
}

void CReportGenerationRun::Finish()
{
    m_strHtml += "</BODY></HTML>";
    const CString pagePath = ReportSetNames::PagePath(m_strReportDir, m_start.setName);
    g_bGeneratingReports = false;
    if (IsWindow(m_hFrame))
    {
        m_pFrame->ConfirmCloseViews(FALSE, TRUE);
        if (IsWindow(m_hFrame))
            m_pFrame->DestroyWindow();
    }
    CUtil util(GetAppWnd());
    CString error;
    IVantrelWindow* owner = m_folder.GetOwnerWindow();
    const bool written = CVantrelPaths::EnsureFolder(m_strReportDir) && util.WriteFileText(pagePath, m_strHtml, error);
    if (!written)
        ShowInMainBar("Generate Reports - the page " + pagePath + " could not be written. " + error, 0);
    else if (!m_bPdf)
        OpenURLOrFile(owner, FileUrl(pagePath));
    else
    {
        const CString pdfPath = MakePdfPathForHtml(pagePath);
        const CReportPdfResult result = ConvertReportToPDF(pagePath, pdfPath);
        if (result.bProduced)
            OpenURLOrFile(owner, FileUrl(pdfPath));
        else
        {
            ShowInMainBar("Unable to create PDF file; " + result.strErrors, 0);
            OpenURLOrFile(owner, FileUrl(pagePath));
        }
    }
    // Like a picture, the page goes to the host only when it exists.
    if (written)
        m_vecUploads.push_back(m_start.setName + ".html");
    if (CVantrelPreferences::GetInt("RGUpload", 0) != 1 || m_start.transfersOff)
        return;
    const int count = static_cast<int>(m_vecUploads.size());
    for (int i = 0; i < count; ++i)
        m_folder.UploadReports(m_vecUploads[static_cast<size_t>(i)], i, count, m_start.hostDirectory);
    CRemoteCommand::StartThread(TRUE);
}
