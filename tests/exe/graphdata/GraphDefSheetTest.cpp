// The graph definition sheet run modally on a data viewer frame: its pages' refusals keep
// it open on their page, OK stores what the pages hold and asks the opening graph view to
// redraw or to run its report again; pressed with real clicks.
#include "GraphFrameFixture.h"
#include "GraphWindowDoubles.h"
#include "NextModalDialog.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "ColorDialogAnswer.h"
#include "ComboDropDown.h"
#include "CoreMessages.h"
#include "GraphDefFieldChoices.h"
#include "NumberText.h"
#include "PumpUntil.h"
#include "FramesResourceIds.h"
#include "CEdit.h"
#include "GraphDefSheet.h"
#include "ReportCatalogEntry.h"
#include "Globals.h"
#include "GraphDefinitions.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"
#include "DocumentOpener.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

namespace
{
using graphwndtest::GraphViewDouble;

// The main window: its data viewer for a report is a frame of the test's.
class LookupAppFrame : public CountingFrame, public CVantrelAppWndLink
{
public:
    CMainFrameLink* GetDataViewerForReport(const CString& system, int, const CString&, const CString&, const CString&,
                                           int) override
    {
        m_vecSystems.push_back(system);
        return m_pViewer;
    }
    CountingFrame* m_pViewer = nullptr;
    std::vector<CString> m_vecSystems;
};

struct GraphDefSheetTest : GraphFrameTest
{
    // A user-defined graph report; the graph window owns it.
    CVantrelGraphWnd* OpenGraph(int flyovers = 2, bool primary = true, int secondaries = 0)
    {
        auto* definition = new CVantrelQueryDefinition("SYS1", "", "", "");
        definition->SetSQL("SELECT DTETIM, SYSPTU, INTNUM FROM QGPL/QAPMSYSTEM");
        definition->m_strDescription = "CPU";
        definition->m_iComponentType = 5;
        definition->m_bGraphMode = true;
        definition->m_bIsUserDefined = 1;
        definition->m_ReportRecord.m_strMinVRM = "710";
        definition->m_ReportRecord.m_strMaxVRM = "0";
        auto* graph = new CVantrelGraphDefinition;
        graph->m_strTitle = "CPU\nby interval";
        graph->m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("DTETIM", "Interval")};
        if (primary)
            graph->m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("SYSPTU", "CPU used (ms)")};
        for (int i = 0; i < secondaries; ++i)
        {
            CGraphField line = CVantrelGraphDefinition::MakeGraphField("L" + IntToString(i), "Line " + IntToString(i));
            line.m_strLineWidth = i == 0 ? "1" : "3";
            line.m_strColor = "255,0,0";
            graph->m_vecY2Fields.push_back(line);
        }
        for (int i = 0; i < flyovers; ++i)
            graph->m_vecFlyoverFields.push_back(
                CVantrelGraphDefinition::MakeGraphField("F" + IntToString(i), "Tip " + IntToString(i)));
        definition->SetGraphDefinition(graph);
        auto* window = dynamic_cast<CVantrelGraphWnd*>(frame->CreateReportWindow(definition));
        QCoreApplication::processEvents();
        return window;
    }
    static void SetText(CWnd& page, int id, const CString& text)
    {
        CWnd* control = page.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        control->SetWindowText(text.GetString());
    }
    // The page's own buttons: the sheet's OK and Cancel are hidden.
    static void Click(CWnd& window, int id)
    {
        CWnd* button = window.GetDlgItem(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsWindowVisible()) << id;
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Runs the sheet modally over the window's graph, the step inside its loop once the
    // page of that index is shown.
    INT_PTR RunSheet(CVantrelGraphWnd& window, int page, std::function<void(CGraphDefSheet&)> step,
                     CReportCatalogEntry* entry = nullptr)
    {
        auto* view = dynamic_cast<GraphViewDouble*>(window.GetGraphView(0));
        CVantrelQueryDefinition* definition = window.GetPaneDefinition(0);
        CGraphDefSheet sheet(view, definition, definition->m_pGraphDefinition, nullptr, entry);
        sheet.SetActivePageIndex(page);
        OnNextModal<CGraphDefSheet>(
            [page](CGraphDefSheet& shown)
            {
                CAppPropertyPage* pages[] = {&shown.m_pageGen, &shown.m_pageX,    &shown.m_pageY1,
                                             &shown.m_pageY2,  &shown.m_pageTips, &shown.m_pageSQL};
                return pages[page]->m_bInitDone != FALSE;
            },
            std::move(step));
        return sheet.DoModal();
    }
    // A click on the sheet's tab of that page, once the page is up.
    static void ClickTab(CGraphDefSheet& sheet, int index, CAppPropertyPage& page)
    {
        CTabCtrl* tabs = sheet.GetTabControl();
        ASSERT_NE(tabs, nullptr);
        CRect tab;
        ASSERT_TRUE(tabs->GetItemRect(index, &tab));
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone != FALSE; }, 15000));
        ASSERT_EQ(sheet.GetActiveIndex(), index);
    }
    static CEdit* Edit(CWnd& page, int id) { return dynamic_cast<CEdit*>(page.GetDlgItem(id)); }
    static CString Selected(CWnd& page)
    {
        int start = 0, end = 0;
        Edit(page, IDC_USER_SQL_TEXT)->GetSel(start, end);
        CString text;
        Edit(page, IDC_USER_SQL_TEXT)->GetWindowText(text);
        return text.Mid(start, end - start);
    }
};
} // namespace

