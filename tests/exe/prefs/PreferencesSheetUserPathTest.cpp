// The main window's Preferences menu opens the preferences sheet modeless in a window of
// the frame: a second choice brings that sheet forward, pages are known by their row in
// start pages, bookmarks and dumps, and OK writes the shown pages, re-arms the keep-alive
// timer from the stored settings and closes the sheet.
#include "PreferencesSheetFixture.h"

#include "CMDIChildWnd.h"
#include "CMFCMenuBar.h"
#include "ModalDialogRun.h"
#include "PreferencesIds.h"
#include "ReportWindowClasses.h"
#include "SheetFactories.h"
#include "VantrelPaths.h"
#include "VantrelPreferencesPageReport.h"
#include "VantrelReg.h"
#include "VantrelResizer.h"
#include "WindowDrag.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
class PreferencesSheetUserPathTest : public PreferencesSheetFixture
{
protected:
    static CVantrelPreferencesPageReport& ReportPage(CVantrelPreferencesSheet& sheet)
    {
        return *sheet.GetPageOf<CVantrelPreferencesPageReport>(PreferencesIds::kReportPageIndex);
    }
    // The menu's sheet on its "Generate Reports" page, by a click on its tab.
    CVantrelPreferencesSheet* ChooseReportPage()
    {
        CVantrelPreferencesSheet* sheet = ChoosePreferences();
        if (sheet)
            ClickPageTab<CVantrelPreferencesPageReport>(*sheet, PreferencesIds::kReportPageIndex);
        return sheet;
    }
    static void ClickPageOK(CVantrelPreferencesSheet& sheet) { ClickOKAndWaitForClose(sheet, ReportPage(sheet)); }
    UINT KeepAlivePeriod() const
    {
        return platform::GetTimerElapse(m_window->GetSafeHwnd(), CVantrelAppWnd::kKeepAliveTimer);
    }
};
} // namespace

TEST_F(PreferencesSheetUserPathTest, TheMenuOpensOneModelessSheetWhosePagesOKWritesItAndRearmsTheKeepAlive)
{
    using namespace PreferencesIds;
    CVantrelPreferences::SetString("RGPages", "3", FALSE);
    CVantrelPreferences::SetInt("KeepAlive", 1, FALSE);
    CVantrelPreferences::SetString("KeepAliveN", "15", FALSE);
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    ASSERT_EQ(KeepAlivePeriod(), 15u * 60000u);

    CVantrelPreferencesSheet* sheet = ChooseReportPage();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    EXPECT_FALSE(sheet->IsModal());
    CWnd* host = sheet->GetHostWindow();
    ASSERT_NE(host, nullptr) << "hosted in a window of the frame";
    auto* child = dynamic_cast<CMDIChildWnd*>(host->GetParentFrame());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetMDIFrame(), m_window.get());
    EXPECT_EQ(ControlText(ReportPage(*sheet), kPages), "3");

    // Another window in front, then the menu again: the same sheet comes forward, no second one.
    auto* other = new CMDIChildWnd;
    other->m_bDeleteWithWindow = TRUE;
    ASSERT_TRUE(other->Create(nullptr, "Other window", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                              RECT{0, 0, 400, 300}, m_window.get()));
    other->MDIActivate();
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == other; }, 10000));
    EXPECT_TRUE(ClickMenuBarCommand(*m_window, "&Preferences", kEditPreferences));
    ASSERT_TRUE(PumpUntil([&] { return m_window->MDIGetActive() == child; }, 10000));
    EXPECT_EQ(OpenSheets().size(), 1u);

    // Another part of the program changed the keep-alive minutes meanwhile; OK takes them up.
    CVantrelPreferences::SetString("KeepAliveN", "3", FALSE);
    TypeKeysInto(ReportPage(*sheet), kPages, "4");
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*sheet));
    EXPECT_EQ(CVantrelPreferences::GetString("RGPages", "1"), "4");
    EXPECT_EQ(KeepAlivePeriod(), 3u * 60000u);
    EXPECT_TRUE(OpenSheets().empty());

    // Opened again, the sheet is a new one and shows what OK stored.
    sheet = ChooseReportPage();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ControlText(ReportPage(*sheet), kPages), "4");
}

