// The wizard sheet and pages: navigation along the path taken, refusals, the buttons of
// each page, modal and hosted ends, the message line and its highlights, keys and the
// report capture, driven through real clicks, keys and resizes.
#include "Bookmarks.h"
#include "DrawingObjects.h"
#include "MonitorWizPage.h"
#include "SheetResourceIds.h"
#include "Screen.h"
#include "UiResourceIds.h"
#include "VantrelCStatic.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelWindowCapture.h"
#include "WizIds.h"
#include "WizardTestSupport.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace
{
using WizardNavigationTest = WizardFixture;
using WizardModalTest = WizardFixture;
using WizardPageServicesTest = WizardFixture;

CString WizActiveName(const CVantrelWizSheet& sheet)
{
    CPropertyPage* page = sheet.GetActivePage();
    return page ? CString(page->GetRuntimeClass()->m_lpszClassName) : CString();
}

bool WizVisible(CVantrelWizSheet& sheet, UINT id)
{
    CButton* button = sheet.GetButton(id);
    return button && button->IsWindowVisible();
}

// A screen of a given desktop size for the scroller's range.
class WizTestScreen : public platform::IScreenService
{
public:
    explicit WizTestScreen(CSize size) : m_rect{0, 0, size.cx, size.cy} {}
    RECT Desktop() override { return m_rect; }
    RECT WorkArea() override { return m_rect; }
    std::vector<platform::MonitorInfo> Monitors() override { return {{m_rect, m_rect, true}}; }
    int LogicalDpiX() override { return 96; }
    int LogicalDpiY() override { return 96; }

private:
    RECT m_rect;
};
} // namespace

TEST_F(WizardNavigationTest, BackReturnsAlongTheConditionalPathInReverse)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    // One, three, two, four: the pages chosen, not the order they were added in.
    sheet->m_pOne->m_pNext = RUNTIME_CLASS(WizPageThree);
    sheet->m_pThree->m_pNext = RUNTIME_CLASS(WizPageTwo);
    sheet->m_pTwo->m_pNext = RUNTIME_CLASS(WizPageFour);
    const std::vector<CString> forward = {"WizPageThree", "WizPageTwo", "WizPageFour"};
    for (const CString& expected : forward)
    {
        Click(*sheet, ID_WIZNEXT);
        ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->Active()); }));
        EXPECT_EQ(WizActiveName(*sheet), expected);
    }
    EXPECT_EQ(sheet->GetHistory().GetCount(), 3);
    for (const CString& expected : {CString("WizPageTwo"), CString("WizPageThree"), CString("WizPageOne")})
    {
        Click(*sheet, ID_WIZBACK);
        EXPECT_EQ(WizActiveName(*sheet), expected);
    }
    EXPECT_TRUE(sheet->GetHistory().IsEmpty());
    sheet->GoBack();
    EXPECT_EQ(WizActiveName(*sheet), "WizPageOne") << "an empty history changes nothing";
}

TEST_F(WizardNavigationTest, ANextThatDoesNotMoveKeepsThePageAndTheHistory)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    const struct
    {
        const CRuntimeClass* next;
        const char* why;
    } cases[] = {{nullptr, "no next page"}, {RUNTIME_CLASS(WizPageStray), "a class the wizard does not have"}};
    for (const auto& each : cases)
    {
        sheet->m_pOne->m_pNext = each.next;
        Click(*sheet, ID_WIZNEXT);
        EXPECT_EQ(WizActiveName(*sheet), "WizPageOne") << each.why;
        EXPECT_TRUE(sheet->GetHistory().IsEmpty()) << each.why;
        EXPECT_EQ(sheet->m_pOne->OnWizardNext(), 1) << each.why;
    }
}

