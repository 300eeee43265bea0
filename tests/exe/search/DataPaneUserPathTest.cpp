// The data viewer's "Data" pane over a report of the demo host's running collection, by
// real events: View > Data pane shows the report's facts in the fixed font, a row's
// property sheet opened from the list's menu becomes the pane's source with its page's
// title, and Copy puts the header facts and the text on the clipboard; the frame's keys work
// in the pane and on the sheet's page.
#include "ReportWindowHostSuite.h"

#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "DockingPaneClasses.h"
#include "FindPaneLink.h"
#include "FontConversion.h"
#include "ListCtrlView.h"
#include "MenuBarClick.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "Search.h"
#include "SystemCache.h"
#include "VantrelDATAPane.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLChildWnd.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
constexpr UINT kDataPaneCommand = 37640;
constexpr int kTextBox = 4058;
constexpr int kCopyButton = 2546;

class DataPaneUserPathTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        InstallSearch();
        ReportWindowHostSuite::SetUp();
    }
    void TearDown() override
    {
        ReportWindowHostSuite::TearDown();
        RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
        RegisterDockingPaneClass("CVantrelFindPane", nullptr);
        SetFindPaneSource(nullptr);
    }

    static CString Shown(CVantrelDATAPane& pane)
    {
        CString text;
        pane.GetDlgItem(kTextBox)->GetWindowText(text);
        return text;
    }
};
} // namespace

// "Jobs by CPU" in its data viewer, View > Data pane: the lines as the labels line them up,
// no selections lines for a report without selections, the text box in the fixed font. Shown
// again over the same window it builds nothing. A row's Record Quick View makes the sheet
// the pane's source: its caption, " - " and the page's title. Copy: the three header facts,
// then the text.
TEST_F(DataPaneUserPathTest, TheDataPaneShowsTheReportThenItsRowSheetAndCopiesTheFacts)
{
    CVantrelDataViewerFrm* viewer = HandOver("3");
    ASSERT_NE(viewer, nullptr);
    CVantrelSQLChildWnd* report = LoadedWindow(*viewer);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == viewer->GetWidget(); }));
    auto* pane = dynamic_cast<CVantrelDATAPane*>(viewer->GetDataPane());
    ASSERT_NE(pane, nullptr);
    CVantrelDataView* view = report->GetDataView();
    CODBCDataManager* manager = view->GetManager();
    ASSERT_NE(manager, nullptr);
    CVantrelQueryDefinition* definition = manager->m_pDefinition;
    ASSERT_NE(definition, nullptr);

    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", kDataPaneCommand));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown() && pane->m_nRefreshes == 1; }, 10000))
        << pane->m_nRefreshes;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(definition->GetSystemName(), static_cast<CWnd*>(pane), error,
                                                         0, CString(), CString(), 0, FALSE);
    ASSERT_NE(session, nullptr) << error.GetString();
    const QString release = CSystemCache::GetOSVRM(session).Q();
    ASSERT_FALSE(release.isEmpty());
    const QString system = definition->GetSystemName().Q();
    const QString where = "CS-" + definition->GetLibraryName().Q() + "/" + definition->GetCollectionName().Q();
    const QString created =
        definition->m_ReportRecord.m_strReportCreatedOnVRM.Q() + " (" + definition->GetReportVRM().Q() + ")";
    const QString golden = "Title:            " + definition->m_strReportDesc.Q() + "\r\n" +
                           "Connected to:     " + system + " (" + release + ")  " + where + "  Created on: " + created +
                           " \r\n" + "Status:           " + manager->GetConnectionStatusText().Q() + "\r\n" +
                           "Start:            " + definition->m_strCollectionStart.Q() + "\r\n" +
                           "End:              " + definition->m_strCollectionEnd.Q() + "\r\n";
    EXPECT_EQ(Shown(*pane).Q().toStdString(), golden.toStdString());
    QWidget* box = pane->GetDlgItem(kTextBox)->GetWidget();
    EXPECT_EQ(box->font(), QFontFromHandle(static_cast<HFONT>(*CVantrelPreferences::GetFixedFont())));

    // Hidden and shown again over the same window: nothing is built again.
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", kDataPaneCommand));
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsPaneShown(); }, 10000));
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", kDataPaneCommand));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown() != FALSE; }, 10000));
    EXPECT_EQ(pane->m_nRefreshes, 1);

    // Copy by its button: the header facts of the "Connected to" line, then the text.
    QGuiApplication::clipboard()->clear();
    QWidget* copy = pane->GetDlgItem(kCopyButton)->GetWidget();
    QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, copy->rect().center());
    ASSERT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, 10000));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              ("System - VRM: " + system + " (" + release + ")\r\nCollected on - VRM: " + created +
               "\r\nComponent ID Lib/Col: " + where + "\r\nTitle and Collection start/end times: \r\n" + golden)
                  .toStdString());

    // The first row's Properties > Record Quick View: the sheet's window becomes the source.
    ListCtrlView* table = Table(*view);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ChooseFromRowMenu(*table, "Properties",
                                  [](QAction* action) { return action->text() == "Record Quick View"; }));
    CAppPropertySheet* sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetCurrentPage() != nullptr; }, 10000));
    const auto titleLine = [sheet]
    {
        CString caption;
        sheet->GetWindowText(caption);
        return "Title:            " + caption.Q() + " - " + sheet->GetCurrentPage()->GetCaption().Q();
    };
    ASSERT_TRUE(PumpUntil([&] { return Shown(*pane).Q().split("\r\n").front() == titleLine(); }, 10000))
        << Shown(*pane).GetString() << " / " << titleLine().toStdString();
    CODBCDataManager* shownManager = sheet->GetActivePageDataManager();
    if (!shownManager)
        shownManager = sheet->m_pDataManager;
    EXPECT_TRUE(Shown(*pane).Q().split("\r\n").contains("Status:           " +
                                                         shownManager->GetConnectionStatusText().Q()))
        << Shown(*pane).GetString();

    // F3 on the sheet's page finds through the viewer's find pane, which it shows.
    CVantrelPane* find = viewer->m_findPane.Get();
    ASSERT_NE(find, nullptr);
    viewer->ShowPane(find, FALSE, FALSE, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return !find->IsPaneShown(); }, 10000));
    QWidget* page = sheet->GetCurrentPage()->GetWidget();
    page->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_F3);
    EXPECT_TRUE(PumpUntil([&] { return find->IsPaneShown() != FALSE; }, 10000)) << "F3 on the page finds";
    sheet->DestroyWindow();
}