// The sheet's bookmark names its page by row; opened as a bookmark link, it opens the
// sheet, and with the sheet open it brings that one forward on the link's page.
TEST_F(PreferencesSheetUserPathTest, TheSheetsBookmarkOpensTheSheetAndFindsAnOpenOne)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChooseReportPage();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    const CString link = sheet->GetBookmarkText();
    EXPECT_EQ(link, "vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=16]");
    EXPECT_EQ(sheet->DumpViewInfo(), "CVantrelPreferencesSheet\r\n<page=16>*;\r\n");

    CVantrelApp& app = ProgramTestApp();
    CWnd* const mainWindow = app.m_pMainWnd;
    app.m_pMainWnd = m_window.get();
    EXPECT_TRUE(app.OpenBookmarkLink(link, "Preferences"));
    EXPECT_EQ(OpenSheets().size(), 1u) << "the open sheet serves the link";

    // Links to other rows turn the open sheet's page (-1 the last, "KB"); any other number the first.
    struct Case
    {
        const char* page;
        int row;
    };
    const Case cases[] = {{"14", PreferencesIds::kTipsPageIndex},
                          {"15", PreferencesIds::kTabsPageIndex},
                          {"4", PreferencesIds::kFontsPageIndex},
                          {"-1", PreferencesIds::kKBPageIndex},
                          {"7", PreferencesIds::kConfirmPageIndex},
                          {"11", PreferencesIds::kSendToKVDPageIndex},
                          {"2", PreferencesIds::kFlyoversPageIndex},
                          {"99", -1},
                          {"16", PreferencesIds::kReportPageIndex}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(app.OpenBookmarkLink(
            CString("vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=") + c.page + "]", "Preferences"));
        ASSERT_EQ(OpenSheets().size(), 1u) << c.page;
        ASSERT_TRUE(
            PumpUntil([&] { return PageReady(dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage())); }, 10000))
            << c.page;
        if (c.row == -1)
            EXPECT_EQ(sheet->GetActiveIndex(), 0) << c.page;
        else
        {
            EXPECT_EQ(sheet->GetActivePageNumber(), c.row) << c.page;
            EXPECT_EQ(sheet->GetBookmarkText(),
                      CString::Formatted("vantrel:///viewinfo1[type=CVantrelPreferencesSheet,page=%d]", c.row));
            EXPECT_EQ(sheet->DumpViewInfo(), CString::Formatted("CVantrelPreferencesSheet\r\n<page=%d>*;\r\n", c.row));
        }
    }

    // Closed by its OK, the link opens a new sheet on its page.
    ASSERT_NO_FATAL_FAILURE(ClickPageOK(*sheet));
    ASSERT_TRUE(OpenSheets().empty());
    EXPECT_TRUE(app.OpenBookmarkLink(link, "Preferences"));
    app.m_pMainWnd = mainWindow;
    ASSERT_TRUE(PumpUntil([&] { return OpenSheets().size() == 1u; }, 10000));
    EXPECT_EQ(OpenSheets().front()->GetActivePageNumber(), 16);
}

// On a profile that never chose one, the page shows the reports folder under this user's
// data folder, where the reports are written, not a Windows drive path.
TEST_F(PreferencesSheetUserPathTest, TheDefaultReportFolderIsShownUnderTheDataFolder)
{
    // The set-up's folder was only cached, never stored.
    CVantrelPreferences::Cleanup();
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CVantrelPreferencesSheet* sheet = ChooseReportPage();
    ASSERT_NE(sheet, nullptr) << m_window->GetErrorText().GetString();
    const CString shown = ControlText(ReportPage(*sheet), PreferencesIds::kReportDir);
    EXPECT_EQ(shown.Find(":\\"), -1) << shown.GetString();
    EXPECT_EQ(shown.Find(CVantrelPaths::KvdDataDir()), 0) << shown.GetString();
    EXPECT_EQ(shown.Right(16), "/Vantrel/reports") << shown.GetString();
}

