// The property sheet base: the first page shown, the report pages, the record page from a
// list, the close rules while a statement runs, the bookmark copy, titles with the system
// and the page's place below the tab strip, measured in an offscreen picture.
#include "AppPropertyPage.h"
#include "DrawingObjects.h"
#include "ODBCDataManager.h"
#include "ReportPropSheetLink.h"
#include "SheetIds.h"
#include "SheetTestSupport.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelReportPropSheet.h"
#include "VirtualListCtrl.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

namespace
{
class StartedManager : public CODBCDataManager
{
public:
    explicit StartedManager(CVantrelQueryDefinition* definition)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
    }
    void CancelSQL(BOOL cancel) override
    {
        if (cancel)
        {
            ++m_nCancels;
            m_bCancelRequested = true;
        }
    }
    int m_nCancels = 0;
};

std::vector<CString> TabTexts(CAppPropertySheet& sheet)
{
    std::vector<CString> texts;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        texts.push_back(sheet.GetPage(i)->GetCaption());
    return texts;
}

bool HasColour(const QImage& image, const QRect& area, COLORREF colour)
{
    const QColor wanted(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == wanted)
                return true;
    return false;
}
} // namespace

using PropertySheetTest = SheetFixture;

TEST_F(PropertySheetTest, FirstPageComesFromTheTitleTheTemplateOrTheIndex)
{
    struct Case
    {
        int startPage;
        const char* startTitle;
        int expectedIndex;
    };
    const Case cases[] = {{-1, "", 2}, {2302, "", 1}, {0, "Page 3", 2}, {1, "", 1}};
    for (const Case& c : cases)
    {
        auto* sheet = new TestSheet(&m_sheetFrame, nullptr, c.startPage, c.startTitle);
        sheet->Add();
        sheet->Add()->m_nTemplate = 2302;
        sheet->Add()->m_nTemplate = 4657;
        SheetMap map;
        ASSERT_TRUE(OpenModeless(*sheet, map)) << c.startPage;
        EXPECT_EQ(sheet->GetActiveIndex(), c.expectedIndex) << c.startPage << " " << c.startTitle;
        CAppPropertySheet::CleanupMap(&map);
    }
}

TEST_F(PropertySheetTest, ReportPagesFollowTheReportModeAndTheStatement)
{
    struct Case
    {
        int reportMode;
        const char* sql;
        bool reportPages;
    };
    const Case cases[] = {
        {2, "SELECT * FROM QSYS2/SYSTABLES", true}, {0, "SELECT 1 FROM SYSIBM/SYSDUMMY1", false}, {2, "", false}};
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetInt("ReportMode", c.reportMode, FALSE);
        CVantrelQueryDefinition definition;
        definition.m_strSQL = c.sql;
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
        TestSheet sheet(&m_sheetFrame, &manager);
        sheet.Add();
        sheet.AddPages();
        const std::vector<CString> tabs = TabTexts(sheet);
        if (c.reportPages)
        {
            ASSERT_EQ(tabs.size(), 3u);
            EXPECT_EQ(tabs[1], "Report SQL");
            EXPECT_EQ(tabs[2], "ODBC");
        }
        else
            EXPECT_EQ(tabs.size(), 1u) << c.reportMode << " " << c.sql;
    }
    CVantrelPreferences::SetInt("ReportMode", 2, FALSE);
}

TEST_F(PropertySheetTest, RecordPageFromAListShiftsAnIndexStartPageOnly)
{
    CVirtualListCtrl list;
    ASSERT_TRUE(
        list.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), &m_sheetFrame, 900));
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_sheetFrame, 901));
    struct Case
    {
        CWnd* owner;
        int startPage;
        bool added;
        int startAfter;
    };
    const Case cases[] = {{&list, 0, true, 1}, {&list, 60, true, 60}, {&other, 0, false, 0}};
    for (const Case& c : cases)
    {
        TestSheet sheet(c.owner, nullptr, c.startPage);
        sheet.AddRecordQuickViewPage();
        EXPECT_EQ(sheet.GetPageCount(), c.added ? 1 : 0) << c.startPage;
        if (c.added)
        {
            EXPECT_EQ(sheet.GetPage(0)->GetCaption(), "Record Quick View");
        }
        EXPECT_EQ(sheet.m_nStartPage, c.startAfter) << c.startPage;
    }
}