TEST_F(GraphDefSheetTest, TheGeneralPagesRefusalsKeepTheSheetOpenUntilItsValuesPass)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    std::vector<CString> refusals;
    bool stillOpen = false;
    const INT_PTR result = RunSheet(
        *window, CGraphDefSheet::kGeneralPage,
        [&](CGraphDefSheet& sheet)
        {
            CGraphDefPageGen& page = sheet.m_pageGen;
            EXPECT_EQ(page.m_strTitle, "CPU\r\nby interval") << "single line breaks become CR LF";
            struct Step
            {
                std::vector<std::pair<int, const char*>> texts;
            };
            for (const Step& step : {Step{{{IDC_GRAPHDEF_TITLE, "One\r\nTwo\r\nThree\r\nFour"}}},
                                     Step{{{IDC_GRAPHDEF_TITLE, "One\r\nTwo"}, {IDC_GRAPHDEF_MIN_VRM, "709"}}},
                                     Step{{{IDC_GRAPHDEF_MIN_VRM, "710"}, {IDC_GRAPHDEF_MAX_VRM, ""}}},
                                     Step{{{IDC_GRAPHDEF_MAX_VRM, "710"}, {IDC_GRAPHDEF_BARS, "5001"}}}})
            {
                for (const auto& [control, text] : step.texts)
                    SetText(page, control, text);
                Click(page, IDOK);
                refusals.push_back(page.m_strLastMessage);
            }
            stillOpen = sheet.GetSafeHwnd() && sheet.IsWindowVisible();
            SetText(page, IDC_GRAPHDEF_BARS, "1,000");
            Click(page, IDOK);
        });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(refusals, (std::vector<CString>{"The graph description can only contain a maximum of 3 lines.",
                                              "The minimum VRM value must be between 710 and 999.",
                                              "The maximum VRM value must be between 0 and 999",
                                              "The bars per page override must be between 1 and 5000."}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(graph->m_iBarsPerPage, 1000);
    EXPECT_EQ(graph->m_strTitle, "One\r\nTwo");
    EXPECT_EQ(window->GetPaneDefinition(0)->m_ReportRecord.m_strMaxVRM, "710");
}

TEST_F(GraphDefSheetTest, OkAfterTitlesRedrawsTheGraphAndASwitchedFlatteningRunsItAgain)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    auto* view = dynamic_cast<GraphViewDouble*>(window->GetGraphView(0));
    ASSERT_TRUE(view);
    RunSheet(*window, CGraphDefSheet::kGeneralPage,
             [&](CGraphDefSheet& sheet)
             {
                 SetText(sheet.m_pageGen, IDC_GRAPHDEF_TITLE, "New title");
                 Click(*sheet.GetActivePage(), IDOK);
             });
    ASSERT_EQ(view->m_vecPositions.size(), 1u);
    EXPECT_EQ(view->m_vecPositions.front(), (std::vector<long>{1, 1, 1, 1, 0}));
    EXPECT_EQ(view->m_nRefreshes, 0);

    RunSheet(*window, CGraphDefSheet::kGeneralPage,
             [&](CGraphDefSheet& sheet)
             {
                 sheet.m_pGraphDef->m_bFlattened = TRUE;
                 Click(*sheet.GetActivePage(), IDOK);
             });
    EXPECT_EQ(view->m_nRefreshes, 1);
    EXPECT_EQ(view->m_vecPositions.size(), 1u);
}

