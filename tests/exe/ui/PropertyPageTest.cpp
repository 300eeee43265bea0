// The property page base in a sheet hosted by a frame: buttons and message bar, property
// rows, the message bar's repeats, Esc while a statement runs, the load check, the
// scroller of modal pages and the capture of pages for a report.
#include "AppPropertyPage.h"
#include "CButton.h"
#include "DialogScroller.h"
#include "ODBCDataManager.h"
#include "Screen.h"
#include "SheetResourceIds.h"
#include "SheetTestSupport.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <map>
#include <string>

namespace
{
// A data manager whose statement the test starts and whose cancel it records.
class RunningManager : public CODBCDataManager
{
public:
    explicit RunningManager(CVantrelQueryDefinition* definition)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
    }
    void CancelSQL(BOOL cancel) override
    {
        if (!cancel)
            return;
        ++m_nCancels;
        m_bCancelRequested = true;
    }
    // The worker has seen the cancel and ended the statement.
    void FinishCancel()
    {
        m_bCancelRequested = false;
        m_bRunning = false;
    }
    int m_nCancels = 0;
};

// A page that leaves less than the margin of the desktop free before it is set up.
class LargePage : public CountingPage
{
public:
    static CSize Size() { return CSize(GetSystemMetrics(SM_CXSCREEN) - 100, GetSystemMetrics(SM_CYSCREEN) - 100); }
    BOOL OnInitDialog() override
    {
        MoveWindow(0, 0, Size().cx, Size().cy, FALSE);
        return CountingPage::OnInitDialog();
    }
};

// A page that leaves the template's controls where the template puts them.
class TemplateControlsPage : public CAppPropertyPage
{
public:
    TemplateControlsPage() : CAppPropertyPage(nullptr, IDD_ERROR_PAGE, CString(), "TemplateControlsPage", CString())
    {
        m_bCreateCancel = TRUE;
    }
};

CRect PageRectOf(CWnd& page, UINT id)
{
    CRect rect;
    if (CWnd* control = page.GetDlgItem(id))
    {
        control->GetWindowRect(&rect);
        page.ScreenToClient(&rect);
    }
    return rect;
}

CString ListCell(CAppPropertyPage& page, int row, int column)
{
    CVirtualListCtrl* list = page.GetPageList();
    return list ? CString(list->GetItemText(row, column)) : CString();
}
} // namespace

using PropertyPageTest = SheetFixture;

