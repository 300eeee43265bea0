// The owner-data list view in a child frame of a test frame, over a 50,000-row result of
// the simulated host: the end of each run, cells read through the paint's display
// requests, cache hints of the visible rows, the panes, the busy refusal and the close
// that cancels a running statement.
#include "OwnerDataViewFixture.h"

#include <QtCore/QElapsedTimer>

#include <iostream>

TEST_F(OwnerDataViewTest, FiftyThousandRowsShowTheVisibleCellsFromTheCacheAndScrollToARow)
{
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50000 ORDER BY N");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    CListCtrl& list = m_pView->GetListCtrl();
    EXPECT_EQ(list.GetItemCount(), 50000);
    ASSERT_EQ(list.GetColumnCount(), 2);
    EXPECT_TRUE(m_main.Said("CVirtualListView SQL finished in"));
    EXPECT_TRUE(m_pView->AreColumnsSized());

    Paint();
    const int top = m_pView->GetTopRow();
    const int bottom = m_pView->GetBottomRow();
    ASSERT_EQ(top, 0);
    ASSERT_GT(bottom, 10);
    for (int row = top; row <= bottom; ++row)
    {
        EXPECT_EQ(m_pView->Cell(row, 0), std::to_string(row)) << row;
        EXPECT_EQ(m_pView->Cell(row, 1), std::to_string(row * 2)) << row;
    }

    manager->m_vecWindows.clear();
    m_pView->m_mapCells.clear();
    m_pView->ScrollToCell(40000, -1);
    Paint();
    EXPECT_EQ(m_pView->GetTopRow(), 39999) << "the row becomes the second visible row";
    for (int row = 40000; row <= m_pView->GetBottomRow(); ++row)
        EXPECT_EQ(m_pView->Cell(row, 0), std::to_string(row)) << row;
    ASSERT_FALSE(manager->m_vecWindows.empty());
    const int shown = m_pView->GetBottomRow() - m_pView->GetTopRow() + 1;
    for (const auto& [first, last] : manager->m_vecWindows)
    {
        EXPECT_GE(first, 39999 - 4);
        EXPECT_LE(last - first, shown + 4 + 2) << first << "-" << last;
    }
    EXPECT_LE(manager->m_nMostCached, CVirtualDataManager::MaxCacheSize + 200);
    EXPECT_THAT(PaneText(ID_INDICATOR_CHAR_POS).ToStdString(), ::testing::EndsWith(" rows loaded"));
    EXPECT_THAT(PaneText(ID_INDICATOR_LINE_POS).ToStdString(), ::testing::HasSubstr(" of 50000"));
}


TEST_F(OwnerDataViewTest, HeadingClicksReorderOnTheHostKeepTheTopRowAndShiftAddsAKey)
{
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 2000", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    CListCtrl& list = m_pView->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 2000);
    ASSERT_GT(m_pDefinition->GetFieldDefCount(), 0);
    // A width the user dragged lasts until the columns are built again.
    ASSERT_TRUE(m_pView->GetHeaderCtrl());
    m_pView->GetHeaderCtrl()->SetColumnPreset(0, 151, TRUE);
    m_pView->ScrollToCell(700, -1);
    Paint();
    const int top = m_pView->GetTopRow();
    ASSERT_GT(top, 600);

    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ClickListHeading(list, 1);
    EXPECT_THAT(OwnerDataViewOrderedStatements(*s_host), ::testing::Contains("ORDER BY M ASC"));
    Paint();
    EXPECT_EQ(m_pView->GetTopRow(), top) << "the same row number stays on top";
    EXPECT_EQ(m_pView->Cell(top, 0), std::to_string(top)) << "ascending by M";
    EXPECT_TRUE(m_pView->GetHeaderCtrl()->IsUserSized(0)) << "a re-sort keeps the columns";
    EXPECT_EQ(list.GetColumnCount(), 2);

    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ClickListHeading(list, 1);
    EXPECT_THAT(OwnerDataViewOrderedStatements(*s_host), ::testing::Contains("ORDER BY M DESC"));
    Paint();
    EXPECT_EQ(m_pView->Cell(top, 0), std::to_string(1999 - top)) << "the second click turns the order";

    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ClickListHeading(list, 0, Qt::ShiftModifier);
    EXPECT_THAT(OwnerDataViewOrderedStatements(*s_host), ::testing::Contains("ORDER BY M DESC, N ASC"))
        << "Shift adds the column to the order";

    // Alt hides the column instead of sorting.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ClickListHeading(list, 1, Qt::AltModifier);
    EXPECT_TRUE(OwnerDataViewOrderedStatements(*s_host).empty());
    EXPECT_EQ(list.GetColumnWidth(1), 0);
}