// The main window's tab preferences command shows the sheet modally on the MDI tabs page;
// its OK writes the page and ends the sheet.
TEST_F(PreferencesSheetUserPathTest, TheTabPreferencesCommandShowsTheSheetModallyOnTheTabsPage)
{
    constexpr UINT kTabPreferences = 36971;
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    CMFCMenuBar* bar = m_window->m_Impl.GetMenuBar();
    int index = -1;
    for (int i = 0; bar && i < bar->GetCount(); ++i)
        if (bar->GetItemText(i) == "&Preferences")
            index = i;
    ASSERT_GE(index, 0);

    struct Seen
    {
        bool clicked = false;
        int row = -2;
        bool closed = false;
    };
    auto seen = std::make_shared<Seen>();
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [seen, poll]
                     {
                         if (!seen->clicked)
                         {
                             auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (!popup || !popup->isVisible())
                                 return;
                             for (QAction* action : popup->actions())
                             {
                                 const QString text = action->text().remove('&');
                                 const bool isCommand =
                                     action->data().isValid() && action->data().toUInt() == kTabPreferences;
                                 const bool opens = action->menu() && !action->menu()->isVisible() &&
                                                    (text == "Windows and panes" || text == "MDI tab style");
                                 if (!isCommand && !opens)
                                     continue;
                                 const QRect at = popup->actionGeometry(action);
                                 QTest::mouseMove(popup, at.center());
                                 QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at.center());
                                 seen->clicked = isCommand;
                                 return;
                             }
                             return;
                         }
                         // The modal sheet, once its page shows: its row, then a click on its OK.
                         for (QWidget* top : QApplication::topLevelWidgets())
                         {
                             auto* sheet = dynamic_cast<CVantrelPreferencesSheet*>(CWnd::FromWidget(top));
                             if (!sheet || !top->isVisible() || !sheet->IsModal())
                                 continue;
                             if (!PageReady(dynamic_cast<CAppPropertyPage*>(sheet->GetActivePage())))
                                 return;
                             seen->row = sheet->GetActivePageNumber();
                             poll->stop();
                             poll->deleteLater();
                             ClickDialogControl(*sheet, IDOK);
                             return;
                         }
                     });
    poll->start();
    const CRect item = bar->GetMenuItem(index)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(item.CenterPoint().x, item.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return seen->row != -2; }, 15000));
    EXPECT_EQ(seen->row, PreferencesIds::kTabsPageIndex);
    // The tabs page was shown, so OK wrote it (a key only the page writes).
    CString stored;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return CVantrelReg::ReadString(HKEY_CURRENT_USER, CVantrelPreferences::GeneralSettingsPath(),
                                           "TabbedMDIOnLeft", stored) &&
                   stored == "0";
        },
        10000));
}

namespace
{
// Counts the resize events a widget receives.
} // namespace

// A modal sheet dragged for over a second lays its page out at most once per redraw rate
// while the drag lasts (every move with rate 0), and once more when it ends.
TEST_F(PreferencesSheetUserPathTest, ADraggedSheetLaysItsPageOutAtTheRedrawRate)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const struct
    {
        int rate;
    } cases[] = {{500}, {0}};
    for (const auto& c : cases)
    {
        CVantrelResizer::SetRedrawRate(c.rate);
        CVantrelPreferencesSheet sheet(m_window.get(), PreferencesIds::kTipsPageIndex);
        WindowDrag drag;
        int duringDrag = 0;
        bool fitsAtTheEnd = false;
        RunModalWithStep<CVantrelPreferencesSheet>(
            sheet,
            [&](CVantrelPreferencesSheet& shown)
            {
                ASSERT_TRUE(PumpUntil([&] { return PageReady(dynamic_cast<CAppPropertyPage*>(shown.GetActivePage())); },
                                      10000));
                QWidget* window = shown.GetWidget();
                QWidget* page = shown.GetActivePage()->GetWidget();
                // The page fills the sheet but for a fixed margin, whatever the sheet's size.
                const QSize margin = window->size() - page->size();
                EventCounter counter(QEvent::Resize);
                page->installEventFilter(&counter);
                drag = DragWindowFrame(window, 1200);
                duringDrag = counter.count;
                // The drag ends once the size stays still.
                ASSERT_TRUE(PumpUntil([&] { return !shown.IsSizing(); }, 5000));
                fitsAtTheEnd = PumpUntil([&] { return window->size() - page->size() == margin; }, 2000);
                page->removeEventFilter(&counter);
                ClickDialogControl(shown, IDOK);
            });
        ExpectLayoutsAtRedrawRate(duringDrag, drag, c.rate);
        EXPECT_TRUE(fitsAtTheEnd) << "laid out once more at the end, rate " << c.rate;
    }
    CVantrelResizer::SetRedrawRate(CVantrelResizer::kDefaultRedrawRate);
}

