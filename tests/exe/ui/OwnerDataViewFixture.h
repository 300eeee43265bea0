#pragma once
// The list view tests' frame: the owner-data list view in a child frame of a test frame,
// over results of the simulated host, with its definition, manager and program menus.
#include "AppPropertySheet.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "ChildFrameViews.h"
#include "ColumnStatisticsMenu.h"
#include "DrawingObjects.h"
#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "ListHostWindow.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "PropertySheetFrame.h"
#include "OdbcTestHelpers.h"
#include "PopupChooser.h"
#include "RightClick.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SqlHostTest.h"
#include "SheetViewHost.h"
#include "SqlTestSupport.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VantrelReportPropSheet.h"
#include "VirtualListView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ViewTestMainFrame : public CFrameWnd, public CMainFrameLink, public IPropertySheetFrame
{
public:
    // A sheet of the list's rows becomes a child window over the frame's client area.
    CWnd* CreatePropSheetView(CAppPropertySheet* sheet) override
    {
        CWnd* host = HostSheetInClientArea(*this, sheet);
        if (host)
            m_vecSheetHosts.push_back(host->GetSafeHwnd());
        return host;
    }
    void RegisterModalSheet(HWND, CAppPropertySheet*) override {}
    void UnregisterModalSheet(HWND) override {}
    std::vector<HWND> m_vecSheetHosts;
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString& text, int kind, int, UINT, BOOL, BOOL) override
    {
        m_vecMessages.emplace_back(text.ToStdString(), kind);
        return 0;
    }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    bool Said(const std::string& part) const
    {
        for (const auto& [text, kind] : m_vecMessages)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }
    // The message bar's posted texts: the frame owns each record it is handed.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
        {
            std::unique_ptr<CMessageBarText> record(reinterpret_cast<CMessageBarText*>(lParam));
            if (record)
                m_vecMessages.emplace_back(record->m_strText.ToStdString(), record->m_iKind);
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}
    std::vector<std::pair<std::string, int>> m_vecMessages;
};

class ViewTestChildFrame : public CFrameWnd, public IVantrelWindow, public IChildFrameViews
{
public:
    explicit ViewTestChildFrame(ViewTestMainFrame* main) : m_pMain(main) {}
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::ChildWnd; }
    CWnd* GetChildMainFrame() override { return m_pMain; }
    CWnd* GetFrameView(FrameViewRole) override { return nullptr; }

private:
    ViewTestMainFrame* m_pMain;
};

// Records the texts the list window's paint asks for, and the windows of the cache.
class RecordingListView : public CVirtualListView
{
    DECLARE_DYNCREATE(RecordingListView)
public:
    BOOL OnNotifyOwnerData(NMHDR* pHeader, LRESULT* pResult) override
    {
        const BOOL handled = CVirtualListView::OnNotifyOwnerData(pHeader, pResult);
        if (handled && pHeader->code == LVN_GETDISPINFO)
        {
            const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pHeader)->item;
            if (item.pszText)
                m_mapCells[std::make_pair(item.iItem, item.iSubItem)] = item.pszText;
        }
        return handled;
    }
    std::string Cell(int row, int column) { return m_mapCells[std::make_pair(row, column)]; }
    std::map<std::pair<int, int>, std::string> m_mapCells;

protected:
    // The column statistic's commands, as the table views route them.
    DECLARE_MESSAGE_MAP()
};

class WindowRecordingManager : public CODBCDataManager
{
public:
    using CODBCDataManager::CODBCDataManager;
    void PrepareCache(long first, long last, BOOL exportRows, BOOL backward, BOOL keepCache) override
    {
        if (!exportRows)
            m_vecWindows.emplace_back(first, last);
        CODBCDataManager::PrepareCache(first, last, exportRows, backward, keepCache);
        m_nMostCached = std::max(m_nMostCached, GetCachedRowCount());
    }
    std::vector<std::pair<long, long>> m_vecWindows;
    int m_nMostCached = 0;
};