TEST_F(PropertyPageTest, DefaultPageHasOkWithoutCancelAndItsBarStartsAtTwoButtonWidths)
{
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    EXPECT_NE(page->GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(page->GetDlgItem(IDCANCEL), nullptr);
    EXPECT_EQ(page->m_barAtCreation.left, 105);
    EXPECT_EQ(map.count(sheet->GetSafeHwnd()), 1u);
    CAppPropertySheet::CleanupMap(&map);
    EXPECT_TRUE(map.empty());
}

TEST_F(PropertyPageTest, PropertyRowsFollowTheSkipAndMaximumRules)
{
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    page->GetPageList()->DeleteAllItems();
    struct Case
    {
        const char* value;
        BOOL skipEmpty;
        BOOL noMax;
        const char* shown; // null: no row
    };
    const Case cases[] = {
        {"-1 ", TRUE, FALSE, "*NOMAX"},
        {"  ", TRUE, FALSE, nullptr},
        {"  ", FALSE, FALSE, ""},
        {"-1", FALSE, TRUE, "-1"},
        {"line one\r\nline two", TRUE, TRUE, "line one line two"},
    };
    for (const Case& c : cases)
    {
        const int before = page->GetPageList()->GetItemCount();
        page->AddPropertyRow("Name", c.value, c.skipEmpty, c.noMax);
        const int after = page->GetPageList()->GetItemCount();
        if (!c.shown)
        {
            EXPECT_EQ(after, before) << c.value;
            continue;
        }
        ASSERT_EQ(after, before + 1) << c.value;
        EXPECT_EQ(ListCell(*page, before, 1), c.shown) << c.value;
    }
    const int rows = page->GetPageList()->GetItemCount();
    page->AddNameValueRow("Empty", "");
    EXPECT_EQ(page->GetPageList()->GetItemCount(), rows);
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PropertyPageTest, RepeatedMessageShowsOnceAndAnEmptyOneAlwaysGoesThrough)
{
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    m_vecErrors.clear();
    page->SetError("Disk full", 3, 0, 0, FALSE, FALSE);
    page->SetError("Disk full", 3, 0, 0, FALSE, FALSE);
    EXPECT_EQ(PageBarText(*page), "Disk full");
    EXPECT_EQ(m_sheetFrame.CountShown("Disk full"), 1);
    page->SetError("", 1, 0, 0, FALSE, FALSE);
    EXPECT_EQ(PageBarText(*page), "");
    page->SetError("Disk full", 3, 0, 0, FALSE, FALSE);
    EXPECT_EQ(m_sheetFrame.CountShown("Disk full"), 2);
    // A wait text keeps the page's message; an information text clears it.
    page->SetError("Working", 2, 0, 0, FALSE, FALSE);
    EXPECT_TRUE(page->m_bHasMessage);
    page->SetError("Done", 1, 0, 0, FALSE, FALSE);
    EXPECT_FALSE(page->m_bHasMessage);
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PropertyPageTest, AYesNoQuestionWithAnIconAsksWithYesAndNoAndOtherTypesOnlyShowTheirText)
{
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    struct Row
    {
        UINT type;
        bool asks;
    };
    const Row rows[] = {{MB_YESNO, true},
                        {MB_YESNO | MB_ICONQUESTION, true},
                        {MB_YESNO | MB_ICONWARNING, true},
                        {MB_OK | MB_ICONERROR, false},
                        {MB_OKCANCEL, false}};
    int asked = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        const CString text = "Replace the member? " + CString(std::to_string(++asked).c_str());
        bool sawButtons = false;
        CString askedText;
        if (row.asks)
            QTimer::singleShot(50,
                               [&]
                               {
                                   CWnd* yes = page->GetDlgItem(ID_MESSAGE_BAR_YES);
                                   sawButtons = yes && yes->IsWindowVisible() && page->GetDlgItem(ID_MESSAGE_BAR_NO);
                                   askedText = PageBarText(*page);
                                   if (yes)
                                       QTest::mouseClick(yes->GetWidget(), Qt::LeftButton);
                               });
        const int answer = page->SetError(text, 0, 0, row.type, TRUE, FALSE);
        if (row.asks)
        {
            EXPECT_TRUE(sawButtons);
            EXPECT_EQ(askedText, text);
            EXPECT_EQ(answer, ID_MESSAGE_BAR_YES);
        }
        else
        {
            EXPECT_EQ(answer, 0);
            EXPECT_EQ(PageBarText(*page), text);
            CWnd* yes = page->GetDlgItem(ID_MESSAGE_BAR_YES);
            EXPECT_TRUE(!yes || !yes->IsWindowVisible()) << "no Yes button for a plain type";
        }
    }
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PropertyPageTest, MessageOfAPageWithoutSheetReachesTheMainFrame)
{
    CountingPage page;
    page.SetError("Connection ended", 0, 0, 0, FALSE, FALSE);
    EXPECT_TRUE(FrameShowed("Connection ended"));
}

TEST_F(PropertyPageTest, EscWhileTheStatementRunsCancelsItAndTheNextEscCloses)
{
    CVantrelQueryDefinition definition;
    RunningManager manager(&definition);
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    page->m_pDataManager = &manager;
    manager.m_bRunning = true;
    const HWND sheetHandle = sheet->GetSafeHwnd();
    page->GetPageList()->SetFocus();
    QTest::keyClick(page->GetPageList()->GetWidget(), Qt::Key_Escape);
    EXPECT_EQ(manager.m_nCancels, 1);
    EXPECT_EQ(PageBarText(*page), "Interface already in use.");
    EXPECT_TRUE(IsWindow(sheetHandle));
    manager.FinishCancel();
    page->m_pDataManager = nullptr;
    QTest::keyClick(page->GetPageList()->GetWidget(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(sheetHandle); }));
    // The map's sheet is gone: the clean-up only empties the map.
    CAppPropertySheet::CleanupMap(&map);
    EXPECT_TRUE(map.empty());
}

TEST_F(PropertyPageTest, LoadCheckRefreshesOnceWhenNeededAndLogsWhenTheDataStaysMissing)
{
    struct Case
    {
        const char* name;
        BOOL loaded;
        BOOL loadsOnRefresh;
        BOOL refreshOnActivate;
        int refreshes;
        bool logged;
    };
    const Case cases[] = {
        {"loaded", TRUE, FALSE, FALSE, 0, false},
        {"loads on refresh", FALSE, TRUE, FALSE, 1, false},
        {"never loads", FALSE, FALSE, FALSE, 1, true},
        {"refresh on activation", TRUE, TRUE, TRUE, 1, false},
    };
    for (const Case& c : cases)
    {
        auto* sheet = new TestSheet(&m_sheetFrame);
        sheet->m_bRefreshOnActivate = c.refreshOnActivate;
        CountingPage* page = sheet->Add();
        page->m_bLoadCheck = TRUE;
        page->m_bLoaded = c.loaded;
        page->m_bLoadsOnRefresh = c.loadsOnRefresh;
        SheetMap map;
        ASSERT_TRUE(OpenModeless(*sheet, map)) << c.name;
        m_vecErrors.clear();
        page->m_nLoadQueries = 0;
        // The check asks whether the data is loaded; it runs once, a second after the start.
        ASSERT_TRUE(WaitFor([&] { return page->m_nLoadQueries > 0; }, 5000)) << c.name;
        EXPECT_EQ(page->m_nRefreshes, c.refreshes) << c.name;
        const bool logged = std::find(m_vecErrors.begin(), m_vecErrors.end(), "Page failed to load data correctly") !=
                            m_vecErrors.end();
        EXPECT_EQ(logged, c.logged) << c.name;
        CAppPropertySheet::CleanupMap(&map);
    }
}