TEST_F(OwnerDataViewTest, RightClickedHeadingsShowTheirColumnMenuOrSortDescendingWithoutIt)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    QHeaderView* header = Table()->horizontalHeader();
    const auto rightClick = [header](int column)
    {
        const QPoint point(header->sectionViewportPosition(column) + 5, header->height() / 2);
        // Where the mouse is while its button goes up.
        QCursor::setPos(header->viewport()->mapToGlobal(point));
        QTest::mouseClick(header->viewport(), Qt::RightButton, {}, point);
    };

    struct MenuCase
    {
        BOOL plain;
        BOOL noProperties;
        UINT menu;
        bool filters;
    };
    for (const MenuCase& test :
         {MenuCase{FALSE, FALSE, 4909, true}, MenuCase{TRUE, FALSE, 5323, false}, MenuCase{FALSE, TRUE, 5330, false}})
    {
        m_pView->m_bPlainHeaderMenu = test.plain;
        m_pView->m_bNoProperties = test.noProperties;
        PopupItemStates states;
        ChooseFromNextPopup(0, &states);
        rightClick(1);
        EXPECT_EQ(m_pView->m_nHeaderMenuId, test.menu);
        EXPECT_EQ(m_pView->m_nHeaderItemAtRightClick, 1) << test.menu;
        EXPECT_EQ(states.enabled.count(33419), 1u) << "sort ascending in " << test.menu;
        EXPECT_EQ(states.enabled.count(33421), 1u) << "unhide all in " << test.menu;
        EXPECT_EQ(states.enabled.count(33409), test.filters ? 1u : 0u) << "filter in " << test.menu;
    }

    // Without the column menu the right-clicked heading sorts descending.
    CVantrelPreferences::SetInt("ShowColumnMenu", 0, FALSE);
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    rightClick(1);
    CVantrelPreferences::SetInt("ShowColumnMenu", 1, FALSE);
    EXPECT_THAT(OwnerDataViewOrderedStatements(*s_host), ::testing::Contains("ORDER BY M DESC"));
}

TEST_F(OwnerDataViewTest, ACaptionAlreadyHoldingTheNameGetsItOnlyOnce)
{
    CVantrelPreferences::SetInt("HeadingType", 2, FALSE);
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 10", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    ASSERT_EQ(m_pDefinition->GetFieldDefCount(), 2);
    CFieldDefCriteria twice = m_pDefinition->GetFieldDef(1);
    twice.m_strDescription = "Twice (M)";
    m_pDefinition->SetFieldDef(1, twice);
    m_pView->SizeColumns(TRUE, TRUE);
    const std::string heading = m_pView->GetListCtrl().GetColumnHeading(1).ToStdString();
    EXPECT_EQ(heading.find("(M)"), heading.rfind("(M)")) << heading;
    EXPECT_NE(heading.find("Twice"), std::string::npos) << heading;
    EXPECT_NE(m_pView->GetListCtrl().GetColumnHeading(0).Find("(N)"), -1) << "the other column still gets its name";
}

TEST_F(OwnerDataViewTest, AFailedStatementPaintsItsErrorPartInRed)
{
    auto* manager = Start("SELECT N FROM QGPL/NOSUCHFILE");
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning() && !manager->GetLastErrorText().IsEmpty(); }, 30000));
    QImage image;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            image = Table()->viewport()->grab().toImage();
            return m_pView->GetLastStatusMessage().Find("Error:") >= 0;
        },
        10000))
        << m_pView->GetLastStatusMessage().ToStdString();
    const CString text = m_pView->GetLastStatusMessage();
    // Left of the error part the text is drawn in the window's text colour.
    const bool plainPart = text.Find("Error:") > 0;
    // Smoothed glyph edges blend with the white background: near the red is red.
    const auto isRed = [](const QColor& pixel)
    { return std::abs(pixel.red() - GetRValue(g_crRed)) < 40 && pixel.green() < 110 && pixel.blue() < 120; };
    int firstRed = -1;
    int firstDark = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            if (isRed(pixel) && (firstRed < 0 || x < firstRed))
                firstRed = x;
            if (pixel.red() < 60 && pixel.green() < 60 && pixel.blue() < 60 && (firstDark < 0 || x < firstDark))
                firstDark = x;
        }
    ASSERT_GE(firstRed, 0) << "the error part is red: " << text.ToStdString();
    if (plainPart)
    {
        EXPECT_LT(firstDark, firstRed) << "the part before it is not";
    }
}

