// The list view's commands on one row or column, on a report list of the simulated host:
// the search popup, the rows' property sheet, the column filters and the filter dialog.
#include "OwnerDataViewFixture.h"

#include "ColumnDialogIds.h"
#include "ReportCatalogLink.h"
#include "SheetIds.h"
#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelFont.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLineEdit>

#include <cstring>
#include "ReportDefinitionServices.h"
#include "VantrelEditColumnDlg.h"
#include "FilterDialogClicks.h"
#include "VantrelFilterDlg.h"
#include "VantrelPane.h"

namespace
{
// The texts of a menu's items, popups included, by command id.
std::map<UINT, std::string> MenuTexts(const CMenu& menu)
{
    std::map<UINT, std::string> texts;
    for (int position = 0; position < menu.GetMenuItemCount(); ++position)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        texts[menu.GetMenuItemID(position)] = text.ToStdString();
    }
    return texts;
}
} // namespace

TEST_F(OwnerDataViewTest, TheSearchPopupShortensLongCellsAndSearchesTheWholeText)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    const std::string longText(50, 'W');
    auto* manager = Start(("SELECT N, '" + longText + "' AS M FROM QGPL/BIG WHERE N < 5").c_str(), true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    Paint();
    const QRect cell = Table()->visualRect(Table()->model()->index(1, 1));
    const QPoint screen = Table()->viewport()->mapToGlobal(cell.center());
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(m_pView->GetListCtrl().GetSelectedCount(), 1u);

    struct SearchCase
    {
        const char* endpoint;
        bool web;
    };
    const std::string label = std::string(35, 'W') + "...";
    for (const SearchCase& test : {SearchCase{"", false}, SearchCase{"https://search.example/find?q=", true}})
    {
        CVantrelPreferences::SetString("WebSearchEndpoint", test.endpoint, FALSE);
        CMenu menu;
        menu.CreatePopupMenu();
        m_pView->AddSearchMenuItems(&menu, screen.x(), screen.y());
        ASSERT_EQ(menu.GetMenuItemCount(), 1) << test.endpoint;
        CString name;
        menu.GetMenuString(0, name, MF_BYPOSITION);
        EXPECT_EQ(name, "Search");
        const std::map<UINT, std::string> texts = MenuTexts(*menu.GetSubMenu(0));
        EXPECT_EQ(texts.at(ID_LIST_SEARCH_KB_CELL), "KB for '" + label + "'");
        EXPECT_EQ(texts.at(ID_LIST_SEARCH_KB_FIELD), "KB for 'M'");
        // The heading already names its field: the search leaves it out.
        EXPECT_EQ(texts.at(ID_LIST_SEARCH_KB_HEADING), "KB for 'Twice'");
        EXPECT_EQ(texts.count(ID_LIST_SEARCH_WEB_CELL), test.web ? 1u : 0u) << test.endpoint;
        EXPECT_EQ(texts.count(ID_LIST_SEARCH_WEB_HEADING), test.web ? 1u : 0u) << test.endpoint;
        if (test.web)
        {
            EXPECT_EQ(texts.at(ID_LIST_SEARCH_WEB_CELL), "Google for '" + label + "'");
        }
    }
    CVantrelPreferences::SetString("WebSearchEndpoint", "", FALSE);
    EXPECT_EQ(m_pView->m_strSearchCell.ToStdString(), longText);

    // Picked from the list's own context menu, the entry searches the whole cell; while the
    // program holds no knowledge base the entries are greyed and search nothing.
    for (const bool available : {false, true})
    {
        SCOPED_TRACE(available ? "with a knowledge base" : "without a knowledge base");
        CVantrelDlg::SetKnowledgeBaseAvailable(available);
        m_app->m_vecKnowledgeBaseSearches.clear();
        PopupItemStates states;
        ChooseFromNextPopup(ID_LIST_SEARCH_KB_CELL, &states);
        QCursor::setPos(screen);
        RightClickThroughWindow(Table()->viewport(), cell.center());
        ASSERT_EQ(states.enabled.count(ID_LIST_SEARCH_KB_CELL), 1u) << "the entry is offered";
        EXPECT_EQ(states.enabled[ID_LIST_SEARCH_KB_CELL], available);
        EXPECT_EQ(states.enabled[ID_LIST_SEARCH_KB_HEADING], available);
        ASSERT_EQ(m_app->m_vecKnowledgeBaseSearches.size(), available ? 1u : 0u);
        if (available)
        {
            EXPECT_EQ(m_app->m_vecKnowledgeBaseSearches[0].ToStdString(), longText);
        }
        EXPECT_FALSE(m_pView->IsBusy());
    }
    CVantrelDlg::SetKnowledgeBaseAvailable(false);
}