TEST_F(WizardNavigationTest, ABusyPageRefusesNextAndLeavesTheHistory)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    sheet->m_pOne->SetBusy(TRUE, FALSE);
    Click(*sheet, ID_WIZNEXT);
    sheet->m_pOne->SetBusy(FALSE, FALSE);
    EXPECT_EQ(WizActiveName(*sheet), "WizPageOne");
    EXPECT_TRUE(sheet->GetHistory().IsEmpty());
    EXPECT_EQ(LineText(*sheet->m_pOne), "Interface must finish loading before continuing.");
}

TEST_F(WizardNavigationTest, EachPageShowsTheButtonsOfItsPlace)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(WizVisible(*sheet, ID_WIZBACK));
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZNEXT));
    EXPECT_FALSE(WizVisible(*sheet, ID_WIZFINISH));
    Click(*sheet, ID_WIZNEXT);
    ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->Active()); }));
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZBACK));
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZNEXT));
    EXPECT_FALSE(WizVisible(*sheet, ID_WIZFINISH));
    for (int step = 0; step < 2; ++step)
    {
        Click(*sheet, ID_WIZNEXT);
        ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->Active()); }));
    }
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZBACK));
    EXPECT_FALSE(WizVisible(*sheet, ID_WIZNEXT));
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZFINISH));
    // Back from the last page shows Next where Finish was.
    CRect finish;
    sheet->GetButton(ID_WIZFINISH)->GetWindowRect(&finish);
    Click(*sheet, ID_WIZBACK);
    CRect next;
    sheet->GetButton(ID_WIZNEXT)->GetWindowRect(&next);
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZNEXT));
    EXPECT_EQ(next, finish);
}

TEST_F(WizardNavigationTest, APageThatIsFirstAndLastShowsOnlyNext)
{
    m_pHost = new CWnd;
    ASSERT_TRUE(m_pHost->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), &m_sheetFrame, 0));
    m_pHost->SetDeleteWithWindow(true);
    auto* sheet = new WizTestSheet(m_pHost, false);
    sheet->m_bOnlyFirst = true;
    sheet->m_pOne->m_bLast = TRUE;
    sheet->AddPages();
    ASSERT_TRUE(sheet->Create(m_pHost, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->Active()); }));
    EXPECT_FALSE(WizVisible(*sheet, ID_WIZBACK));
    EXPECT_TRUE(WizVisible(*sheet, ID_WIZNEXT));
    EXPECT_FALSE(WizVisible(*sheet, ID_WIZFINISH));
    EXPECT_EQ(sheet->GetWizardButtons(), static_cast<DWORD>(PSWIZB_NEXT));
    // The pages that were never registered are the test's to free.
    delete sheet->m_pTwo;
    delete sheet->m_pThree;
    delete sheet->m_pFour;
}

// Modal runs.

TEST_F(WizardModalTest, FinishEndsTheRunWithTheFinishButtonsId)
{
    WizTestSheet sheet(&m_sheetFrame, true);
    sheet.m_pOne->m_pNext = RUNTIME_CLASS(WizPageFour);
    sheet.AddPages();
    const INT_PTR result = RunWizModal(
        sheet, [&] { return Initialised(sheet.Active()) && WizVisible(sheet, ID_WIZNEXT); },
        [&]
        {
            Click(sheet, ID_WIZNEXT);
            WaitFor([&] { return Initialised(sheet.Active()) && WizVisible(sheet, ID_WIZFINISH); });
            Click(sheet, ID_WIZFINISH);
        });
    EXPECT_EQ(result, 12325);
}