TEST_F(OwnerDataViewTest, WhileAStatementRunsAClickIsRefusedAndDestroyingCancelsIt)
{
    auto* manager = Start("SELECT N FROM QGPL/BIG WHERE N < 100 ORDER BY N");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    ASSERT_EQ(m_pView->GetListCtrl().GetItemCount(), 100);

    // The refresh's statement waits 5 s on the host.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("delay 5000"), "ok");
    m_pView->ViewRefresh();
    // Only a statement the host already holds can be cancelled.
    ASSERT_TRUE(PumpUntil([&] { return s_host->Control("statements").find("QGPL/BIG") != std::string::npos; }, 10000));
    ASSERT_TRUE(manager->IsRunning());
    ASSERT_TRUE(m_pView->IsBusy());
    QHeaderView* header = Table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 5, 5));
    EXPECT_TRUE(m_main.Said("Interface already in use.CVirtualListView::OnColumnClick"));

    EXPECT_FALSE(m_pView->DestroyWindow());
    EXPECT_TRUE(m_pView->GetSafeHwnd()) << "the window stays until the run has ended";
    // The cancel thread clears the request once the driver took it, so the log is what stays.
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning(); }, 20000));
    EXPECT_GE(manager->GetMessageLog().Find("RunSQLCancel at"), 0)
        << "the close asked the statement to cancel: " << manager->GetMessageLog().ToStdString();
}
TEST_F(OwnerDataViewTest, HeadingTypeZeroShowsTheColumnNamesAndTwoNamesAnUncaptionedColumnOnce)
{
    CVantrelPreferences::SetInt("HeadingType", 0, FALSE);
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 10 ORDER BY N");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    CListCtrl& list = m_pView->GetListCtrl();
    EXPECT_EQ(list.GetColumnHeading(1), "M");

    CVantrelPreferences::SetInt("HeadingType", 2, FALSE);
    m_pView->SizeColumns(TRUE, TRUE);
    EXPECT_EQ(list.GetColumnHeading(1), "M") << "no \"M (M)\": the column has no caption of its own";
}


TEST_F(OwnerDataViewTest, HeaderMenuCommandsHideUnhideAndSortTheColumn)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    QHeaderView* header = Table()->horizontalHeader();
    const QPoint second(header->sectionViewportPosition(1) + 5, header->height() / 2);
    CListCtrl& list = m_pView->GetListCtrl();
    ASSERT_GT(list.GetColumnWidth(1), 0);

    ChooseFromNextPopup(ID_LIST_HIDE_COLUMN);
    RightClickThroughWindow(header->viewport(), second);
    EXPECT_EQ(list.GetColumnWidth(1), 0) << "33414 hid the right-clicked column";

    ChooseFromNextPopup(ID_LIST_UNHIDE_COLUMNS);
    RightClickThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    EXPECT_GT(list.GetColumnWidth(1), 0) << "33421 showed it again";

    // Sort descending on a column not sorted yet asks the host for that direction.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ChooseFromNextPopup(ID_LIST_SORT_DESCENDING);
    RightClickThroughWindow(header->viewport(), second);
    EXPECT_THAT(OwnerDataViewOrderedStatements(*s_host), ::testing::Contains("ORDER BY M DESC"));

    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ChooseFromNextPopup(ID_LIST_SORT_ASCENDING);
    RightClickThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_THAT(OwnerDataViewOrderedStatements(*s_host), ::testing::Contains(::testing::StartsWith("ORDER BY M")));
    EXPECT_FALSE(m_pView->IsBusy());
}