TEST_F(PropertyPageTest, ModalPageLargerThanTheDesktopScrollsAndAModelessOneDoesNot)
{
    CountingPage* modalPage = nullptr;
    CSize display;
    TestSheet modal(&m_sheetFrame);
    modalPage = modal.Add<LargePage>();
    modal.AddPages();
    RunModal(
        modal, [&] { return modalPage->m_bInitDone != FALSE; },
        [&]
        {
            if (modalPage->m_pScroller)
                display = modalPage->m_pScroller->GetDisplaySize();
            modal.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(display, CSize(LargePage::Size().cx + 150, LargePage::Size().cy + 150));
    EXPECT_EQ(m_sheetFrame.m_nDims, 1);
    EXPECT_EQ(m_sheetFrame.m_nUndims, 1);
    EXPECT_TRUE(m_sheetFrame.m_mapModal.empty());

    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add<LargePage>();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    EXPECT_EQ(page->m_pScroller, nullptr);
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PropertyPageTest, ButtonRowOfAModalPageStaysAboveTheTemplatesControls)
{
    TestSheet sheet(&m_sheetFrame);
    auto* page = sheet.Add<TemplateControlsPage>();
    sheet.AddPages();
    std::map<UINT, CRect> rects;
    RunModal(
        sheet, [&] { return page->m_bInitDone != FALSE; },
        [&]
        {
            QCoreApplication::processEvents();
            const UINT ids[] = {IDOK, IDCANCEL, ID_MESSAGE_BAR, IDC_MESSAGE_TEXT, IDC_JOB_LOG};
            for (UINT id : ids)
                rects[id] = PageRectOf(*page, id);
            sheet.EndDialog(IDCANCEL);
        });
    ASSERT_EQ(rects.size(), 5u);
    const UINT buttonRow[] = {IDOK, IDCANCEL, ID_MESSAGE_BAR};
    for (UINT row : buttonRow)
    {
        ASSERT_FALSE(rects[row].IsRectEmpty()) << row;
        EXPECT_LT(rects[row].top, 10) << row;
        for (UINT below : {IDC_MESSAGE_TEXT, IDC_JOB_LOG})
            EXPECT_GE(rects[below].top, rects[row].bottom) << row << " over " << below;
    }
}

TEST(PropertyPageCaptureTest, ZoomUsesTheNarrowerOfTheWidthAnd1920AndTheTextIsEscaped)
{
    EXPECT_EQ(CAppPropertyPage::CaptureZoom(2600), 34);
    EXPECT_EQ(CAppPropertyPage::CaptureZoom(650), 100);
    EXPECT_EQ(CAppPropertyPage::CaptureZoom(1920), 34);
    const CString html = CAppPropertyPage::CaptureHTML(34, "Jobs <QSYS> & more", "img2305", "");
    EXPECT_EQ(html, "<div class = \"capture\" style=\"zoom:34%\">\r\n<B>Jobs &lt;QSYS&gt; &amp; more</B><BR>"
                    "<img src=\"img2305.jpg\"><BR><BR></div>");
}

TEST_F(PropertyPageTest, CaptureOfAllPagesGivesUpOnAPageThatNeverEndsItsInitialisation)
{
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* first = sheet->Add();
    CountingPage* stuck = sheet->Add();
    stuck->m_bEndsInit = FALSE;
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    CAppPropertyPage::SetCaptureWaitLimit(300);
    CString error;
    CString html;
    EXPECT_FALSE(first->GenerateReportHelper(TRUE, FALSE, error, "cap", html));
    EXPECT_EQ(error, "Create HTML: property page invalid");
    // The page that did end captures itself.
    sheet->SetActivePage(first);
    error.Empty();
    html.Empty();
    EXPECT_TRUE(first->GenerateReportHelper(FALSE, FALSE, error, "cap", html));
    EXPECT_NE(html.Find("<img src=\"cap2305.jpg\">"), -1);
    CAppPropertyPage::SetCaptureWaitLimit(30000);
    CAppPropertySheet::CleanupMap(&map);
}