// A graph flattened on the primary page keeps its field and filter, and a host report whose
// statement left its library as QTEMP and no member takes both from its collection.
TEST_F(GraphDefSheetTest, FlatteningOnThePrimaryPageResolvesTheLibraryAndMemberFromTheCollection)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CVantrelQueryDefinition* definition = window->GetPaneDefinition(0);
    // A statement that numbers its rows offers the flattening.
    definition->SetSQL("SELECT ROW_NUMBER() OVER (ORDER BY <<STACKEDNAME>>) AS ROW_NUM, DTETIM, SYSPTU FROM "
                       "QGPL/QAPMSYSTEM");
    definition->m_strParameterizedSQL = definition->m_strSQL;
    definition->m_vecOfCollections = {"QPFRDATA/C0101"};
    definition->m_strLibraryName = "QTEMP";
    definition->m_strMemberName.Empty();
    RunSheet(*window, CGraphDefSheet::kPrimaryPage,
             [&](CGraphDefSheet& sheet)
             {
                 CGraphDefPageY1Fields& page = sheet.m_pageY1;
                 ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone != FALSE; }, 10000));
                 Click(page, IDC_GRAPHDEF_Y1_FLATTENED);
                 SetText(page, IDC_GRAPHDEF_Y1_FLAT_FIELD, "jbname");
                 Click(page, IDOK);
             });
    EXPECT_TRUE(definition->m_pGraphDefinition->m_bFlattened);
    EXPECT_EQ(definition->m_pGraphDefinition->m_strStackedField, "JBNAME");
    EXPECT_EQ(definition->m_strLibraryName, "QPFRDATA");
    EXPECT_EQ(definition->m_strMemberName, "C0101");
}

TEST_F(GraphDefSheetTest, TheXPageStoresOnlyTheChosenFieldsAndTheFlyoverPageItsLimits)
{
    CVantrelGraphWnd* window = OpenGraph(25);
    ASSERT_TRUE(window);
    CVantrelQueryDefinition* definition = window->GetPaneDefinition(0);
    CVantrelGraphDefinition* graph = definition->m_pGraphDefinition;
    RunSheet(*window, CGraphDefSheet::kXAxisPage,
             [&](CGraphDefSheet& sheet)
             {
                 auto* second = dynamic_cast<CComboBox*>(sheet.m_pageX.GetDlgItem(IDC_GRAPHDEF_X_FIELD2));
                 ASSERT_TRUE(second);
                 EXPECT_EQ(second->GetCurSel(), 0) << "the empty entry: no second field";
                 Click(*sheet.GetActivePage(), IDOK);
             });
    ASSERT_EQ(graph->m_vecXFields.size(), 1u);
    EXPECT_EQ(graph->m_vecXFields.front().m_strName, "DTETIM");

    std::vector<CString> messages;
    int listed = 0;
    RunSheet(*window, CGraphDefSheet::kFlyoverPage,
             [&](CGraphDefSheet& sheet)
             {
                 CGraphDefPageTipFields& page = sheet.m_pageTips;
                 listed = page.m_list.GetItemCount();
                 Click(page, IDC_GRAPHDEF_ADD);
                 messages.push_back(page.m_strLastMessage);
                 // The first row's description becomes its column's caption.
                 page.m_list.SetItemText(0, 1, "First tip");
                 Click(*sheet.GetActivePage(), IDOK);
                 messages.push_back(page.m_strLastMessage);
             });
    EXPECT_EQ(listed, 25);
    EXPECT_EQ(messages, (std::vector<CString>{"A maximum of 10 flyover fields may be defined.",
                                              "Only the first 20 flyover fields can be saved."}));
    ASSERT_EQ(graph->m_vecFlyoverFields.size(), 20u);
    EXPECT_EQ(graph->m_vecFlyoverFields.front().m_strDesc, "First tip");
    EXPECT_EQ(definition->GetColumnDesc("F0"), "First tip");
}