TEST_F(WizardModalTest, CancelWhileSQLRunsCancelsItAndASecondCancelCloses)
{
    WizTestSheet sheet(&m_sheetFrame, true);
    sheet.AddPages();
    WizRunningManager* manager = nullptr;
    bool stayedOpen = false;
    const INT_PTR result = RunWizModal(
        sheet, [&] { return Initialised(sheet.Active()); },
        [&]
        {
            sheet.m_pOne->m_pDefinition = new CVantrelQueryDefinition();
            manager = new WizRunningManager(sheet.m_pOne->m_pDefinition);
            sheet.m_pOne->m_pDataManager = manager;
            Click(sheet, IDCANCEL);
            stayedOpen = sheet.IsWindowVisible() && manager->m_nCancels == 1;
            manager->End();
            Click(sheet, IDCANCEL);
        });
    EXPECT_TRUE(stayedOpen) << "the first Cancel only stops the SQL";
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(WizardModalTest, AModalSheetKeepsItsFirstClientSizeAsItsLeast)
{
    WizTestSheet sheet(&m_sheetFrame, true);
    sheet.AddPages();
    CRect first;
    CRect after;
    RunWizModal(
        sheet, [&] { return Initialised(sheet.Active()); },
        [&]
        {
            sheet.GetClientRect(&first);
            sheet.GetWidget()->resize(first.Width() / 2, first.Height() / 2);
            WaitFor([] { return false; }, 300);
            sheet.GetClientRect(&after);
            sheet.EndDialog(IDCANCEL);
        });
    EXPECT_GE(after.Width(), first.Width());
    EXPECT_GE(after.Height(), first.Height());
}

TEST_F(WizardModalTest, AModalPageLargerThanTheDesktopGetsAScrollRange)
{
    const struct
    {
        CSize page;
        CSize range;
    } cases[] = {{{1000, 700}, {1150, 850}}, {{600, 400}, {0, 0}}};
    WizTestScreen screen(CSize(1024, 768));
    platform::SetScreenService(&screen);
    for (const auto& each : cases)
    {
        WizTestSheet sheet(&m_sheetFrame, true);
        sheet.m_pOne->m_size = each.page;
        sheet.AddPages();
        CSize range{-1, -1};
        bool scroller = false;
        RunWizModal(
            sheet, [&] { return Initialised(sheet.Active()); },
            [&]
            {
                scroller = sheet.m_pOne->m_pScroller != nullptr;
                if (scroller)
                    range = sheet.m_pOne->m_pScroller->GetDisplaySize();
                sheet.EndDialog(IDCANCEL);
            });
        EXPECT_TRUE(scroller);
        EXPECT_EQ(range.cx, each.range.cx) << each.page.cx;
        EXPECT_EQ(range.cy, each.range.cy) << each.page.cy;
    }
    platform::SetScreenService(nullptr);
}

// The page's message line and services.

TEST_F(WizardPageServicesTest, TheMessageLineShowsEachKindOnItsColourAndARepeatOnce)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    WizTestPage& page = *sheet->m_pOne;
    const struct
    {
        const char* text;
        int kind;
        COLORREF background;
        BOOL kept;
    } cases[] = {
        {"An error", 0, RGB(217, 217, 217), TRUE},
        {"Some information", 1, GetSysColor(COLOR_BTNFACE), FALSE},
        {"Working", 2, GetSysColor(COLOR_INFOBK), TRUE},
        {"Other", 7, RGB(209, 230, 250), FALSE},
        {"", 0, g_crWindow, FALSE},
    };
    auto* line = dynamic_cast<CVantrelCStatic*>(page.GetMessageLine());
    ASSERT_TRUE(line);
    for (const auto& each : cases)
    {
        page.SetError(each.text, each.kind, 0, 0, FALSE, FALSE);
        EXPECT_EQ(LineText(page), each.text);
        EXPECT_EQ(line->GetBkColor(), each.background) << each.kind;
        EXPECT_EQ(page.m_bErrorShown, each.kept) << each.kind;
        EXPECT_EQ(line->IsWindowVisible(), *each.text != 0) << each.kind;
    }
    page.SetError("Shown once", 0, 0, 0, FALSE, FALSE);
    page.SetError("Shown once", 0, 0, 0, FALSE, FALSE);
    EXPECT_EQ(m_sheetFrame.CountShown("Shown once"), 1);
}