TEST_F(PropertySheetTest, AReportDefinitionMakesTheQuickViewPropertiesSheetOnceOneIsRegistered)
{
    CVantrelQueryDefinition definition;
    definition.m_strSQL = "SELECT * FROM QSYS2/SYSTABLES";
    definition.m_iComponentType = 0;
    definition.m_strLibraryName = "VKDATA";
    definition.m_strCollectionName = "Q001000001";
    CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    const std::vector<int> rows = {4, 7};
    ReportPropSheetFactory().Set(nullptr);
    EXPECT_EQ(definition.CreateReportPropSheet(&m_sheetFrame, &manager, 0, "key", &rows, "", nullptr), nullptr)
        << "no sheet without its maker";
    CVantrelReportPropSheet::Install();
    std::unique_ptr<CPropertySheet> made(
        definition.CreateReportPropSheet(&m_sheetFrame, &manager, 0, "key", &rows, "ODBC", nullptr));
    auto* sheet = dynamic_cast<CVantrelReportPropSheet*>(made.get());
    ASSERT_NE(sheet, nullptr);
    // The report's component, library and collection lead the title; without a manager
    // the sheet has only its record page, over the owner list.
    EXPECT_EQ(sheet->GetCaptionText(), "GV VKDATA/Q001000001 Quick View Properties");
    {
        CVirtualListCtrl owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_CHILD | LVS_REPORT, CRect(0, 0, 90, 40), &m_sheetFrame, 902));
        CVantrelReportPropSheet bare(&owner, nullptr, 0, nullptr, "", nullptr);
        EXPECT_EQ(bare.GetCaptionText(), "Quick View Properties");
        EXPECT_EQ(TabTexts(bare), (std::vector<CString>{"Record Quick View"}));
    }
    EXPECT_EQ(sheet->m_pDataManager, &manager);
    EXPECT_EQ(sheet->m_strStartPageTitle, "ODBC");
    EXPECT_EQ(definition.m_vecSelectedRows, rows) << "the sheet's rows reach the definition";
    // The selected records, then the report's statement and its columns.
    EXPECT_EQ(TabTexts(*sheet), (std::vector<CString>{"Record Quick View", "Report SQL", "ODBC"}));
    SheetMap map;
    made.release();
    ASSERT_TRUE(sheet->OpenPropertySheet(&m_sheetFrame, &map));
    ASSERT_TRUE(WaitFor(
        [sheet]
        {
            auto* page = sheet->GetCurrentPage();
            return page && page->m_bInitDone;
        }));
    EXPECT_EQ(sheet->GetCurrentPage()->GetCaption(), "ODBC") << "the page asked for by its title";
    CAppPropertySheet::CleanupMap(&map);
    ReportPropSheetFactory().Set(nullptr);
}

TEST_F(PropertySheetTest, CloseWhileAStatementRunsCancelsItAndTheSecondCloseEndsTheSheet)
{
    CVantrelQueryDefinition definition;
    StartedManager manager(&definition);
    TestSheet sheet(&m_sheetFrame, &manager);
    CountingPage* page = sheet.Add();
    sheet.AddPages();
    bool stayedOpen = false;
    int cancels = 0;
    CString shown;
    const INT_PTR result = RunModal(
        sheet, [&] { return page->m_bInitDone != FALSE; },
        [&]
        {
            manager.m_bRunning = true;
            // A real close of the window: the title bar's close box.
            sheet.GetWidget()->close();
            stayedOpen = sheet.GetWidget()->isVisible();
            cancels = manager.m_nCancels;
            manager.m_bRunning = false;
            manager.m_bCancelRequested = false;
            sheet.GetWidget()->close();
        });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(result, 0);
}