// The separator between X field values takes at most three typed characters; cleared, it is
// stored empty.
TEST_F(GraphDefSheetTest, TheXPagesSeparatorTakesThreeTypedCharactersAndMayBeCleared)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    for (const Case& c : {Case{"/-|+", "/-|"}, Case{"", ""}})
    {
        SCOPED_TRACE(c.typed);
        graph->m_strXFieldSeparator = " ";
        CString shown;
        RunSheet(*window, CGraphDefSheet::kXAxisPage,
                 [&](CGraphDefSheet& sheet)
                 {
                     CWnd* separator = sheet.m_pageX.GetDlgItem(IDC_GRAPHDEF_X_SEPARATOR);
                     ASSERT_TRUE(separator);
                     QWidget* edit = separator->GetWidget();
                     edit->setFocus();
                     QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClick(edit, Qt::Key_Delete);
                     QTest::keyClicks(edit, QString::fromLatin1(c.typed));
                     separator->GetWindowText(shown);
                     Click(*sheet.GetActivePage(), IDOK);
                 });
        EXPECT_EQ(shown, c.stored) << "what the edit took";
        EXPECT_EQ(graph->m_strXFieldSeparator, c.stored);
    }
}

// A first X field picked by a click gives the title its caption; the same field picked in the
// second list is stored twice, in the lists' order.
TEST_F(GraphDefSheetTest, AFirstXFieldPickedNamesTheTitleAndAFieldPickedTwiceIsStoredTwice)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    graph->m_strXTitle = "Stored title";
    CString startTitle;
    CString pickedTitle;
    CString entry;
    RunSheet(*window, CGraphDefSheet::kXAxisPage,
             [&](CGraphDefSheet& sheet)
             {
                 CGraphDefPageXFields& page = sheet.m_pageX;
                 page.GetDlgItemText(IDC_GRAPHDEF_X_TITLE, startTitle);
                 QComboBox* first = ComboDropDown::Box(page, IDC_GRAPHDEF_X_FIELD1);
                 ASSERT_TRUE(first);
                 for (int i = 0; i < first->count(); ++i)
                     if (first->itemText(i).endsWith(QStringLiteral("(SYSPTU)")))
                         entry = CString(first->itemText(i).toStdString().c_str());
                 ASSERT_FALSE(entry.IsEmpty()) << "SYSPTU is offered";
                 ComboDropDown::Pick(page, IDC_GRAPHDEF_X_FIELD1, entry);
                 QCoreApplication::processEvents();
                 page.GetDlgItemText(IDC_GRAPHDEF_X_TITLE, pickedTitle);
                 ComboDropDown::Pick(page, IDC_GRAPHDEF_X_FIELD2, entry);
                 Click(*sheet.GetActivePage(), IDOK);
             });
    EXPECT_EQ(startTitle, "Stored title") << "the start shows the stored title";
    // The entry is caption, two blanks and the column in parentheses: one blank stays.
    EXPECT_EQ(pickedTitle, entry.Left(entry.ReverseFind('(') - 1));
    EXPECT_EQ(pickedTitle.Right(1), " ");
    EXPECT_EQ(graph->m_strXTitle, pickedTitle);
    ASSERT_EQ(graph->m_vecXFields.size(), 2u);
    EXPECT_EQ(graph->m_vecXFields[0].m_strName, "SYSPTU");
    EXPECT_EQ(graph->m_vecXFields[1].m_strName, "SYSPTU");
}