TEST_F(WizardPageServicesTest, ANamedControlIsHighlightedAndPaintedBackOnce)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    WizTestPage& page = *sheet->m_pOne;
    auto* edit = new CEdit;
    ASSERT_TRUE(edit->Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 80, 220, 104), &page, 1011));
    edit->SetDeleteWithWindow(true);
    const auto last = [&]
    {
        const std::vector<COLORREF> painted = page.GetControlBackgrounds(1011);
        return painted.empty() ? CLR_INVALID : painted.back();
    };
    page.SetError("Name the collection", 0, 1011, 0, FALSE, FALSE);
    EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(edit));
    ASSERT_TRUE(WaitFor([&] { return last() == RGB(209, 230, 250); }));
    page.SetError("Ready to go on", 1, 0, 0, FALSE, FALSE);
    ASSERT_TRUE(WaitFor([&] { return page.m_nPreviousErrorCode == 0; }));
    edit->Invalidate(TRUE);
    ASSERT_TRUE(WaitFor([&] { return last() == CLR_INVALID; }));
    const std::vector<COLORREF> painted = page.GetControlBackgrounds(1011);
    EXPECT_EQ(std::count(painted.begin(), painted.end(), g_crWindow), 1) << "painted back once";
}

TEST_F(WizardPageServicesTest, F5OnABusyPageRefusesTheRefresh)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    WizTestPage& page = *sheet->m_pOne;
    page.SetFocus();
    page.SetBusy(TRUE, FALSE);
    QTest::keyClick(page.GetWidget(), Qt::Key_F5);
    page.SetBusy(FALSE, FALSE);
    EXPECT_EQ(page.m_nRefreshes, 0);
    EXPECT_EQ(LineText(page), "Interface already in use.");
    QTest::keyClick(page.GetWidget(), Qt::Key_F5);
    EXPECT_EQ(page.m_nRefreshes, 1);
}

TEST_F(WizardPageServicesTest, AFullReportOnTheThirdPageCapturesThePagesUpToItInOrder)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    for (int step = 0; step < 2; ++step)
    {
        Click(*sheet, ID_WIZNEXT);
        ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->Active()); }));
    }
    ASSERT_EQ(sheet->Active(), sheet->m_pThree);
    CString message;
    CString html;
    ASSERT_TRUE(sheet->m_pThree->GenerateReportHelper(TRUE, FALSE, message, "wizreport", html)) << message.GetString();
    EXPECT_EQ(sheet->Active(), sheet->m_pThree);
    const int one = html.Find("wizreport4739.jpg");
    const int two = html.Find("wizreport2302.jpg");
    const int three = html.Find("wizreport2305.jpg");
    EXPECT_GE(one, 0);
    EXPECT_GT(two, one);
    EXPECT_GT(three, two);
    EXPECT_LT(html.Find("wizreport4727"), 0) << "the fourth page is after the active one";
    for (const char* id : {"4739", "2302", "2305"})
    {
        const CString picture = GetAppDataDir() + "/wizreport" + id;
        EXPECT_TRUE(QFile::exists((picture + ".JPG").Q())) << id;
        EXPECT_FALSE(QFile::exists((picture + ".bmp").Q())) << id;
    }
}

TEST_F(WizardPageServicesTest, AWindowCaptureOfABitmapPathEndsAsAJpeg)
{
    EXPECT_EQ(CVantrelWindowCapture::JpegPathOf("/tmp/a.BMP"), "/tmp/a.JPG");
    EXPECT_EQ(CVantrelWindowCapture::JpegPathOf("/tmp/a.png"), "/tmp/a.png");
    const CString path = GetAppDataDir() + "/capture.bmp";
    const RECT part{0, 0, 100, 60};
    ASSERT_TRUE(CVantrelWindowCapture::CaptureWindowToFile(m_sheetFrame.GetSafeHwnd(), path, TRUE, TRUE, &part));
    const QImage image((GetAppDataDir() + "/capture.JPG").Q());
    EXPECT_EQ(image.size(), QSize(95, 48)) << "five columns and twelve rows less";
    EXPECT_FALSE(QFile::exists(path.Q()));
    EXPECT_FALSE(CVantrelWindowCapture::CaptureWindowToFile(nullptr, path, TRUE, TRUE, nullptr));
}