// Notes what the list asks of it and makes the report's real Quick View sheet.
class SheetRecordingDefinition : public CVantrelQueryDefinition
{
public:
    using CVantrelQueryDefinition::CVantrelQueryDefinition;
    CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage, const CString&,
                                          const std::vector<int>* pSelectedRows, const CString& strTitle,
                                          HWND hMainFrame) override
    {
        m_vecPages.push_back(nStartPage);
        m_vecRows = pSelectedRows ? *pSelectedRows : std::vector<int>();
        m_pManager = pManager;
        return new CVantrelReportPropSheet(pParent, pManager, nStartPage, pSelectedRows, strTitle, hMainFrame);
    }
    std::vector<int> m_vecPages;
    std::vector<int> m_vecRows;
    CODBCDataManager* m_pManager = nullptr;
};

class OwnerDataViewTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        SqlHostTest::SetUpTestSuite();
        ASSERT_TRUE(s_host);
        std::vector<std::string> statements = NumberTableStatements();
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        ASSERT_TRUE(
            m_main.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
        m_pChild = new ViewTestChildFrame(&m_main);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(RecordingListView);
        ASSERT_TRUE(m_pChild->CreateEx(0, nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                       CRect(0, 0, 800, 600), &m_main, 0, &context));
        m_pView = dynamic_cast<RecordingListView*>(m_pChild->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_pView);
    }
    void TearDown() override
    {
        // Texts posted to the frame at the end of a run are handled before it goes.
        QCoreApplication::processEvents();
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        // The child frame does not delete itself with its window.
        delete m_pChild;
        m_pChild = nullptr;
        m_pManager.reset();
        m_pDefinition.reset();
        SqlHostTest::TearDown();
    }
    // Binds a manager of the statement and runs the first update.
    // With field definitions, as a report definition has them, for the columns N and M.
    WindowRecordingManager* Start(const CString& sql, bool withFields = false,
                                  std::unique_ptr<CVantrelQueryDefinition> definition = nullptr)
    {
        if (definition)
            definition->SetSQL(sql);
        m_pDefinition = definition ? std::move(definition) : Definition(sql);
        if (withFields)
            for (const auto& [name, caption] : {std::pair("N", "Number"), std::pair("M", "Twice")})
            {
                CFieldDefCriteria field(name, caption);
                field.m_bNumeric = 1;
                m_pDefinition->AddFieldDef(field);
            }
        m_pManager = std::make_unique<WindowRecordingManager>(m_pDefinition.get(), m_pView, FALSE, 0, CString(), TRUE,
                                                              TRUE, nullptr, nullptr, FALSE);
        m_pView->SetDataManager(m_pManager.get());
        m_pChild->InitialUpdateFrame(nullptr, TRUE);
        return m_pManager.get();
    }
    // The program's own menus.
    static void LoadProgramResources()
    {
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    bool WaitForRuns(size_t runs)
    {
        return PumpUntil([&] { return Finished() >= runs; }, 30000);
    }
    size_t Finished() const
    {
        size_t runs = 0;
        for (const auto& [text, kind] : m_main.m_vecMessages)
            runs += text.find("SQL finished in") != std::string::npos ? 1 : 0;
        return runs;
    }
    ListCtrlView* Table() { return dynamic_cast<ListCtrlView*>(m_pView->GetListCtrl().GetWidget()); }
    // Paints the list now and answers the rows it showed.
    void Paint()
    {
        Table()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    CString PaneText(UINT id)
    {
        CCmdUI pane;
        pane.m_nID = id;
        m_pView->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &pane, nullptr);
        return pane.m_strText;
    }

    ViewTestMainFrame m_main;
    ViewTestChildFrame* m_pChild = nullptr;
    RecordingListView* m_pView = nullptr;
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    std::unique_ptr<WindowRecordingManager> m_pManager;
};

// The statements the host received since the last reset that order their rows.
std::vector<std::string> OwnerDataViewOrderedStatements(HostSimFixture& host);
