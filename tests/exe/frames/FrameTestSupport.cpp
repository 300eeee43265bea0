#include "FrameTestSupport.h"

#include "FramesResourceIds.h"
#include "MessageRouting.h"
#include "ResourceLibrary.h"
#include "VantrelPreferences.h"

#include "CMDIClientWnd.h"
#include "CMFCTabCtrl.h"
#include "Globals.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNCREATE(TestView, CView)

namespace
{
CWinApp* g_pApp = nullptr;
} // namespace

CMDIChildWnd* TestMainFrame::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    if (m_bOpenReportWindows)
        return CMainFrame::CreateReportWindow(definition);
    if (m_onReport)
        m_onReport(definition);
    else
        DisposeReportDefinition(definition);
    return nullptr;
}

LRESULT TestView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER)
        m_vecPosted.push_back(message);
    return CView::WindowProc(message, wParam, lParam);
}

TestChildFrame* TestChildFrame::Open(CMainFrame& frame, const char* title, bool withView,
                                     const CRuntimeClass* viewClass)
{
    auto* child = new TestChildFrame;
    child->m_bDeleteWithWindow = TRUE;
    CCreateContext context;
    if (withView)
        context.m_pNewViewClass = viewClass ? viewClass : RUNTIME_CLASS(TestView);
    if (!child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), &frame,
                       withView ? &context : nullptr))
        return nullptr;
    if (withView)
    {
        if (auto* view = dynamic_cast<TestView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)))
        {
            child->SetActiveView(view);
            view->SetOwnWnd(view);
            view->SetFramePointers(child);
        }
        else if (auto* other = dynamic_cast<CView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)))
            child->SetActiveView(other);
    }
    return child;
}

std::vector<CString> TabLabels(const CMFCTabCtrl& tabs)
{
    std::vector<CString> labels;
    for (int i = 0; i < tabs.GetTabsNum(); ++i)
    {
        CString label;
        tabs.GetTabLabel(i, label);
        labels.push_back(label);
    }
    return labels;
}

std::vector<TestChildFrame*> OpenChildren(CMainFrame& frame, std::initializer_list<const char*> titles)
{
    std::vector<TestChildFrame*> children;
    for (const char* title : titles)
        children.push_back(TestChildFrame::Open(frame, title));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return children;
}

double FakeWatcher::SampleProcessor()
{
    m_vecNoticeAtSample.push_back(m_pFrame ? m_pFrame->m_strNotice : CString());
    return m_processor;
}

void FrameTest::SetUpTestSuite()
{
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
    g_pApp = new CWinAppEx;
    g_pApp->SetRegistryKey("KVD.Vantrel");
    // As the program's start-up does: posted records find their deleters.
    InstallMessageRouting();
}

void FrameTest::TearDownTestSuite()
{
    delete g_pApp;
    g_pApp = nullptr;
    resources::UnloadResourceLibrary();
}

void FrameTest::SetUp()
{
    CVantrelPreferences::Cleanup();
    // Frames come up in the stored tabbed mode: the program's default, whatever an
    // earlier test stored.
    CVantrelPreferences::SetInt("TabbedMDIMode", 2, TRUE);
    g_bMainWndClosing = false;
    CMainFrame::SetElevatedCheck([] { return false; });
    CMainFrame::SetReportMode(0);
}

void FrameTest::TearDown()
{
    g_bMainWndClosing = false;
    CMainFrame::SetElevatedCheck(nullptr);
    CMainFrame::SetLoadSamplePeriod(0);
    CMainFrame::SetProcessBusy(false);
    SetProcessWatcher(nullptr);
    platform::SetScreenService(nullptr);
    CVantrelPreferences::Cleanup();
}

std::unique_ptr<TestMainFrame> FrameTest::MakeFrame(int kind)
{
    auto frame = std::make_unique<TestMainFrame>(kind);
    if (!frame->LoadFrame(kind == 1 ? IDR_MAINFRAME : IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
        return nullptr;
    frame->ShowWindow(SW_SHOW);
    frame->MoveWindow(0, 0, 1000, 700);
    QCoreApplication::processEvents();
    frame->RecalcLayout();
    return frame;
}

CRect FrameTest::ClientRectOf(CWnd& window, CWnd& parent)
{
    CRect rect;
    window.GetWindowRect(rect);
    parent.ScreenToClient(rect);
    return rect;
}
