// A statement that fails on the simulated host posts its error position to the window
// that owns the data manager; a property page or its sheet passes the record to its
// linked SQL view and frees it on every path (the ASan run sees a record left behind).
#include "AppPropertySheet.h"
#include "CFrameWnd.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "PropertySheetFrame.h"
#include "PumpUntil.h"
#include "ResourceLibrary.h"
#include "SqlHostTest.h"
#include "UiIds.h"
#include "VantrelReportListPage.h"
#include "ViewRecords.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The frame a modeless sheet runs over: it hosts the sheet in a plain child window.
class ErrorPositionFrame : public CFrameWnd, public CMainFrameLink, public IPropertySheetFrame
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    int ShowMessageBox(HWND, const CString&, UINT, const CString&, int, int, BOOL) override { return 0; }
    int SetError(const CString&, int, int, UINT, BOOL, BOOL) override { return 0; }
    void SetStatusBarText(const CString&, int, BOOL) override {}
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition*) override { return nullptr; }
    CWnd* CreatePropSheetView(CAppPropertySheet* sheet) override
    {
        auto* host = new CWnd;
        if (!host->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), this, 0))
        {
            delete host;
            return nullptr;
        }
        host->SetDeleteWithWindow(true);
        if (!sheet->CreateInView(host))
        {
            host->DestroyWindow();
            return nullptr;
        }
        return host;
    }
    void RegisterModalSheet(HWND, CAppPropertySheet*) override {}
    void UnregisterModalSheet(HWND) override {}
    void PostNcDestroy() override {}
    // The data manager's log lines reach the frame's message bar as posted records.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_MESSAGE_BAR_TEXT)
            return OnMessageBarText(lParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// The SQL view linked to the page or sheet: notes the positions it is handed.
class ErrorPositionSQLView : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_VANTREL_FORWARD_LINKED)
            return CWnd::WindowProc(message, wParam, lParam);
        std::unique_ptr<CLinkedRecord> record(reinterpret_cast<CLinkedRecord*>(lParam));
        if (record)
            m_vecReceived.push_back(*record);
        return 0;
    }
    std::vector<CSQLErrorRecord> m_vecReceived;
};

class ErrorPositionSheet : public CAppPropertySheet
{
public:
    explicit ErrorPositionSheet(CWnd* parent)
        : CAppPropertySheet("Positions", parent, nullptr, 0, nullptr, CString(), nullptr)
    {
    }
    ~ErrorPositionSheet() override
    {
        while (GetPageCount() > 0)
            RemovePage(0);
        ReleaseReportPages();
    }
    void AddPages() override
    {
        AddPropertyPage(&m_page, 0, "Page");
        CAppPropertySheet::AddPages();
    }
    CVantrelReportListPage m_page{nullptr, 2305, "ErrorPositionPage"};
};

class PageErrorPositionHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        SqlHostTest::SetUpTestSuite();
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        resources::UnloadResourceLibrary();
        SqlHostTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Positions", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 760, 560),
                                     nullptr, 0));
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
        SqlHostTest::TearDown();
    }

    ErrorPositionFrame m_frame;
};
} // namespace

TEST_F(PageErrorPositionHostTest, APageAndASheetPassAFailedStatementsPositionToTheirSQLView)
{
    const CString bad = "SELECT * FROM SYSKVD/SYSDUMMY1 WHERE WHERE";
    for (const bool pageOwns : {true, false})
    {
        SCOPED_TRACE(pageOwns ? "page" : "sheet");
        auto* sheet = new ErrorPositionSheet(&m_frame);
        sheet->AddPages();
        SheetMap opened;
        ASSERT_TRUE(sheet->OpenPropertySheet(&m_frame, &opened));
        ASSERT_TRUE(PumpUntil([&] { return sheet->m_page.m_bInitDone; }, 5000));
        CVantrelView& owner = pageOwns ? static_cast<CVantrelView&>(sheet->m_page) : *sheet;
        IVantrelWindow* ownerWindow =
            pageOwns ? static_cast<IVantrelWindow*>(&sheet->m_page) : static_cast<IVantrelWindow*>(sheet);

        ErrorPositionSQLView view;
        ASSERT_TRUE(view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame, 0));
        owner.SetSQLView(&view);
        auto definition = Definition(bad);
        auto manager = std::make_unique<CODBCDataManager>(definition.get(), ownerWindow, FALSE, 0, CString(), TRUE,
                                                          FALSE, nullptr, nullptr, FALSE);
        ASSERT_TRUE(manager->HasConnection());
        ASSERT_TRUE(manager->RunSQL());
        ASSERT_TRUE(PumpUntil([&] { return !view.m_vecReceived.empty(); }, 10000))
            << manager->GetMessageLog().ToStdString();
        EXPECT_EQ(bad.Mid(view.m_vecReceived.back().m_iOffset - 1, 5), "WHERE");
        EXPECT_EQ(view.m_vecReceived.back().m_strText.Left(7), "SQL0104");

        // Without a visible SQL view the owner frees the record itself.
        view.ShowWindow(SW_HIDE);
        const size_t before = view.m_vecReceived.size();
        ASSERT_TRUE(manager->RunSQL());
        ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning(); }, 10000));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(view.m_vecReceived.size(), before);
        EXPECT_TRUE(manager->IsCanceled());
        manager.reset();
        owner.SetSQLView(nullptr);
        sheet->CloseSheetWindow();
        ASSERT_TRUE(PumpUntil([&] { return opened.empty() || !IsWindow(opened.begin()->first); }, 3000));
    }
}
