// The change-parameters and parameter browse dialogs: which markers are listed, the value
// checks, the labels from PARMPROMPTER and the browse over a demo collection's rows,
// offscreen on the program's templates with real clicks and keys.
#include "AppHostSuite.h"

#include "ChangeParameterRules.h"
#include "ListCtrlView.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SingleValueQuery.h"
#include "UiIds.h"
#include "VantrelCStatic.h"
#include "VantrelChangeParametersBrowseDlg.h"
#include "VantrelChangeParametersDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>


#include <gtest/gtest.h>

namespace
{
TEST(ChangeParameterRulesTest, EachMarkerIsListedOnceInOrderAndSystemMarkersNever)
{
    EXPECT_TRUE(ListChangeableParameters("SELECT * FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> WHERE <<IN_JBNAME>> "
                                         "AND <<NSTACK1>> <<UNIONSELECTION_2>>",
                                         false)
                    .empty());
    const std::vector<CString> listed =
        ListChangeableParameters("SELECT <<B>> FROM T -- <<COMMENTED>>\nWHERE <<A>> = <<B>> AND <<LIBNAME>> = <<C>>",
                                 false);
    EXPECT_EQ(listed, (std::vector<CString>{"<<B>>", "<<A>>", "<<C>>"}));

    CString eleven;
    for (int i = 1; i <= 11; ++i)
        eleven += CString::Formatted("<<P%d>> ", i);
    const std::vector<CString> ten = ListChangeableParameters(eleven, false);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.back(), "<<P10>>");
    // The generic-job pair of a rankings report comes after the ten.
    const std::vector<CString> ranked = ListChangeableParameters(eleven, true);
    ASSERT_EQ(ranked.size(), 12u);
    EXPECT_EQ(ranked[10], "<<GENJOBSTART>>");
    EXPECT_EQ(ranked[11], "<<GENJOBLEN>>");
    EXPECT_EQ(ListChangeableParameters("<<GENJOBLEN>>", true).size(), 1u);
}

TEST(ChangeParameterRulesTest, ValuesPassOrFailTheirMarkersCheck)
{
    const CString blank = " parameter cannot be blank.";
    const CString bucket = " parameter must be between 01-32 and entered with a leading zero.";
    const CString generic = " parameter must be between 1-10.";
    const CString timestamp =
        " parameter must be 26 characters in ISO format (example: 2016-04-27-11.35.17.779000).";
    const CString order = " parameter must be ASC or DESC or blank";
    const struct
    {
        const char* marker;
        const char* value;
        CString message;
    } cases[] = {
        {"<<BUCKETNUM>>", "07", ""},
        {"<<BUCKETNUM>>", "32", ""},
        {"<<BUCKETNUM>>", "7", bucket},
        {"<<BUCKETNUM>>", "33", bucket},
        {"<<BUCKETNUM>>", "00", bucket},
        {"<<BUCKETNUM>>", "", blank},
        {"<<GENJOBLEN>>", "1", ""},
        {"<<GENJOBSTART>>", "10", ""},
        {"<<GENJOBLEN>>", "5x", ""},
        {"<<GENJOBLEN>>", "0", generic},
        {"<<GENJOBSTART>>", "11", generic},
        {"<<USERMINDTETIM>>", "2016-04-27-11.35.17.779000", ""},
        {"<<USERMAXDTETIM>>", "2016.04-27-11.35.17.779000", timestamp},
        {"<<USERMAXDTETIM>>", "2016-04-27-11.35.17.7790000", timestamp},
        {"<<USERMINDTETIM>>", "2016-04-27-11.35.17.77900", timestamp},
        {"<<MULTICOL>>", "   ", ""},
        {"<<STACKEDNAME>>", "", ""},
        {"<<GENJOBNAME>>", "   ", blank},
        {"<<GRAPHHISTASC>>", "", ""},
        {"<<GRAPHHISTASC>>", "DESC", ""},
        {"<<GRAPHHISTASC>>", "asc", order},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckParameterValue(c.marker, c.value), c.message) << c.marker << " '" << c.value << "'";
}

TEST(ChangeParameterRulesTest, ChosenValuesJoinAsLiteralsOrBareNumbers)
{
    EXPECT_EQ(JoinBrowseSelection({"A", "B"}, false), "'A', 'B'");
    EXPECT_EQ(JoinBrowseSelection({"A", "B"}, true), "A, B");
    EXPECT_EQ(JoinBrowseSelection({"A"}, false), "'A'");
    // A value's own apostrophe cannot end the literal.
    EXPECT_EQ(JoinBrowseSelection({"O'NEIL"}, false), "'O''NEIL'");
    EXPECT_EQ(BrowseComponentType("SELECT * FROM QTEMP/QAPYVKSTS_X", 5), 1);
    EXPECT_EQ(BrowseComponentType("SELECT * FROM QTEMP/QAPMJOBMI_X", 1), 5);
    EXPECT_EQ(BrowseComponentType("SELECT 1 FROM SYSIBM/SYSDUMMY1", 3), 3);
}

class ChangeParametersDlgTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        InstallReportDefinitions();
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        AppHostSuite::TearDown();
    }

    std::unique_ptr<CVantrelQueryDefinition> Definition(const CString& sql)
    {
        auto d = std::make_unique<CVantrelQueryDefinition>(kSystem, "", "", "");
        d->SetParameterizedSQL(sql);
        d->SetSQL(sql);
        return d;
    }
    static CString Text(CWnd& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
        return text;
    }
    static bool Shown(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
    static void Type(CWnd& dialog, UINT id, const char* text)
    {
        QWidget* edit = dialog.GetDlgItem(static_cast<int>(id))->GetWidget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static CString Message(CVantrelDlg& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }
    // A click on the row of the list's table, with the modifiers.
    static void ClickRow(CListCtrl& list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        auto* table = dynamic_cast<ListCtrlView*>(list.GetWidget());
        ASSERT_TRUE(table);
        const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, at);
    }
    CString RunningCollection()
    {
        CString member;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                       "SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO", 1, "CURCOL", member));
        return member.Trim();
    }
    // Runs the dialog; one that shows after all is recorded and cancelled.
    static INT_PTR RunUnshown(CVantrelChangeParametersDlg& dialog, bool& shown)
    {
        return RunModalWithStep<CVantrelChangeParametersDlg>(dialog, [&](auto&) { shown = true; });
    }
    static CString GenericJobPrompter()
    {
        LookupRows prompts;
        EXPECT_TRUE(CReportCatalog::RunCatalogQuery(
            "LOCAL_VANTREL_UI", "SELECT SQLSTMT FROM PARMPROMPTER WHERE PARM = '<<GENJOBNAME>>'", 1, prompts));
        return prompts.rows.empty() ? CString() : prompts.Value(0, "SQLSTMT");
    }
};

TEST_F(ChangeParametersDlgTest, ATemplateOfSystemMarkersOnlyEndsTheDialogBeforeItShows)
{
    auto d = Definition("SELECT * FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> WHERE <<IN_JBNAME>>");
    CVantrelChangeParametersDlg dialog(d.get(), d->m_iComponentType, m_window.get(), false);
    bool shown = false;
    EXPECT_EQ(RunUnshown(dialog, shown), IDCANCEL);
    EXPECT_TRUE(dialog.m_bClosedAtInit);
    EXPECT_FALSE(shown);
}

TEST_F(ChangeParametersDlgTest, RowsAreLabelledFromTheTableAndShowTheirMarkerWhenTheBoxIsTicked)
{
    auto d = Definition("SELECT * FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> WHERE BUCKET = <<BUCKETNUM>> AND "
                        "X = '<<OTHER>>' AND Y = <<BUCKETNUM>>");
    CVantrelChangeParametersDlg dialog(d.get(), d->m_iComponentType, m_window.get(), false);
    RunModalWithStep<CVantrelChangeParametersDlg>(
        dialog,
        [&](CVantrelChangeParametersDlg& dlg)
        {
            EXPECT_EQ(Text(dlg, 3679), "Wait bucket number");
            EXPECT_EQ(Text(dlg, 2724), "<<OTHER>>");
            EXPECT_TRUE(Shown(dlg, 7023)) << "the bucket row has a browse statement";
            EXPECT_FALSE(Shown(dlg, 7024));
            EXPECT_TRUE(Shown(dlg, 4232));
            EXPECT_FALSE(Shown(dlg, 4233)) << "rows beyond the two markers are hidden";
            EXPECT_FALSE(Shown(dlg, 2726));
            ClickDialogControl(dlg, CVantrelChangeParametersDlg::kShowNamesID);
            EXPECT_EQ(Text(dlg, 3679), "Wait bucket number (<<BUCKETNUM>>)");
            EXPECT_EQ(Text(dlg, 2724), "<<OTHER>>");
            ClickDialogControl(dlg, CVantrelChangeParametersDlg::kShowNamesID);
            EXPECT_EQ(Text(dlg, 3679), "Wait bucket number");
        });
}