// The sheet's factory starts a sheet on the row its argument names; a merged window that
// takes over an open sheet gets a new one on the first page, with itself as the parent.
TEST_F(PreferencesSheetUserPathTest, TheFactoryAndTheJoinerMakeSheetsForTheirOwners)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    const SheetFactory factory = GetSheetFactory("CVantrelPreferencesSheet");
    ASSERT_TRUE(factory);
    std::unique_ptr<CAppPropertySheet> made(factory(m_window.get(), "15"));
    auto* sheet = dynamic_cast<CVantrelPreferencesSheet*>(made.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_nStartPage, PreferencesIds::kTabsPageIndex);

    const SheetJoiner* joiner = FindSheetJoiner("CVantrelPreferencesSheet");
    ASSERT_NE(joiner, nullptr);
    CWnd merged;
    std::unique_ptr<CAppPropertySheet> joined((*joiner)(*sheet, &merged));
    auto* taken = dynamic_cast<CVantrelPreferencesSheet*>(joined.get());
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, sheet);
    EXPECT_EQ(taken->GetParentWindow(), &merged);
    EXPECT_EQ(taken->m_nStartPage, 0);
}

namespace
{
// A page's visible controls (its scroll bars are none) by their place in the page.
std::vector<std::pair<QWidget*, QRect>> ControlPlaces(QWidget* page)
{
    std::vector<std::pair<QWidget*, QRect>> places;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (CWnd* control = CWnd::FromWidget(child); control && control->GetDlgCtrlID() > 0 && child->isVisible())
            places.emplace_back(child, child->geometry());
    return places;
}
} // namespace