TEST_F(OwnerDataViewTest, CopyScreenFromTheRowMenuPutsTheWindowsPictureOnTheClipboard)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N FROM QGPL/BIG WHERE N < 5", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    Paint();
    const QRect row = Table()->visualRect(Table()->model()->index(1, 0));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, row.center());
    QGuiApplication::clipboard()->clear();
    PopupItemStates states;
    ChooseFromNextPopup(ID_COPY_SCREEN, &states);
    RightClickThroughWindow(Table()->viewport(), row.center());
    ASSERT_TRUE(states.enabled[ID_COPY_SCREEN]) << "the row menu offers Copy screen";
    EXPECT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->image().isNull(); }, 5000));
}

TEST_F(OwnerDataViewTest, RowPropertiesOpenTheDefinitionsSheetAsAViewOfTheFrame)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto owned = std::make_unique<SheetRecordingDefinition>(System(), "", "", "");
    SheetRecordingDefinition* definition = owned.get();
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 5", true, std::move(owned));
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    Paint();
    const QRect third = Table()->visualRect(Table()->model()->index(2, 0));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, third.center());

    ChooseFromNextPopup(ID_LIST_ROW_PROPERTIES);
    RightClickThroughWindow(Table()->viewport(), third.center());
    ASSERT_EQ(definition->m_vecPages, std::vector<int>{0});
    EXPECT_EQ(definition->m_vecRows, std::vector<int>{2});
    EXPECT_EQ(definition->m_pManager, manager);
    ASSERT_EQ(m_main.m_vecSheetHosts.size(), 1u) << "the sheet is a view of the list's frame";
    EXPECT_EQ(m_pView->m_hSheetFrame, m_main.GetSafeHwnd());
    ASSERT_EQ(m_pView->m_mapSheets.size(), 1u);
    CAppPropertySheet* sheet = m_pView->m_mapSheets.begin()->second;
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    // The title names the component, library and collection before the sheet's name.
    EXPECT_THAT(sheet->GetCaptionText().ToStdString(), ::testing::HasSubstr("Quick View Properties - "));

    // A double click on a row opens the first page again; with the no-properties flag nothing.
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(definition->m_vecPages, (std::vector<int>{0, 0}));
    m_pView->m_bNoProperties = TRUE;
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(definition->m_vecPages.size(), 2u);
    m_pView->m_bNoProperties = FALSE;

    // A closed sheet leaves the list's map.
    const size_t open = m_pView->m_mapSheets.size();
    sheet->DestroyWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pView->m_mapSheets.size(), open - 1);
}

TEST_F(OwnerDataViewTest, HeaderFilterCommandsDropTheColumnsFilterOrAllAndRunAgain)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    for (const char* field : {"\"N\"", "CHAR(HEX(M))", "\"M\""})
    {
        CFilterCriteria filter;
        filter.m_strFieldName = field;
        filter.m_strValue = "1";
        m_pDefinition->GetFilters().push_back(filter);
    }
    QHeaderView* header = Table()->horizontalHeader();
    const QPoint second(header->sectionViewportPosition(1) + 5, header->height() / 2);
    const auto fields = [this]
    {
        std::vector<std::string> names;
        for (const CFilterCriteria& filter : m_pDefinition->GetFilters())
            names.push_back(filter.m_strFieldName.ToStdString());
        return names;
    };

    // The first filter of M, here in its hexadecimal form, goes; the rows are fetched again.
    ChooseFromNextPopup(ID_LIST_CLEAR_COLUMN_FILTER);
    RightClickThroughWindow(header->viewport(), second);
    EXPECT_EQ(fields(), (std::vector<std::string>{"\"N\"", "\"M\""}));
    ASSERT_TRUE(WaitForRuns(2));
    ChooseFromNextPopup(ID_LIST_CLEAR_COLUMN_FILTER);
    RightClickThroughWindow(header->viewport(), second);
    EXPECT_EQ(fields(), std::vector<std::string>{"\"N\""}) << "the quoted name is the field too";
    ASSERT_TRUE(WaitForRuns(3));

    ChooseFromNextPopup(ID_LIST_CLEAR_ALL_FILTERS);
    RightClickThroughWindow(header->viewport(), second);
    EXPECT_EQ(m_pDefinition->GetFilterCount(), 0);
    ASSERT_TRUE(WaitForRuns(4));
    // Without filters nothing runs.
    ChooseFromNextPopup(ID_LIST_CLEAR_ALL_FILTERS);
    RightClickThroughWindow(header->viewport(), second);
    QCoreApplication::processEvents();
    EXPECT_EQ(Finished(), 4u);
    EXPECT_EQ(manager->GetRecordCount(), 50);
}