// The helpers every collection wizard shares.

namespace
{
using WizardHelpersTest = WizardFixture;

// A page whose data exchange fills its details edit from a member.
class WizMonitorPage : public CMonitorWizPage
{
    DECLARE_DYNAMIC(WizMonitorPage)
public:
    const CRuntimeClass* GetNextPage() override { return nullptr; }
    BOOL IsFirstPage() const override { return TRUE; }
    BOOL IsLastPage() const override { return TRUE; }
    void DoDataExchange(CDataExchange* dx) override
    {
        CMonitorWizPage::DoDataExchange(dx);
        DDX_Text(dx, IDC_DETAILS, m_strDetails);
    }
    CString m_strDetails = "filled from the data";
};
IMPLEMENT_DYNAMIC(WizMonitorPage, CMonitorWizPage)

class WizMonitorSheet : public CVantrelWizSheet
{
public:
    explicit WizMonitorSheet(CWnd* parent) : CVantrelWizSheet(0, parent, "", "Monitor wizard", nullptr) {}
    void AddPages() override { AddWizardPage(m_pPage, IDD_ERROR_PAGE); }
    WizMonitorPage* m_pPage = new WizMonitorPage;
};
} // namespace

TEST_F(WizardHelpersTest, ADataManagerOrDefinitionPastItsSignatureIsNoValidDataManager)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_TRUE(sheet);
    CVantrelWizPage* page = sheet->m_pOne;
    EXPECT_EQ(page->GetValidDataManager(), nullptr) << "no manager made yet";
    EXPECT_FALSE(page->HasValidDataManager());
    auto* pageDefinition = new CVantrelQueryDefinition();
    auto* pageManager = new WizRunningManager(pageDefinition);
    pageManager->End();
    page->m_pDefinition = pageDefinition;
    page->m_pDataManager = pageManager;
    auto* sheetDefinition = new CVantrelQueryDefinition();
    auto* sheetManager = new WizRunningManager(sheetDefinition);
    sheetManager->End();
    sheet->m_pDataManager = sheetManager;
    EXPECT_EQ(page->GetValidDataManager(), pageManager);
    EXPECT_TRUE(page->HasValidDataManager());
    EXPECT_EQ(sheet->GetValidDataManager(), sheetManager);

    // A freed object's signature reads 0xDEADBEEF; each is put back for its real delete.
    struct Case
    {
        const char* name;
        DWORD* signature;
    };
    const Case cases[] = {
        {"page manager", &pageManager->m_dwSignature},
        {"page definition", &pageDefinition->m_dwSignature},
        {"sheet manager", &sheetManager->m_dwSignature},
        {"sheet definition", &sheetDefinition->m_dwSignature},
    };
    for (const Case& c : cases)
    {
        const DWORD kept = *c.signature;
        *c.signature = CVirtualDataDefinition::kDeadSignature;
        const bool pageSide = c.signature == &pageManager->m_dwSignature || c.signature == &pageDefinition->m_dwSignature;
        EXPECT_EQ(page->GetValidDataManager(), pageSide ? nullptr : pageManager) << c.name;
        EXPECT_EQ(page->HasValidDataManager(), pageSide ? FALSE : TRUE) << c.name;
        EXPECT_EQ(sheet->GetValidDataManager(), pageSide ? sheetManager : nullptr) << c.name;
        *c.signature = kept;
    }
    sheet->m_pDataManager = nullptr;
    delete sheetManager;
    delete sheetDefinition;
}