TEST_F(GraphDefSheetTest, ThePrimaryPageRefusesAGraphWithoutPrimaryFieldsAndFlipsAReversedRange)
{
    CVantrelGraphWnd* window = OpenGraph(2, false);
    ASSERT_TRUE(window);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    int activeAfterRefusal = -1;
    CString refusal;
    bool openAfterRefusal = false;
    bool answered = false;
    const INT_PTR result = RunSheet(
        *window, CGraphDefSheet::kGeneralPage,
        [&](CGraphDefSheet& sheet)
        {
            // The primary page was never opened: OK still refuses and shows it.
            Click(sheet.m_pageGen, IDOK);
            activeAfterRefusal = sheet.GetActiveIndex();
            openAfterRefusal = sheet.IsWindowVisible() != FALSE;
            CGraphDefPageY1Fields& page = sheet.m_pageY1;
            ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone != FALSE; }, 10000));
            // Asked again once the page is up, the refusal shows in its own message line.
            Click(page, IDOK);
            refusal = page.m_strLastMessage;
            auto* choice = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_GRAPHDEF_FIELD_CHOICE));
            ASSERT_TRUE(choice);
            choice->SetCurSel(FindGraphFieldChoice(*choice, "DTETIM"));
            Click(page, IDC_GRAPHDEF_ADD);
            EXPECT_EQ(page.m_list.GetItemCount(), 1);
            SetText(page, IDC_GRAPHDEF_Y1_MIN, "10");
            SetText(page, IDC_GRAPHDEF_Y1_MAX, "5");
            // The flip question waits in the page's message line: Yes.
            QTimer yes;
            yes.setInterval(20);
            QObject::connect(&yes, &QTimer::timeout,
                             [&]
                             {
                                 CWnd* button = page.GetDlgItem(ID_MESSAGE_BAR_YES);
                                 if (!button || !button->IsWindowVisible())
                                     return;
                                 yes.stop();
                                 answered = true;
                                 QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
                             });
            yes.start();
            Click(page, IDOK);
            // A failed step must not leave the modal sheet up.
            if (sheet.GetSafeHwnd() && sheet.IsWindowVisible())
                sheet.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(activeAfterRefusal, static_cast<int>(CGraphDefSheet::kPrimaryPage));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(refusal, "Add at least one primary Y-axis field to the field list before continuing.");
    EXPECT_TRUE(answered);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(graph->m_vecY1Fields.size(), 1u);
    EXPECT_EQ(graph->m_vecY1Fields.front().m_strName, "DTETIM");
    EXPECT_EQ(graph->m_strY1ScaleMin, "5");
    EXPECT_EQ(graph->m_strY1ScaleMax, "10");
}

TEST_F(GraphDefSheetTest, TheSecondaryPageKeepsThirtyLinesWidensOnePixelOnesAndStoresItsThreshold)
{
    CVantrelGraphWnd* window = OpenGraph(2, true, 35);
    ASSERT_TRUE(window);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    int listed = 0;
    CString firstWidth;
    CString threshold;
    CString message;
    bool answered = false;
    const INT_PTR result = RunSheet(*window, CGraphDefSheet::kSecondaryPage,
                                    [&](CGraphDefSheet& sheet)
                                    {
                                        CGraphDefPageY2Fields& page = sheet.m_pageY2;
                                        listed = page.m_list.GetItemCount();
                                        firstWidth = page.m_list.GetItemText(0, CGraphDefPageY2Fields::kWidth);
                                        page.GetDlgItem(IDC_GRAPHDEF_Y2_THRESHOLD)->GetWindowText(threshold);
                                        AnswerColorDialog(QColor(0, 128, 255), answered);
                                        Click(page, IDC_GRAPHDEF_Y2_THRESHOLD_COLOR);
                                        Click(page, IDOK);
                                        message = page.m_strLastMessage;
                                    });
    EXPECT_EQ(listed, 35);
    EXPECT_EQ(firstWidth, "2") << "a line one pixel wide is listed two wide";
    EXPECT_EQ(threshold, "-1") << "three decimals, whose zeros the formatter drops";
    EXPECT_TRUE(answered);
    EXPECT_EQ(message, "Only the first 30 Y2 fields can be saved.");
    EXPECT_EQ(result, IDOK) << "the limit does not keep the sheet open";
    ASSERT_EQ(graph->m_vecY2Fields.size(), 30u);
    EXPECT_EQ(graph->m_vecY2Fields.front().m_strLineWidth, "2");
    EXPECT_EQ(graph->m_vecY2Fields.front().m_strColor, "255,0,0");
    EXPECT_EQ(graph->m_vecY2Fields.front().m_strWidget, "NONE");
    EXPECT_EQ(graph->m_vecY2Fields[1].m_strLineWidth, "3");
    EXPECT_DOUBLE_EQ(graph->m_dY2Threshold, -1.0);
    EXPECT_EQ(graph->m_strY2ThresholdColor, "0,128,255");
}