namespace
{
// The report definitions' own statement wraps while a test runs.
struct ReportWrapsInstalled
{
    ReportWrapsInstalled() { SetReportDefinitionLink(std::make_shared<CReportDefinitionServices>()); }
    ~ReportWrapsInstalled() { SetReportDefinitionLink(nullptr); }
};

// The statement of the last run that filtered its rows.
std::string LastFilteredStatement(HostSimFixture& host)
{
    std::string last;
    std::istringstream lines(host.Control("statements"));
    for (std::string line; std::getline(lines, line);)
        if (line.find("GUI_FILTER") != std::string::npos)
            last = line;
    return last;
}
} // namespace

TEST_F(OwnerDataViewTest, TheFilterDialogBuildsTwoFiltersInParenthesesAndApplyShowsOnlyTheirRows)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    ReportWrapsInstalled wraps;
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    QHeaderView* header = Table()->horizontalHeader();
    ChooseFromNextPopup(ID_LIST_COLUMN_FILTER);
    RightClickThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    CVantrelFilterDlg* dialog = m_pView->GetFilterDialog();
    ASSERT_NE(dialog, nullptr) << "33409 opened the filter dialog";
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->m_bInitDone != FALSE; }, 10000));
    CString field;
    dialog->GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    EXPECT_EQ(field, "N - Number") << "on the right-clicked column's field";
    EXPECT_EQ(dialog->m_wndOperator.GetCount(), 11) << "a numeric field's operators";

    // N < 5 OR N = 40, the two in parentheses.
    ClickControl(*dialog, IDC_FILTER_OR);
    ChooseOperator(*dialog, CFilterCriteria::OpLess);
    TypeValue(*dialog, "5");
    ClickControl(*dialog, IDC_FILTER_ADD);
    // In the simple layout the field's row is selected and Add would update it.
    CString add;
    dialog->GetDlgItemText(static_cast<int>(IDC_FILTER_ADD), add);
    EXPECT_EQ(add, "Update &Filter");
    ClickControl(*dialog, IDC_FILTER_ADVANCED);
    ASSERT_EQ(dialog->m_iAdvanced, 1);
    ClickControl(*dialog, IDC_FILTER_AND);
    ChooseOperator(*dialog, CFilterCriteria::OpEqual);
    TypeValue(*dialog, "40");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(m_pDefinition->GetFilterCount(), 2);
    // A second Add of the same filter is dropped.
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(m_pDefinition->GetFilterCount(), 2);

    auto* filters = dynamic_cast<ListCtrlView*>(dialog->m_wndList.GetWidget());
    ASSERT_NE(filters, nullptr);
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, {},
                      filters->visualRect(filters->model()->index(0, 1)).center());
    QTest::mouseClick(filters->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      filters->visualRect(filters->model()->index(1, 1)).center());
    ASSERT_EQ(dialog->m_wndList.GetSelectedCount(), 2u);
    ClickControl(*dialog, IDC_FILTER_PARENTHESES);
    EXPECT_EQ(m_pDefinition->GetFilter(0).m_strOpenParens, "(");
    EXPECT_EQ(m_pDefinition->GetFilter(1).m_strCloseParens, ")");

    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ClickControl(*dialog, IDC_FILTER_APPLY);
    ASSERT_TRUE(WaitForRuns(2)) << manager->GetMessageLog().ToStdString();
    EXPECT_THAT(LastFilteredStatement(*s_host), ::testing::HasSubstr("GUI_FILTER"));
    EXPECT_EQ(manager->GetRecordCount(), 6) << LastFilteredStatement(*s_host);
    m_pView->m_mapCells.clear();
    Paint();
    std::vector<std::string> shown;
    for (int row = 0; row < 6; ++row)
        shown.push_back(m_pView->Cell(row, 0));
    EXPECT_THAT(shown, ::testing::UnorderedElementsAre("0", "1", "2", "3", "4", "40"));
    ClickControl(*dialog, IDC_FILTER_ADVANCED);
}