// Each page lays its controls on rows of the page: a sheet made larger by the user moves a
// row's controls down together, a lower row further than a higher one, without making any
// two controls overlap; made small again, every control is back where it was.
TEST_F(PreferencesSheetUserPathTest, ThePagesKeepTheirRowsWhenTheSheetIsResized)
{
    ASSERT_TRUE(OpenTestAppWnd(*m_window));
    using namespace PreferencesIds;
    const struct
    {
        int row;
        const char* page;
    } pages[] = {{kGenPageIndex, "Display"},
                 {kAdvancedPageIndex, "Display - Advanced"},
                 {kFlyoversPageIndex, "Flyovers"},
                 {kResizePageIndex, "Resize"},
                 {kFontsPageIndex, "Fonts/Colors"},
                 {kClipboardPageIndex, "Copy/Export"},
                 {kSchedPageIndex, "Scheduling"},
                 {kDVPageIndex, "Data Viewer"},
                 {kFKPageIndex, "Terminal sessions"},
                 {kTipsPageIndex, "Tips"},
                 {kTabsPageIndex, "MDI tabs"},
                 {kConfirmPageIndex, "Confirm"},
                 {kSQLPageIndex, "SQL"},
                 {kMiscPageIndex, "Misc."},
                 {kSendToKVDPageIndex, "Send to KVD"},
                 {kDQPageIndex, "Frestel"},
                 {kReportPageIndex, "Generate Reports"},
                 {kKBPageIndex, "KB"}};
    // OK saves every page shown: the support page's values must pass its checks.
    CVantrelPreferences::SetString("SendToKVDCase", "TS123456789", FALSE);
    CVantrelPreferences::SetString("SendToKVDID", "ann", FALSE);
    const QSize growth(160, 240);
    CVantrelPreferencesSheet sheet(m_window.get(), 0);
    RunModalWithStep<CVantrelPreferencesSheet>(
        sheet,
        [&](CVantrelPreferencesSheet& shown)
        {
            QWidget* window = shown.GetWidget();
            const QSize start = window->size();
            for (const auto& p : pages)
            {
                SCOPED_TRACE(p.page);
                auto* page = ClickPageTab<CVantrelPreferencesPage>(shown, p.row);
                ASSERT_NE(page, nullptr);
                QWidget* area = page->GetWidget();
                // The colour rows show while the page's own font and colours are on.
                const auto clickOverride = [&]
                {
                    QWidget* box = page->GetDlgItem(kOverrideFont)->GetWidget();
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                };
                const bool fonts = p.row == kFontsPageIndex;
                if (fonts && !page->GetDlgItem(kColorWindow)->IsWindowVisible())
                {
                    clickOverride();
                    ASSERT_TRUE(PumpUntil([&] { return page->GetDlgItem(kColorWindow)->IsWindowVisible(); }, 5000));
                }
                const QSize before = area->size();
                const auto places = ControlPlaces(area);
                ASSERT_GT(places.size(), 2u);

                window->resize(start + growth);
                ASSERT_TRUE(PumpUntil([&] { return area->height() >= before.height() + growth.height() / 2; }, 5000));
                ASSERT_TRUE(PumpUntil(
                    [&]
                    {
                        const auto& lowest =
                            *std::max_element(places.begin(), places.end(),
                                              [](auto& a, auto& b) { return a.second.top() < b.second.top(); });
                        return lowest.first->y() >= lowest.second.top() + 4;
                    },
                    5000))
                    << "the lowest row moves down with the page";
                // Rows by their first top (a group box is a row of its own); a row's controls move alike,
                // lower rows further.
                std::map<int, std::vector<int>> moves;
                for (const auto& [control, rect] : places)
                {
                    const auto row =
                        std::find_if(moves.begin(), moves.end(),
                                     [&](const auto& entry) { return std::abs(entry.first - rect.top()) <= 5; });
                    moves[row == moves.end() ? rect.top() : row->first].push_back(control->y() - rect.top());
                }
                int previous = -1;
                for (const auto& [top, moved] : moves)
                {
                    const auto [least, most] = std::minmax_element(moved.begin(), moved.end());
                    EXPECT_LE(*most - *least, 2) << "the row at " << top << " moves as one";
                    EXPECT_GE(*least, previous - 2) << "the row at " << top << " stays below the one above";
                    previous = *most;
                }
                EXPECT_GT(moves.rbegin()->second.front(), moves.begin()->second.front() + 3);
                // Across, each control keeps its share of the wider page.
                const auto& rightmost = *std::max_element(
                    places.begin(), places.end(), [](auto& a, auto& b) { return a.second.right() < b.second.right(); });
                EXPECT_GT(rightmost.first->geometry().right(), rightmost.second.right() + 4);
                for (const auto& [control, rect] : places)
                    EXPECT_GE(control->x(), rect.x()) << "no control moves left";
                for (size_t i = 0; i < places.size(); ++i)
                    for (size_t j = i + 1; j < places.size(); ++j)
                    {
                        const bool apart = !places[i].second.intersects(places[j].second);
                        EXPECT_FALSE(apart && places[i].first->geometry().intersects(places[j].first->geometry()))
                            << "two controls apart overlap: " << places[i].first->metaObject()->className() << " at "
                            << places[i].second.top() << " and " << places[j].first->metaObject()->className() << " at "
                            << places[j].second.top();
                    }

                window->resize(start);
                ASSERT_TRUE(PumpUntil([&] { return area->size() == before; }, 5000));
                EXPECT_TRUE(PumpUntil(
                    [&]
                    {
                        for (const auto& [control, rect] : places)
                            if ((control->geometry().topLeft() - rect.topLeft()).manhattanLength() > 2)
                                return false;
                        return true;
                    },
                    5000))
                    << "every control back in its place";
                if (fonts)
                    clickOverride();
            }
            ClickDialogControl(shown, IDOK);
        });
}