TEST_F(GraphDefSheetTest, ASecondaryRangeMayBeNegativeButNeedsAMaximum)
{
    CVantrelGraphWnd* window = OpenGraph(2, true, 1);
    ASSERT_TRUE(window);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    CString refusal;
    const INT_PTR result = RunSheet(*window, CGraphDefSheet::kSecondaryPage,
                                    [&](CGraphDefSheet& sheet)
                                    {
                                        CGraphDefPageY2Fields& page = sheet.m_pageY2;
                                        SetText(page, IDC_GRAPHDEF_Y2_MIN, "-5");
                                        Click(page, IDOK);
                                        refusal = page.m_strLastMessage;
                                        SetText(page, IDC_GRAPHDEF_Y2_MAX, " 7 ");
                                        Click(page, IDOK);
                                    });
    EXPECT_EQ(refusal, "Both a maximum and minimum value must be specified for the secondary Y-axis.");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(graph->m_strY2ScaleMin, "-5");
    EXPECT_EQ(graph->m_strY2ScaleMax, "7");
}

TEST_F(GraphDefSheetTest, OkAfterAChosenBarColourRedrawsTheGraphWithoutRunningItAgain)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    auto* view = dynamic_cast<GraphViewDouble*>(window->GetGraphView(0));
    ASSERT_TRUE(view);
    CVantrelGraphDefinition* graph = window->GetPaneDefinition(0)->m_pGraphDefinition;
    bool answered = false;
    RunSheet(*window, CGraphDefSheet::kPrimaryPage,
             [&](CGraphDefSheet& sheet)
             {
                 CGraphDefPageY1Fields& page = sheet.m_pageY1;
                 SetText(page, IDC_GRAPHDEF_Y1_TITLE, "Milliseconds");
                 AnswerColorDialog(QColor(0, 255, 0), answered);
                 Click(page, IDC_GRAPHDEF_Y1_COLOR);
                 Click(page, IDC_GRAPHDEF_UPDATE);
                 Click(page, IDOK);
             });
    EXPECT_TRUE(answered);
    ASSERT_EQ(graph->m_vecY1Fields.size(), 1u);
    EXPECT_EQ(graph->m_vecY1Fields.front().m_strColor, "0,255,0");
    EXPECT_EQ(graph->m_strY1Title, "Milliseconds");
    ASSERT_EQ(view->m_vecPositions.size(), 1u);
    EXPECT_EQ(view->m_vecPositions.front(), (std::vector<long>{1, 1, 1, 1, 0}));
    EXPECT_EQ(view->m_nRefreshes, 0);
}