TEST_F(OwnerDataViewTest, AValuePickedFromACellWithAnApostropheStaysOneLiteral)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    ReportWrapsInstalled wraps;
    auto definition = Definition("");
    CFieldDefCriteria number("N", "Number");
    number.m_bNumeric = 1;
    definition->AddFieldDef(number);
    definition->AddFieldDef(CFieldDefCriteria("M", "Shift"));
    auto* manager = Start("SELECT N, CASE WHEN N = 3 THEN 'NIGHT''S' ELSE 'DAY' END AS M FROM QGPL/BIG WHERE N < 10",
                          false, std::move(definition));
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    Paint();
    QHeaderView* header = Table()->horizontalHeader();
    ChooseFromNextPopup(ID_LIST_COLUMN_FILTER);
    RightClickThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    CVantrelFilterDlg* dialog = m_pView->GetFilterDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->m_bInitDone != FALSE; }, 10000));
    EXPECT_EQ(dialog->m_wndOperator.GetCount(), 17) << "a character field's operators";

    // A click on the cell picks its value into the dialog.
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                      Table()->visualRect(Table()->model()->index(3, 1)).center());
    EXPECT_EQ(dialog->m_strValue, "'NIGHT''S'");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(m_pDefinition->GetFilterCount(), 1);
    ClickControl(*dialog, IDC_FILTER_APPLY);
    ASSERT_TRUE(WaitForRuns(2)) << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(manager->GetRecordCount(), 1) << LastFilteredStatement(*s_host);
    m_pView->m_mapCells.clear();
    Paint();
    EXPECT_EQ(m_pView->Cell(0, 0), "3");
}

namespace
{
// The user's overrides as the column descriptions keep them, in memory; without a map
// the user-defined database is missing.
struct OverridesInMemory
{
    explicit OverridesInMemory(bool available)
    {
        SetColumnOverrideLink({[this, available](const CString& column, const CString&, CGraphField& record)
                               {
                                   if (!available)
                                       return false;
                                   auto found = m_map.find(column);
                                   record = found != m_map.end() ? found->second : CGraphField();
                                   if (record.m_strName.IsEmpty())
                                       record.m_strName = column;
                                   return true;
                               },
                               [this](const CGraphField& record)
                               {
                                   m_map[record.m_strName] = record;
                                   ++m_nSaves;
                                   return TRUE;
                               }});
    }
    ~OverridesInMemory() { SetColumnOverrideLink({}); }
    std::map<CString, CGraphField> m_map;
    int m_nSaves = 0;
};
} // namespace