namespace
{
// A definition whose report was made with selections, as a collection's own definitions tell them.
class SelectionsDefinition : public CVantrelQueryDefinition
{
public:
    explicit SelectionsDefinition(const CString& system) : CVantrelQueryDefinition(system, "", "", "") {}
    CString GetSelectionsText() const override { return "Jobs: QZDASOINIT"; }
    CString GetSelectionValuesText() const override { return "QUSER, QSYS"; }
    CVantrelQueryDefinition* CreateNewDefinition() override { return new SelectionsDefinition(m_strSystemName); }
};
} // namespace

// The selections of a definition that has them close the text, each under its label; a line
// break in the report's title shows as a blank.
TEST_F(DataPaneUserPathTest, SelectionsCloseTheTextAndTheTitleStaysOnOneLine)
{
    CVantrelDataViewerFrm* viewer =
        HandOver("3", 0, [](CVantrelQueryDefinition& d) { d.SetReportDesc("Jobs\r\nby CPU"); },
                 [] { return new SelectionsDefinition(kSystem); });
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(LoadedWindow(*viewer), nullptr);
    auto* pane = dynamic_cast<CVantrelDATAPane*>(viewer->GetDataPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", kDataPaneCommand));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown() && pane->m_nRefreshes == 1; }, 10000));
    const QStringList lines = Shown(*pane).Q().split("\r\n");
    ASSERT_GE(lines.size(), 3) << Shown(*pane).GetString();
    EXPECT_EQ(lines.front(), "Title:            Jobs by CPU");
    EXPECT_EQ(lines.mid(lines.size() - 3),
              QStringList({"Selections:       Jobs: QZDASOINIT", "Selection values: QUSER, QSYS", ""}));
}

// The frame's keys pressed in a pane's text box: F3 finds through the viewer's find pane,
// which it shows; F11 turns full screen on and off again.
TEST_F(DataPaneUserPathTest, TheFramesFindAndFullScreenKeysWorkInThePane)
{
    CVantrelDataViewerFrm* viewer = HandOver("3");
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(LoadedWindow(*viewer), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == viewer->GetWidget(); }));
    auto* pane = dynamic_cast<CVantrelDATAPane*>(viewer->GetDataPane());
    ASSERT_NE(pane, nullptr);
    CVantrelPane* find = viewer->m_findPane.Get();
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", kDataPaneCommand));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown() && pane->m_nRefreshes == 1; }, 10000));
    viewer->ShowPane(find, FALSE, FALSE, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return !find->IsPaneShown(); }, 10000));
    QWidget* box = pane->GetDlgItem(kTextBox)->GetWidget();
    box->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return box->hasFocus(); }, 10000));
    QTest::keyClick(box, Qt::Key_F3);
    EXPECT_TRUE(PumpUntil([&] { return find->IsPaneShown() != FALSE; }, 10000)) << "F3 in the pane finds";

    box->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return box->hasFocus(); }, 10000));
    QTest::keyClick(box, Qt::Key_F11);
    EXPECT_TRUE(PumpUntil([&] { return viewer->m_FullScreenMgrEx.IsFullScreen() != FALSE; }, 10000));
    QWidget* again = pane->GetDlgItem(kTextBox)->GetWidget();
    again->setFocus();
    QTest::keyClick(again, Qt::Key_F11);
    EXPECT_TRUE(PumpUntil([&] { return !viewer->m_FullScreenMgrEx.IsFullScreen(); }, 10000));
}