TEST_F(GraphDefSheetTest, TheLookupOpensTheCatalogueRowOfAHostGraphOrTheDatabaseFileOfALocalOne)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CVantrelQueryDefinition* definition = window->GetPaneDefinition(0);
    definition->m_bIsUserDefined = 0;
    definition->m_strReportCategory = "CPU";
    definition->m_strReportSubType = "INT";
    definition->m_pGraphDefinition->m_lGraphID = 28;

    QTemporaryDir folder;
    const CString database = CString(folder.filePath("KelvCS.mdb"));
    QFile file(database.Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LookupAppFrame app;
    ASSERT_TRUE(app.LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
    CountingFrame viewer;
    ASSERT_TRUE(viewer.LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
    RegisterAppWnd(&app);
    app.m_pViewer = &viewer;
    CString title;
    CString sql;
    viewer.m_onReport = [&](CVantrelQueryDefinition* report)
    {
        title = report->m_strReportDesc;
        sql = report->m_strSQL;
        DisposeReportDefinition(report);
    };
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    RunSheet(*window, CGraphDefSheet::kGeneralPage,
             [&](CGraphDefSheet& sheet)
             {
                 CGraphDefPageGen& page = sheet.m_pageGen;
                 SetText(page, IDC_GRAPHDEF_LOCATION, "Vantrel-supplied SYS1 QUSRSYS/QAZKMGPH CS CPU INT 28");
                 Click(page, IDC_GRAPHDEF_LOOKUP);
                 ASSERT_TRUE(PumpUntil([&] { return !title.IsEmpty(); }, 5000)) << "the report reaches the viewer";
                 SetText(page, IDC_GRAPHDEF_LOCATION, "User-defined " + database + " QAZKMGPH CS CPU INT 28");
                 Click(page, IDC_GRAPHDEF_LOOKUP);
                 sheet.EndDialog(IDCANCEL);
             });
    SetDocumentOpener({});
    UnregisterAppWnd(&app);
    viewer.DestroyWindow();
    app.DestroyWindow();
    EXPECT_EQ(app.m_vecSystems, (std::vector<CString>{"SYS1"}));
    EXPECT_EQ(title, "Report definition lookup");
    EXPECT_GE(sql.Find("FROM QUSRSYS/QAZKMGPH WHERE"), 0) << sql.GetString();
    EXPECT_GE(sql.Find("SIDCOMP = 'CS'"), 0) << sql.GetString();
    EXPECT_GE(sql.Find("SQRYCATSUB = 'INT' AND  GRAPHID = 28"), 0) << sql.GetString();
    EXPECT_EQ(opened, (std::vector<CString>{database}));
}

TEST_F(GraphDefSheetTest, TheLookupButtonShowsForSuppliedDefinitionsAndForUserOnesOnlyInInternalMode)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    const CString internalBefore = g_strInternalMode;
    struct Case
    {
        int userDefined;
        const char* internalMode;
        bool shown;
    };
    for (const Case& c : {Case{0, "0", true}, Case{1, "0", false}, Case{1, "1", true}})
    {
        SCOPED_TRACE(testing::Message() << c.userDefined << " " << c.internalMode);
        window->GetPaneDefinition(0)->m_bIsUserDefined = c.userDefined;
        g_strInternalMode = c.internalMode;
        bool shown = !c.shown;
        RunSheet(*window, CGraphDefSheet::kGeneralPage,
                 [&](CGraphDefSheet& sheet)
                 {
                     shown = sheet.m_pageGen.GetDlgItem(IDC_GRAPHDEF_LOOKUP)->IsWindowVisible() != FALSE;
                     sheet.EndDialog(IDCANCEL);
                 });
        EXPECT_EQ(shown, c.shown);
    }
    g_strInternalMode = internalBefore;
}

TEST_F(GraphDefSheetTest, AReportWithoutASystemOpensTheFieldPagesReadOnlyAndOkStillSaves)
{
    CVantrelGraphWnd* window = OpenGraph(2, true, 2);
    ASSERT_TRUE(window);
    CVantrelQueryDefinition* definition = window->GetPaneDefinition(0);
    definition->m_strSystemName.Empty();
    definition->m_pGraphDefinition->m_dY2Threshold = 12.5;
    std::vector<int> enabled;
    const INT_PTR result = RunSheet(*window, CGraphDefSheet::kSecondaryPage,
                                    [&](CGraphDefSheet& sheet)
                                    {
                                        for (int id : {IDC_GRAPHDEF_ADD, IDC_GRAPHDEF_Y2_TITLE,
                                                       IDC_GRAPHDEF_Y2_LINE_COLOR, IDC_GRAPHDEF_Y2_MAX})
                                            enabled.push_back(sheet.m_pageY2.GetDlgItem(id)->IsWindowEnabled());
                                        Click(*sheet.GetActivePage(), IDOK);
                                    });
    EXPECT_EQ(enabled, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(definition->m_pGraphDefinition->m_vecY2Fields.size(), 2u) << "the save ran";
    EXPECT_DOUBLE_EQ(definition->m_pGraphDefinition->m_dY2Threshold, 12.5);
}

TEST(UserReportSQLFindTest, ASearchStartsAtTheSelectionsEndOrEndsBeforeItsStartWhateverTheCase)
{
    const CString text = "SELECT A FROM T1\r\nUNION select B FROM T2";
    const struct
    {
        const char* what;
        int start;
        int end;
        bool forward;
        int match;
    } cases[] = {
        {"select", 0, 0, true, 0},    // a match at the caret is found
        {"select", 0, 6, true, 24},   // the next one after the selected match, on the next line
        {"SELECT", 24, 30, true, -1}, // no third one
        {"from", 24, 30, false, 9},   // backwards: the last that begins before the selection
        {"select", 0, 6, false, -1},  // from the text's start nothing lies before
        {"T2", 40, 40, true, -1},
        {"", 0, 0, true, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFromSelection(text, c.what, c.start, c.end, c.forward), c.match)
            << c.what << " " << c.start << "-" << c.end << (c.forward ? " next" : " previous");
}

// The sixth page: with the folder's entry the statement is editable, found in by its find
// bar (clicks, Enter in the box) and stored into the entry at OK.
TEST_F(GraphDefSheetTest, TheSQLPageFindsInTheEntrysStatementAndOkStoresItsEdit)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CReportCatalogEntry entry;
    entry.m_strSQL = "SELECT A FROM T1\nUNION SELECT B FROM T2";
    std::vector<CString> found;
    CString blank;
    int missPosition = -1;
    const INT_PTR result = RunSheet(
        *window, CGraphDefSheet::kGeneralPage,
        [&](CGraphDefSheet& sheet)
        {
            CVantrelUserDefinedQryPageSQL& page = sheet.m_pageSQL;
            ClickTab(sheet, CGraphDefSheet::kSQLPage, page);
            if (::testing::Test::HasFatalFailure())
                return sheet.EndDialog(IDCANCEL);
            EXPECT_FALSE(Edit(page, IDC_USER_SQL_TEXT)->GetStyle() & ES_READONLY);
            Click(page, IDC_USER_SQL_FIND_NEXT);
            blank = page.m_strLastMessage;
            QWidget* box = Edit(page, IDC_USER_SQL_FIND)->GetWidget();
            box->setFocus();
            QTest::keyClicks(box, "  select ");
            QTest::keyClick(box, Qt::Key_Return);
            found.push_back(Selected(page));
            Click(page, IDC_USER_SQL_FIND_NEXT);
            found.push_back(Selected(page) + "@" + IntToString(page.m_nFindPos));
            Click(page, IDC_USER_SQL_FIND_PREVIOUS);
            found.push_back(Selected(page) + "@" + IntToString(page.m_nFindPos));
            Click(page, IDC_USER_SQL_FIND_PREVIOUS);
            int start = -1, end = -1;
            Edit(page, IDC_USER_SQL_TEXT)->GetSel(start, end);
            missPosition = start == 0 && end == 0 ? page.m_nFindPos : -1;
            EXPECT_TRUE(sheet.GetSafeHwnd() && sheet.IsWindowVisible()) << "Enter in the box did not end the sheet";
            QWidget* statement = Edit(page, IDC_USER_SQL_TEXT)->GetWidget();
            statement->setFocus();
            QTest::keyClick(statement, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(statement, " WHERE B > 1");
            Click(page, IDOK);
        },
        &entry);
    EXPECT_EQ(blank, "The find value cannot be blank.");
    EXPECT_EQ(found, (std::vector<CString>{"SELECT", "SELECT@30", "SELECT@6"}));
    EXPECT_EQ(missPosition, 0) << "a miss leaves the caret at the start";
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(entry.m_strSQL, "SELECT A FROM T1\r\nUNION SELECT B FROM T2 WHERE B > 1");
}

// Without an entry the page shows the report's parameterised statement read only; an entry
// shown and left as it was keeps its text, line breaks and all.
TEST_F(GraphDefSheetTest, TheSQLPageWithoutAnEntryIsReadOnlyAndAnUneditedOneStoresNothing)
{
    CVantrelGraphWnd* window = OpenGraph();
    ASSERT_TRUE(window);
    CVantrelQueryDefinition* definition = window->GetPaneDefinition(0);
    definition->m_strParameterizedSQL = "SELECT DTETIM, SYSPTU FROM <<LIBNAME>>/QAPMSYSTEM";
    CString shown;
    bool readOnly = false;
    RunSheet(*window, CGraphDefSheet::kGeneralPage,
             [&](CGraphDefSheet& sheet)
             {
                 ClickTab(sheet, CGraphDefSheet::kSQLPage, sheet.m_pageSQL);
                 if (::testing::Test::HasFatalFailure())
                     return sheet.EndDialog(IDCANCEL);
                 Edit(sheet.m_pageSQL, IDC_USER_SQL_TEXT)->GetWindowText(shown);
                 readOnly = (Edit(sheet.m_pageSQL, IDC_USER_SQL_TEXT)->GetStyle() & ES_READONLY) != 0;
                 Click(sheet.m_pageSQL, IDOK);
             });
    EXPECT_EQ(shown, definition->m_strParameterizedSQL);
    EXPECT_TRUE(readOnly);

    CReportCatalogEntry entry;
    entry.m_strSQL = "SELECT A\nFROM T1";
    const INT_PTR result = RunSheet(
        *window, CGraphDefSheet::kGeneralPage,
        [&](CGraphDefSheet& sheet)
        {
            ClickTab(sheet, CGraphDefSheet::kSQLPage, sheet.m_pageSQL);
            if (::testing::Test::HasFatalFailure())
                return sheet.EndDialog(IDCANCEL);
            Click(sheet.m_pageSQL, IDOK);
        },
        &entry);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(entry.m_strSQL, "SELECT A\nFROM T1");
}