TEST_F(OwnerDataViewTest, ColumnOptionsSaveTheCaptionAndTheHeadingFollowsIt)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 5", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    QHeaderView* header = Table()->horizontalHeader();
    const QPoint second(header->sectionViewportPosition(1) + 5, header->height() / 2);
    const CString heading = m_pView->GetListCtrl().GetColumnHeading(1);
    ASSERT_THAT(heading.ToStdString(), ::testing::StartsWith("Twice"));

    for (const bool available : {false, true})
    {
        OverridesInMemory overrides(available);
        ChooseFromNextPopup(ID_LIST_EDIT_COLUMN);
        RightClickThroughWindow(header->viewport(), second);
        CVantrelEditColumnDlg* dialog = m_pView->GetColumnDialog();
        ASSERT_NE(dialog, nullptr) << "33523 opened the column options";
        ASSERT_TRUE(PumpUntil([dialog] { return dialog->m_bInitDone != FALSE; }, 10000));
        EXPECT_EQ(dialog->m_strName, "M");
        EXPECT_EQ(dialog->m_strDescription, "Twice");
        EXPECT_EQ(dialog->m_iColumn, 1);

        QWidget* description = dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_DESCRIPTION))->GetWidget();
        description->setFocus();
        QTest::keySequence(description, QKeySequence::SelectAll);
        if (available)
        {
            // A blank description is refused and nothing is saved.
            QTest::keyClick(description, Qt::Key_Delete);
            QTest::keyClicks(description, "   ");
            QTest::mouseClick(dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_APPLY))->GetWidget(), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(overrides.m_nSaves, 0);
            EXPECT_EQ(dialog->m_strLastError, CVantrelEditColumnDlg::kBlankDescription);
            QTest::keySequence(description, QKeySequence::SelectAll);
        }
        QTest::keyClicks(description, "Doubled N");
        QTest::mouseClick(dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_APPLY))->GetWidget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (!available)
        {
            EXPECT_EQ(overrides.m_nSaves, 0);
            EXPECT_EQ(dialog->m_strLastError, CVantrelEditColumnDlg::kNoUserDatabase);
            EXPECT_EQ(m_pView->GetListCtrl().GetColumnHeading(1), heading);
            continue;
        }
        ASSERT_EQ(overrides.m_nSaves, 1);
        const CGraphField& saved = overrides.m_map.at("M");
        EXPECT_EQ(saved.m_strDesc, "Doubled N");
        EXPECT_EQ(saved.m_strLineWidth, "2");
        EXPECT_EQ(saved.m_strWidget, "NONE");
        EXPECT_EQ(saved.m_strWidgetColor, "0,0,255");
        EXPECT_EQ(saved.m_strColor, "0, 1, 0") << "a new override without colour";
        EXPECT_THAT(m_pView->GetListCtrl().GetColumnHeading(1).ToStdString(), ::testing::StartsWith("Doubled N"))
            << "37561 renamed the heading";
        EXPECT_EQ(m_pDefinition->GetColumnDesc("M"), "Doubled N");
    }
}

TEST_F(OwnerDataViewTest, CopyBookmarkOfABookmarkLessViewSaysSoAndTheKnowledgeBaseSaveIsGreyed)
{
    auto* manager = Start("SELECT N FROM QGPL/BIG WHERE N < 5");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    m_pChild->SendMessage(WM_COMMAND, ID_COPY_BOOKMARK, 0);
    const bool said = std::any_of(m_main.m_vecMessages.begin(), m_main.m_vecMessages.end(),
                                  [](const auto& shown) { return shown.first == "No bookmark available for this interface"; });
    EXPECT_TRUE(said);

    CCmdUI save;
    save.m_nID = ID_SAVE_TO_KB;
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_SAVE_TO_KB, CN_UPDATE_COMMAND_UI, &save, nullptr));
    EXPECT_FALSE(save.m_bEnabled) << "no knowledge base in the program";
}