TEST_F(OwnerDataViewTest, ContextMenuOffersCopyWindowAndKeepsCopyToRealBlocks)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 5", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    Paint();
    QWidget* viewport = Table()->viewport();
    const QPoint firstRow = Table()->visualRect(Table()->model()->index(0, 0)).center();

    PopupItemStates states;
    ChooseFromNextPopup(ID_COPY_AS_HTML, &states);
    RightClickThroughWindow(viewport, firstRow);
    ASSERT_EQ(states.enabled.count(ID_COPY_AS_HTML), 1u) << "menu 5050 opened";
    ASSERT_TRUE(states.enabled[ID_COPY_AS_HTML]);
    EXPECT_FALSE(m_pView->IsBusy()) << "the menu's busy scope ended";
    // The window went to the clipboard as text and as HTML under the frame's caption.
    ASSERT_TRUE(PumpUntil([] { const QMimeData* data = QGuiApplication::clipboard()->mimeData(); return data && data->hasHtml(); }, 5000));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    CString caption;
    m_pChild->GetWindowText(caption);
    EXPECT_TRUE(copied->text().contains(QStringLiteral("Twice"))) << copied->text().toStdString();
    EXPECT_TRUE(copied->html().contains("<h2>" + caption.Q().toHtmlEscaped() + "</h2>")) << copied->html().toStdString();
    EXPECT_EQ(WithCaptionHeading("<html><body><table></table>", "<html><body>", "Waits by job <SYS1>"),
              "<html><body><h2>Waits by job &lt;SYS1&gt;</h2><table></table>");
    EXPECT_EQ(WithCaptionHeading("<table></table>", "<html>", "Jobs"), "<h2>Jobs</h2><table></table>");

    // A block of cells reaching past the last row leaves copy greyed; one inside the rows enables it.
    m_pView->GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED);
    for (const auto& [lastRow, enabled] : {std::pair(5, false), std::pair(4, true)})
    {
        m_pView->SetBlockSelection(0, 1, 1, lastRow);
        CCmdUI copy;
        copy.m_nID = ID_EDIT_COPY;
        m_pView->OnCmdMsg(ID_EDIT_COPY, CN_UPDATE_COMMAND_UI, &copy, nullptr);
        EXPECT_EQ(copy.m_bEnabled != FALSE, enabled) << lastRow;
    }

    // Reconnect on a sound link refuses with its text.
    m_main.m_vecMessages.clear();
    m_pView->SendMessage(WM_COMMAND, ID_LIST_RECONNECT, 0);
    EXPECT_TRUE(m_main.Said("Reconnect NOT available unless either connection is lost or invalid cursor state"));
}

TEST_F(OwnerDataViewTest, TheStatisticsMenusDefaultItemFollowsTheStatisticAndAChoiceSetsIt)
{
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 5", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    // The statistics command as the view's menu or accelerator gives it.
    const auto open = [this](UINT choice)
    {
        PopupItemStates states;
        ChooseFromNextPopup(choice, &states);
        m_pView->SendMessage(WM_COMMAND, ID_COLUMN_STATISTICS, 0);
        QCoreApplication::processEvents();
        return states;
    };
    ASSERT_EQ(m_pView->m_nCalcMode, 0);
    m_pView->m_nCalcMode = 3;
    const PopupItemStates states = open(ID_COLUMN_STATISTIC_FIRST + 4);
    EXPECT_EQ(states.enabled.size(), 7u) << "seven entries, 57242 to 57248";
    EXPECT_EQ(states.defaultItem, ID_COLUMN_STATISTIC_FIRST + 3) << "Min and Max";
    EXPECT_EQ(m_pView->m_nCalcMode, 4) << "Percent of";

    m_pView->m_nCalcMode = 8;
    const PopupItemStates none = open(ID_COLUMN_STATISTIC_FIRST);
    EXPECT_EQ(none.enabled.size(), 7u) << "the menu still opens";
    EXPECT_EQ(none.defaultItem, 0u);
    EXPECT_EQ(m_pView->m_nCalcMode, 0);

    // A busy view opens no menu.
    m_pView->SetBusy(TRUE, FALSE);
    const PopupItemStates busy = open(ID_COLUMN_STATISTIC_FIRST + 1);
    m_pView->SetBusy(FALSE, FALSE);
    EXPECT_TRUE(busy.enabled.empty());
    EXPECT_EQ(m_pView->m_nCalcMode, 0);
}

TEST_F(OwnerDataViewTest, CancelQueryEndsADelayedStatementOnTheHost)
{
    auto* manager = Start("SELECT N FROM QGPL/BIG WHERE N < 10");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    // The next statement would take 30 s on the host.
    ASSERT_EQ(s_host->Control("delay 30000"), "ok");
    m_pView->ViewRefresh();
    ASSERT_TRUE(PumpUntil([&] { return s_host->Control("statements").find("QGPL/BIG") != std::string::npos; }, 10000));
    ASSERT_TRUE(manager->IsRunning());

    QElapsedTimer cancelled;
    cancelled.start();
    // 37657 from the frame's menu or toolbar reaches the active view.
    m_pChild->SendMessage(WM_COMMAND, ID_LIST_CANCEL_QUERY, 0);
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsRunning(); }, 20000));
    std::cout << "cancel took " << cancelled.elapsed() << " ms\n";
    EXPECT_LT(cancelled.elapsed(), 10000) << "the statement was cancelled, not waited for";
    EXPECT_GE(manager->GetMessageLog().Find("RunSQLCancel at"), 0) << manager->GetMessageLog().ToStdString();
    EXPECT_FALSE(m_pView->IsBusy());
}
