// The create-table and job-summary dialogs on the demo host, driven by clicks: the names
// they hand back are ones the host takes, the browsed library is remembered, and the
// job summary's range and options come back in the host's forms.
#include "AppHostSuite.h"

#include "CButton.h"
#include "HostApiWrappers.h"
#include "LibraryBrowseLink.h"
#include "UiIds.h"
#include "VantrelCreateTableDlg.h"
#include "VantrelJobSummaryTimeDlg.h"
#include "VantrelPreferences.h"
#include "ViewerDialogSteps.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

namespace
{
class TableAndJobSummaryDialogsTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
    void TearDown() override
    {
        SetLibraryBrowser(nullptr);
        AppHostSuite::TearDown();
    }
    static bool Checked(CVantrelDlg& dialog, int id)
    {
        return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED;
    }
};

constexpr int kTable = 2663;
constexpr int kLibrary = 4178;
constexpr int kBrowse = 1300;
constexpr int kShow = 7196;
constexpr const char* kLibraryKey = "CVantrelCreateTableDlg_m_strLibraryName";
constexpr const char* kShowKey = "CVantrelCreateTableDlg_m_iShowCRTSQL";
} // namespace

TEST_F(TableAndJobSummaryDialogsTest, CreateTableProposesANameAndKeepsTheBrowsedLibrary)
{
    CVantrelPreferences::SetString(kLibraryKey, "", TRUE);
    CString filter;
    SetLibraryBrowser(
        [&](CWnd*, const CString& system, const CString& given, CString& library)
        {
            EXPECT_EQ(system, kSystem);
            filter = given;
            library = "qgpl";
            return IDOK;
        });
    {
        CVantrelCreateTableDlg dialog(m_window.get(), kSystem, "", "", "");
        EXPECT_EQ(RunModalWithStep<CVantrelCreateTableDlg>(dialog,
                                                           [&](CVantrelCreateTableDlg& shown)
                                                           {
                                                               const CString name = ControlText(shown, kTable);
                                                               EXPECT_EQ(name.Left(1), "T");
                                                               EXPECT_LE(name.GetLength(), 10);
                                                               EXPECT_TRUE(Checked(shown, kShow));
                                                               ClickDialogControl(shown, kBrowse);
                                                               EXPECT_EQ(ControlText(shown, kLibrary), "QGPL");
                                                               ClickDialogControl(shown, kShow);
                                                           }),
                  IDCANCEL);
    }
    EXPECT_EQ(filter, "*") << "an empty library browses everything";
    EXPECT_EQ(CVantrelPreferences::GetString(kLibraryKey, ""), "QGPL") << "browsed, then cancelled";
    EXPECT_EQ(CVantrelPreferences::GetInt(kShowKey, 1), 1) << "only OK stores the flag";

    // Offered again; a library only typed and cancelled is not stored.
    {
        CVantrelCreateTableDlg dialog(m_window.get(), kSystem, "", "MYTABLE", "");
        RunModalWithStep<CVantrelCreateTableDlg>(dialog,
                                                 [&](CVantrelCreateTableDlg& shown)
                                                 {
                                                     EXPECT_EQ(ControlText(shown, kLibrary), "QGPL");
                                                     EXPECT_EQ(ControlText(shown, kTable), "MYTABLE");
                                                     TypeInto(shown, kLibrary, "TYPEDONLY");
                                                 });
    }
    EXPECT_EQ(CVantrelPreferences::GetString(kLibraryKey, ""), "QGPL");
}