TEST_F(ChangeParametersDlgTest, OKRefusesTheFirstBadValueAndAppliesValuesThatPass)
{
    auto d = Definition("SELECT * FROM QTEMP/QAPYVKSTS_<<LIBNAME>>_<<MBRNAME>> WHERE BUCKET = <<BUCKETNUM>> AND "
                        "X = '<<OTHER>>'");
    CVantrelChangeParametersDlg dialog(d.get(), d->m_iComponentType, m_window.get(), false);
    CString refused;
    const INT_PTR result = RunModalWithStep<CVantrelChangeParametersDlg>(
        dialog,
        [&](CVantrelChangeParametersDlg& dlg)
        {
            Type(dlg, 2732, "7");
            Type(dlg, 4232, "it's");
            ClickDialogControl(dlg, IDOK);
            refused = Message(dlg);
            EXPECT_TRUE(dlg.IsWindowVisible());
            EXPECT_EQ(Text(dlg, 4232), "it's") << "typed values stay";
            Type(dlg, 2732, "07");
            ClickDialogControl(dlg, IDOK);
        });
    EXPECT_EQ(refused, "The <<BUCKETNUM>> parameter must be between 01-32 and entered with a leading zero.");
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(d->GetParameterValue("<<BUCKETNUM>>"), "07");
    EXPECT_GE(d->m_strSQL.Find("BUCKET = 07"), 0) << d->m_strSQL.ToStdString();
    EXPECT_GE(d->m_strSQL.Find("X = 'it''s'"), 0) << d->m_strSQL.ToStdString();
    EXPECT_LT(d->m_strSQL.Find("<<OTHER>>"), 0);
}

TEST_F(ChangeParametersDlgTest, PromptingForMissingValuesShowsOnlyWhenOneIsEmptyAndMarksItsRow)
{
    const CString sql = "SELECT * FROM T WHERE A = '<<FIRST>>' AND B = '<<SECOND>>'";
    auto d = Definition(sql);
    d->SetParameter("<<FIRST>>", "x", 1);
    d->SetSQL(sql);
    COLORREF first = 0;
    COLORREF second = 0;
    CVantrelChangeParametersDlg missing(d.get(), d->m_iComponentType, m_window.get(), true);
    EXPECT_EQ(RunModalWithStep<CVantrelChangeParametersDlg>(missing,
                                                              [&](CVantrelChangeParametersDlg& dlg)
                                                              {
                                                                  first = dlg.m_rows[0].labelCtrl.GetBkColor();
                                                                  second = dlg.m_rows[1].labelCtrl.GetBkColor();
                                                              }),
              IDCANCEL);
    EXPECT_FALSE(missing.m_bClosedAtInit);
    EXPECT_NE(first, RGB(0, 0, 128));
    EXPECT_EQ(second, RGB(0, 0, 128));

    d->SetParameter("<<SECOND>>", "y", 1);
    CVantrelChangeParametersDlg complete(d.get(), d->m_iComponentType, m_window.get(), true);
    bool shown = false;
    EXPECT_EQ(RunUnshown(complete, shown), IDCANCEL);
    EXPECT_TRUE(complete.m_bClosedAtInit);
    EXPECT_FALSE(shown);
}

TEST_F(ChangeParametersDlgTest, BrowsingTheGenericJobPrompterGivesTheChosenJobsQuoted)
{
    const CString member = RunningCollection();
    const CString sql = GenericJobPrompter();
    ASSERT_FALSE(sql.IsEmpty());
    CVantrelChangeParametersBrowseDlg browse(m_window.get(), kSystem, "QPFRDATA", member, sql, "Jobs", false, false);
    CString expected;
    CString nothing;
    const INT_PTR result = RunModalWithStep<CVantrelChangeParametersBrowseDlg>(
        browse,
        [&](CVantrelChangeParametersBrowseDlg& dlg)
        {
            ASSERT_TRUE(PumpUntil([&] { return !dlg.m_lstBrowse.IsListBusy() && dlg.m_lstBrowse.GetItemCount() >= 2; },
                                  30000)) << Message(dlg).ToStdString();
            ClickDialogControl(dlg, IDOK);
            nothing = Message(dlg);
            ClickRow(dlg.m_lstBrowse, 0);
            ClickRow(dlg.m_lstBrowse, 1, Qt::ControlModifier);
            expected = "'" + GetListCellText(&dlg.m_lstBrowse, 0, 0) + "', '" +
                       GetListCellText(&dlg.m_lstBrowse, 1, 0) + "'";
            ClickDialogControl(dlg, IDOK);
        });
    EXPECT_EQ(nothing, "Nothing selected.");
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(browse.GetSelection(), expected);
    EXPECT_EQ(expected.Find("''"), -1) << "two chosen rows: " << expected.ToStdString();

    // With one row allowed, a second click with Ctrl replaces the first.
    CVantrelChangeParametersBrowseDlg single(m_window.get(), kSystem, "QPFRDATA", member, sql, "Jobs", false, true);
    UINT selected = 0;
    RunModalWithStep<CVantrelChangeParametersBrowseDlg>(
        single,
        [&](CVantrelChangeParametersBrowseDlg& dlg)
        {
            ASSERT_TRUE(PumpUntil([&] { return !dlg.m_lstBrowse.IsListBusy() && dlg.m_lstBrowse.GetItemCount() >= 2; },
                                  30000));
            ClickRow(dlg.m_lstBrowse, 0);
            ClickRow(dlg.m_lstBrowse, 1, Qt::ControlModifier);
            selected = dlg.m_lstBrowse.GetSelectedCount();
        });
    EXPECT_EQ(selected, 1u);
}
} // namespace