TEST_F(WizardHelpersTest, AHostedWizardClosedWhileItsPageQueriesStaysThenGivesTheFocusBackToItsOpener)
{
    CEdit opener;
    ASSERT_TRUE(opener.Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 530, 200, 550), &m_sheetFrame, 1));
    m_pHost = new CWnd;
    ASSERT_TRUE(m_pHost->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 760, 520), &m_sheetFrame, 0));
    m_pHost->SetDeleteWithWindow(true);
    m_sheetFrame.m_pHost = m_pHost;
    auto* sheet = new WizMonitorSheet(&opener);
    sheet->AddPages();
    ASSERT_TRUE(sheet->Create(m_pHost, WS_CHILD | WS_VISIBLE));
    sheet->MoveWindow(0, 0, 760, 520, TRUE);
    ASSERT_TRUE(WaitFor([&] { return Initialised(sheet->m_pPage); }));
    CString details;
    sheet->m_pPage->GetDlgItem(IDC_DETAILS)->GetWindowText(details);
    EXPECT_EQ(details, "filled from the data") << "the shared initialisation fills the controls from the data";

    QTest::mouseClick(sheet->m_pPage->GetDlgItem(IDC_DETAILS)->GetWidget(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() == sheet->m_pPage->GetDlgItem(IDC_DETAILS); }));
    sheet->m_pPage->m_pDefinition = new CVantrelQueryDefinition();
    auto* manager = new WizRunningManager(sheet->m_pPage->m_pDefinition);
    sheet->m_pPage->m_pDataManager = manager;
    Click(*sheet, IDCANCEL);
    EXPECT_EQ(manager->m_nCancels, 1) << "the running query is cancelled";
    EXPECT_TRUE(sheet->IsWindowVisible()) << "and the wizard stays";
    manager->End();
    Click(*sheet, IDCANCEL);
    EXPECT_FALSE(sheet->IsWindowVisible());
    EXPECT_TRUE(WaitFor([&] { return CWnd::GetFocus() == &opener; })) << "the opener, not the hosting window";
}

TEST_F(WizardPageServicesTest, ABookmarkChosenFromThePagesMenuOpensThroughItsFrame)
{
    WizTestSheet* sheet = OpenHosted();
    ASSERT_NE(sheet, nullptr);
    WizTestPage* page = sheet->Active();
    ASSERT_TRUE(Initialised(page));
    QTemporaryDir folder;
    CVantrelPreferences::SetString("BookmarkAppData", CString(folder.path()), TRUE);
    // A bookmark copied from a page is named by the page's caption, its title.
    page->m_strPageTitle = "Collection options";
    const CString caption = page->GetCaptionText();
    QFile file(CVantrelPaths::JoinPath(CString(folder.path()), "Bookmark_" + caption + ".txt").Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("vantrel:///viewinfo1[type=CFolderVorskLib,sys=SYS1]");
    file.close();
    ReloadBookmarks(CString());
    ASSERT_EQ(g_vecBookmarks.size(), 1u);

    // The item is clicked with the mouse once the menu shows.
    bool offered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!menu)
                             return;
                         for (QAction* action : menu->actions())
                         {
                             // The "Bookmarks" submenu opens on a click; its item is taken next time.
                             if (action->menu() && !action->menu()->isVisible())
                             {
                                 QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                   menu->actionGeometry(action).center());
                                 return;
                             }
                             if (action->data().toUInt() == ID_BOOKMARK_FIRST && action->isEnabled())
                             {
                                 poll.stop();
                                 offered = true;
                                 QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                                   menu->actionGeometry(action).center());
                                 return;
                             }
                         }
                         poll.stop();
                         menu->close();
                     });
    poll.start();
    QWidget* widget = page->GetWidget();
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(top, QPoint(3, 3)));
    ASSERT_TRUE(WaitFor([&] { return !poll.isActive(); }));
    EXPECT_TRUE(offered) << "the page's menu offers the bookmark";
    // The page hands it to the frame's bookmark command.
    EXPECT_TRUE(WaitFor([&] { return !m_sheetFrame.m_vecBookmarkCommands.empty(); }));
    EXPECT_EQ(m_sheetFrame.m_vecBookmarkCommands, std::vector<UINT>{ID_BOOKMARK_FIRST});
    CVantrelPreferences::SetString("BookmarkAppData", "", TRUE);
    ReloadBookmarks(CString());
}