TEST_F(TableAndJobSummaryDialogsTest, CreateTableOkTakesOnlyNamesTheHostAccepts)
{
    CVantrelCreateTableDlg dialog(m_window.get(), kSystem, "", "", "QGPL");
    const INT_PTR result = RunModalWithStep<CVantrelCreateTableDlg>(
        dialog,
        [&](CVantrelCreateTableDlg& shown)
        {
            const struct
            {
                const char *table, *library, *message;
            } refused[] = {
                {"T1; DROP", "QGPL", "The table name T1; DROP is not valid."},
                {"1TABLE", "QGPL", "The table name 1TABLE is not valid."},
                {"TABLE12345X", "QGPL", "The table name TABLE12345X is not valid."},
                {"T1", "QGPL/X", "The library name QGPL/X is not valid."},
                {"T1", "", "The library name  is not valid."},
            };
            for (const auto& c : refused)
            {
                TypeInto(shown, kTable, c.table);
                TypeInto(shown, kLibrary, c.library);
                ClickDialogControl(shown, IDOK);
                EXPECT_TRUE(shown.IsWindowVisible()) << c.table << " " << c.library;
                EXPECT_EQ(DialogMessage(shown), c.message);
            }
            TypeInto(shown, kTable, " results ");
            TypeInto(shown, kLibrary, "qgpl");
            ClickDialogControl(shown, kShow);
            ClickDialogControl(shown, IDOK);
            EXPECT_FALSE(shown.IsWindowVisible()) << DialogMessage(shown).ToStdString();
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strTable, "RESULTS");
    EXPECT_EQ(dialog.m_strLibrary, "QGPL");
    EXPECT_FALSE(dialog.m_bShowStatement);
    EXPECT_EQ(CVantrelPreferences::GetInt(kShowKey, 1), 0);
}

TEST_F(TableAndJobSummaryDialogsTest, JobSummaryHandsBackTheRangeAndOptionsInTheHostsForms)
{
    CVantrelJobSummaryTimeDlg dialog(kSystem, "qpfrdata", m_window.get(),
                                     CVantrelJobSummaryTimeDlg::kSystemCollections);
    dialog.SetTimeRange("2026-01-05-10.00.00.000000", "");
    // The dialog asks the host while it initialises: the step waits for the range it sets last.
    const INT_PTR result = RunModalWithStep<CVantrelJobSummaryTimeDlg>(
        dialog,
        [&](CVantrelJobSummaryTimeDlg& shown)
        {
            CString title;
            shown.GetWindowText(title);
            EXPECT_EQ(title.Right(CString(kSystem).GetLength() + 3), CString(" - ") + kSystem);
            EXPECT_EQ(shown.m_strCollectionFile, "QAPMCONF");
            EXPECT_GT(shown.m_cbLibraries.FindStringExact(-1, "CSHIST"), -1) << "libraries with collections";
            EXPECT_EQ(shown.m_cbTargetLibraries.FindStringExact(-1, "VKDATA1"), -1) << "only system collections";
            EXPECT_EQ(ControlText(shown, 1235), "QPFRDATA") << "the collections' library, any case";
            EXPECT_EQ(shown.GetOptionsText(), "1111006");
            // The description is shown whole.
            CString description;
            shown.GetDlgItem(1770)->GetWindowText(description);
            const QWidget* label = shown.GetDlgItem(1770)->GetWidget();
            QString shownText = description.Q();
            shownText.replace("\r\n", "\n");
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, shownText);
            EXPECT_LE(needed.height(), label->height()) << description.ToStdString();
            // The precision follows its check box.
            EXPECT_FALSE(shown.GetDlgItem(7357)->IsWindowEnabled());
            ClickDialogControl(shown, 7109);
            EXPECT_TRUE(shown.GetDlgItem(7357)->IsWindowEnabled());
            ClickDialogControl(shown, 1331);
            TypeInto(shown, 7357, "10");
            TypeInto(shown, 4028, "Month end");
            for (const char* library : {"LIBRARY1234", "1LIB"})
            {
                shown.m_cbTargetLibraries.SetCurSel(-1);
                TypeInto(shown, 1235, library);
                ClickDialogControl(shown, IDOK);
                EXPECT_TRUE(shown.IsWindowVisible());
                EXPECT_EQ(DialogMessage(shown), CString("The library name ") + library + " is not valid.");
            }
            shown.m_cbTargetLibraries.SetCurSel(-1);
            TypeInto(shown, 1235, " qgpl ");
            ClickDialogControl(shown, IDOK);
            EXPECT_FALSE(shown.IsWindowVisible()) << DialogMessage(shown).ToStdString();
        },
        [](CVantrelJobSummaryTimeDlg& shown) { return shown.m_timeTo != 0; });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(LibraryExists(Session(), "LIBRARY123")) << "a refused name makes nothing";
    EXPECT_EQ(dialog.m_strFromTimestamp, "2026-01-05-10.00.00.000000");
    EXPECT_EQ(dialog.m_strToTimestamp, "2026-01-06-10.00.00.999999") << "one day later, to its last microsecond";
    EXPECT_EQ(dialog.GetTargetLibrary(), "QGPL");
    EXPECT_EQ(dialog.m_strUserText, "Month end");
    EXPECT_EQ(dialog.GetOptionsText(), "1011110");
}

// The job totals routine's parameters: the release's first two digits, the library, the
// range, a blank, the options and the free text, which loses its apostrophes.
TEST(JobSummaryTimeParameters, ReleaseTwoDigitsAndTextWithoutApostrophes)
{
    EXPECT_EQ(CVantrelJobSummaryTimeDlg::AnalysisParameters("750", "TOTALS", "2026-01-01-00.00.00.000000",
                                                            "2026-01-02-00.00.00.999999", "1111006", "Peak's week"),
              "'75', 'TOTALS', '2026-01-01-00.00.00.000000', '2026-01-02-00.00.00.999999',  ' ', '1111006', "
              "'Peaks week'");
    EXPECT_EQ(CVantrelJobSummaryTimeDlg::AnalysisParameters("74", "T", "a", "b", "o", "").Left(8), "'74', 'T");
}