TEST_F(OwnerDataViewTest, TheFontCommandGivesTheListTheChosenFontAndCancelKeepsIt)
{
    auto* manager = Start("SELECT N FROM QGPL/BIG WHERE N < 5");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    bool confirm = false;
    int asked = 0;
    CVantrelFont::SetFontDialog(
        [&](CWnd*, BOOL, LOGFONT& font, int& tenths, COLORREF&) -> BOOL
        {
            ++asked;
            if (!confirm)
                return FALSE;
            std::strcpy(font.lfFaceName, "DejaVu Sans Mono");
            tenths = 125;
            return TRUE;
        });
    const auto face = [this]
    {
        LOGFONT font{};
        CFont* shown = m_pView->GetListCtrl().GetFont();
        return shown && shown->GetLogFont(&font) ? CString(font.lfFaceName) : CString();
    };
    const CString before = face();
    m_pChild->SendMessage(WM_COMMAND, ID_LIST_CHOOSE_FONT, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(face(), before) << "cancelled";
    confirm = true;
    m_pChild->SendMessage(WM_COMMAND, ID_LIST_CHOOSE_FONT_ALT, 0);
    CVantrelFont::SetFontDialog({});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(face(), "DejaVu Sans Mono");
}

TEST_F(OwnerDataViewTest, TheColourChoosersOfTheColumnOptionsTakeTheSystemDialogsColour)
{
    ASSERT_NO_FATAL_FAILURE(LoadProgramResources());
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 5", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    OverridesInMemory overrides(true);
    QHeaderView* header = Table()->horizontalHeader();
    ChooseFromNextPopup(ID_LIST_EDIT_COLUMN);
    RightClickThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    CVantrelEditColumnDlg* dialog = m_pView->GetColumnDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->m_bInitDone != FALSE; }, 10000));

    // Types the colour into the colour dialog's HTML field and presses Enter (its OK), once
    // the dialog is up: a loaded machine can take long to open it.
    const auto answer = [](const char* html, bool accept)
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout,
                         [poll, html, accept]
                         {
                             auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                             if (!chooser || !chooser->isVisible())
                                 return;
                             poll->stop();
                             poll->deleteLater();
                             for (QLineEdit* edit : chooser->findChildren<QLineEdit*>())
                                 if (edit->text().startsWith('#'))
                                 {
                                     edit->setFocus();
                                     QTest::keySequence(edit, QKeySequence::SelectAll);
                                     QTest::keyClicks(edit, html);
                                 }
                             if (!accept)
                             {
                                 chooser->reject();
                                 return;
                             }
                             auto* buttons = chooser->findChild<QDialogButtonBox*>();
                             QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
                             ASSERT_NE(ok, nullptr);
                             QTest::mouseClick(ok, Qt::LeftButton);
                         });
        poll->start();
    };
    answer("#102030", true);
    QTest::mouseClick(dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_COLOR))->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(dialog->m_strColor, "16,32,48");
    answer("#ff0000", false);
    QTest::mouseClick(dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_WIDGET_COLOR))->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(dialog->m_strWidgetColor, "0,0,255") << "cancelled";
    answer("#00ff80", true);
    QTest::mouseClick(dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_WIDGET_COLOR))->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(dialog->m_strWidgetColor, "0,255,128");

    QTest::mouseClick(dialog->GetDlgItem(static_cast<int>(IDC_EDITCOL_APPLY))->GetWidget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(overrides.m_nSaves, 1);
    EXPECT_EQ(overrides.m_map.at("M").m_strColor, "16,32,48");
    EXPECT_EQ(overrides.m_map.at("M").m_strWidgetColor, "0,255,128");
}

TEST_F(OwnerDataViewTest, WithTheFocusInTheFramesFirstPaneItsOwnEditTakesCopyPasteAndSelectAll)
{
    auto* manager = Start("SELECT N FROM QGPL/BIG WHERE N < 5", true);
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    CVantrelPane pane;
    ASSERT_TRUE(pane.Create("Find", &m_main, CRect(0, 0, 400, 60), TRUE, 4711, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    pane.EnableDocking(CBRS_ALIGN_TOP);
    m_main.DockPane(&pane);
    CEdit edit;
    const CRect box(5, 5, 200, 25);
    ASSERT_TRUE(edit.Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, box, &pane, 1298));
    pane.AddChildWindow(&edit, box, 0);
    m_main.RecalcLayout();
    QCoreApplication::processEvents();
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                      Table()->visualRect(Table()->model()->index(2, 0)).center());
    ASSERT_EQ(m_pView->GetListCtrl().GetSelectedCount(), 1u);

    // The commands reach the active view as the frame routes its menu and toolbar commands;
    // the pane's edit has the focus, so they work on its text and leave the list's rows alone.
    QWidget* text = edit.GetWidget();
    QTest::mouseClick(text, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == text; }));
    QTest::keyClicks(text, "PANE");
    QApplication::clipboard()->setText("-TEXT");
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    CString typed;
    edit.GetWindowText(typed);
    EXPECT_EQ(typed, "PANE-TEXT");
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    EXPECT_EQ(m_pView->GetListCtrl().GetSelectedCount(), 1u) << "the list keeps its selection";
    QApplication::clipboard()->clear();
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "PANE-TEXT");

    // Back on the list, the same commands are the list's.
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                      Table()->visualRect(Table()->model()->index(2, 0)).center());
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == Table(); }));
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    EXPECT_EQ(m_pView->GetListCtrl().GetSelectedCount(), 5u);
    m_main.RemovePaneFromDockManager(&pane);
}