TEST_F(PropertySheetTest, BookmarkCopyRefusesAPageThatCannotBeReopened)
{
    auto* sheet = new TestSheet(&m_sheetFrame);
    CountingPage* page = sheet->Add();
    SheetMap map;
    ASSERT_TRUE(OpenModeless(*sheet, map));
    page->GetPageList()->SetFocus();
    const struct
    {
        const char* bookmark;
        const char* message;
    } cases[] = {{"type=CVantrelJobSheet,sys=SYSA,page=-1", "This option is not allowed on this panel."},
                 {"", "No bookmark available for this interface"}};
    for (const auto& c : cases)
    {
        sheet->m_strBookmark = c.bookmark;
        sheet->SendMessage(WM_COMMAND, ID_COPY_BOOKMARK);
        EXPECT_EQ(PageBarText(*page), c.message);
        page->SetError("", 1, 0, 0, FALSE, FALSE);
    }
    CAppPropertySheet::CleanupMap(&map);
}

TEST_F(PropertySheetTest, TitleCarriesTheSystemUnlessSystemNamesAreExcluded)
{
    CVantrelQueryDefinition definition;
    CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    manager.SetSystem("SYSA");
    TestSheet sheet(&m_sheetFrame, &manager);
    sheet.SetTitleWithSystem("Library properties");
    EXPECT_EQ(sheet.GetCaptionText(), "Library properties - SYSA");
    EXPECT_EQ(sheet.m_strName, "SYSA - Library properties - SYSA");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    sheet.SetTitleWithSystem("Library properties");
    EXPECT_EQ(sheet.GetCaptionText(), "Library properties");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
}

TEST_F(PropertySheetTest, ModalSheetPictureShowsThePageBelowTheTabsAndTheColoursOfBarAndTab)
{
    TestSheet sheet(&m_sheetFrame);
    CountingPage* first = sheet.Add();
    sheet.Add();
    sheet.AddPages();
    int pageOffset = -1;
    int strip = 0;
    bool barColoured = false;
    bool tabColoured = false;
    bool controlsDrawn = true;
    RunModal(
        sheet, [&] { return first->m_bInitDone != FALSE; },
        [&]
        {
            sheet.FitActivePage();
            first->SetError("Library not found", 0, 0, 0, FALSE, FALSE);
            QCoreApplication::processEvents();
            CRect sheetClient;
            sheet.GetClientRect(&sheetClient);
            sheet.ClientToScreen(&sheetClient);
            CRect pageRect;
            first->GetWindowRect(&pageRect);
            pageOffset = pageRect.top - sheetClient.top;
            // The picture starts at the widget's own corner.
            const QPoint origin = sheet.GetWidget()->mapToGlobal(QPoint(0, 0));
            strip = sheet.GetTabStripHeight();
            const QImage picture = sheet.GetWidget()->grab().toImage();

            const auto inSheet = [&](CWnd* window)
            {
                CRect r;
                window->GetWindowRect(&r);
                return QRect(r.left - origin.x(), r.top - origin.y(), r.Width(), r.Height());
            };
            barColoured = HasColour(picture, inSheet(first->GetMessageBarWnd()), g_crHighlight2);
            CRect tab;
            sheet.GetTabControl()->GetItemRect(0, &tab);
            CRect tabs;
            sheet.GetTabControl()->GetWindowRect(&tabs);
            tabColoured = HasColour(
                picture,
                QRect(tabs.left - origin.x() + tab.left, tabs.top - origin.y() + tab.top, tab.Width(), tab.Height()),
                g_crHighlight);
            for (const CResizeControl* control : first->m_vecControls)
            {
                CWnd* window = CWnd::FromHandle(control->m_hCtrlWnd);
                if (!window || !window->IsWindowVisible())
                    continue;
                const QRect area = inSheet(window);
                const QColor background = picture.pixelColor(area.center());
                bool drawn = false;
                for (int y = area.top(); y <= area.bottom() && !drawn; ++y)
                    for (int x = area.left(); x <= area.right() && !drawn; ++x)
                        drawn = picture.rect().contains(x, y) && picture.pixelColor(x, y) != background;
                controlsDrawn = controlsDrawn && drawn;
            }
            sheet.EndDialog(IDCANCEL);
        });
    EXPECT_GT(strip, 0);
    EXPECT_NEAR(pageOffset, strip + 6, 1);
    EXPECT_TRUE(barColoured);
    EXPECT_TRUE(tabColoured);
    EXPECT_TRUE(controlsDrawn);
}
