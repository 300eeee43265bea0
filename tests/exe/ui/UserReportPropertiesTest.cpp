// The properties sheet of a user-defined report run modal with real keys and clicks: the
// Details page's release window, a page never shown storing nothing, the SQL page of a
// report without a catalogue entry, and the look-up of the report's catalogue row.
#include "CEdit.h"
#include "DocumentOpener.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionLookup.h"
#include "SheetTestSupport.h"
#include "VantrelQueryDefinition.h"
#include "VantrelUserDefinedQryPropertiesSheet.h"
#include "ViewerDialogSteps.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace
{
struct UserReportPropertiesTest : SheetFixture
{
    void SetUp() override
    {
        SheetFixture::SetUp();
        Fill(m_definition);
        m_entry.m_strSQL = "SELECT * FROM <<LIBNAME>>/QAPMCONF";
    }
    static void Fill(CVantrelQueryDefinition& definition)
    {
        definition.m_strReportDesc = "Config rows";
        definition.m_iComponentType = 5;
        definition.m_strReportCategory = "O'DTL";
        definition.m_strReportSubType = "USR";
        definition.m_strReportID = "7";
        definition.m_ReportRecord.m_strMinVRM = "710";
        definition.m_ReportRecord.m_strMaxVRM = "0";
        definition.m_strParameterizedSQL = "SELECT * FROM QPFRDATA/QAPMCONF";
    }
    static void Click(CWnd& page, int id)
    {
        CWnd* button = page.GetDlgItem(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    CVantrelQueryDefinition m_definition{"SYS1", "", "", ""};
    CReportCatalogEntry m_entry;
};
} // namespace

TEST_F(UserReportPropertiesTest, TheDetailsPageKeepsTheSheetOpenUntilItsReleaseWindowPasses)
{
    const struct
    {
        const char* minimum;
        const char* maximum;
        const char* refusal; // "" when OK ends the sheet
        int control;
    } cases[] = {
        {"", "0", "The minimum VRM value must be between 540 and 9999", IDC_USER_REPORT_MIN_VRM},
        {"539", "0", "The minimum VRM value must be between 540 and 9999", IDC_USER_REPORT_MIN_VRM},
        {"7a0", "0", "The minimum VRM value must be between 540 and 9999", IDC_USER_REPORT_MIN_VRM},
        {"10000", "0", "The minimum VRM value must be between 540 and 9999", IDC_USER_REPORT_MIN_VRM},
        {"540", "", "The maximum VRM value must be between 0 and 9999", IDC_USER_REPORT_MAX_VRM},
        {"540", "10000", "The maximum VRM value must be between 0 and 9999", IDC_USER_REPORT_MAX_VRM},
        {"750", "00", "The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value",
         IDC_USER_REPORT_MAX_VRM},
        {"750", "740", "The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value",
         IDC_USER_REPORT_MAX_VRM},
        {"540", "540", "", 0},
        {"9999", "0", "", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.minimum) + " / " + c.maximum);
        CVantrelQueryDefinition definition("SYS1", "", "", "");
        Fill(definition);
        CVantrelUserDefinedQryPropertiesSheet sheet(&m_sheetFrame, &m_entry, &definition);
        CString refusal;
        int focus = 0;
        bool open = false;
        const INT_PTR result = RunModal(
            sheet, [&] { return sheet.m_pageDetails.m_bInitDone != FALSE; },
            [&]
            {
                CVantrelUserDefinedQryPageDetails& page = sheet.m_pageDetails;
                EXPECT_EQ(ControlText(page, IDC_USER_REPORT_DESCRIPTION), "Config rows");
                RetypeInto(page, IDC_USER_REPORT_DESCRIPTION, "Renamed rows");
                RetypeInto(page, IDC_USER_REPORT_MIN_VRM, c.minimum);
                RetypeInto(page, IDC_USER_REPORT_MAX_VRM, c.maximum);
                Click(page, IDOK);
                if (!sheet.GetSafeHwnd() || !sheet.IsWindowVisible())
                    return;
                open = true;
                refusal = page.m_strLastMessage;
                if (CWnd* focused = CWnd::GetFocus())
                    focus = focused->GetDlgCtrlID();
                sheet.EndDialog(IDCANCEL);
            });
        if (*c.refusal)
        {
            EXPECT_TRUE(open);
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(refusal, c.refusal);
            EXPECT_EQ(focus, c.control);
            EXPECT_EQ(definition.m_strReportDesc, "Config rows") << "a refused page stores nothing";
            EXPECT_EQ(definition.m_ReportRecord.m_strMinVRM, "710");
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(definition.m_strReportDesc, "Renamed rows");
            EXPECT_EQ(definition.m_ReportRecord.m_strMinVRM, c.minimum);
            EXPECT_EQ(definition.m_ReportRecord.m_strMaxVRM, c.maximum);
        }
    }
}

TEST_F(UserReportPropertiesTest, ADetailsPageNeverShownStoresNothingAndWithoutAnEntryTheStatementIsReadOnly)
{
    // Stored releases the check would refuse.
    m_definition.m_ReportRecord.m_strMinVRM = "539";
    CVantrelUserDefinedQryPropertiesSheet sheet(&m_sheetFrame, nullptr, &m_definition);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    sheet.SetActivePageIndex(1);
    bool readOnly = false;
    CString shown;
    CString title;
    const INT_PTR result = RunModal(
        sheet, [&] { return sheet.m_pageSQL.m_bInitDone != FALSE; },
        [&]
        {
            CVantrelUserDefinedQryPageSQL& page = sheet.m_pageSQL;
            title = sheet.GetCaptionText();
            shown = ControlText(page, IDC_USER_SQL_TEXT);
            auto* edit = dynamic_cast<CEdit*>(page.GetDlgItem(IDC_USER_SQL_TEXT));
            readOnly = edit && (edit->GetStyle() & ES_READONLY);
            Click(page, IDOK);
        });
    EXPECT_EQ(result, IDOK) << "no release check on a page never shown";
    EXPECT_EQ(title, "User-defined Report Properties - SYS1");
    EXPECT_EQ(shown, "SELECT * FROM QPFRDATA/QAPMCONF");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(m_definition.m_ReportRecord.m_strMinVRM, "539");
    EXPECT_EQ(m_definition.m_strReportDesc, "Config rows");
}

TEST_F(UserReportPropertiesTest, TheLookupOpensALocalFileWithBlanksWholeAndWithoutAViewerSaysSo)
{
    QTemporaryDir folder;
    const QString dir = folder.filePath("user reports");
    ASSERT_TRUE(QDir().mkpath(dir));
    const CString database = CString(dir + "/VantrelUserDefined.mdb");
    QFile file(database.Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return DWORD(0);
        });
    CVantrelUserDefinedQryPropertiesSheet sheet(&m_sheetFrame, &m_entry, &m_definition);
    CString noViewer;
    RunModal(
        sheet, [&] { return sheet.m_pageDetails.m_bInitDone != FALSE; },
        [&]
        {
            CVantrelUserDefinedQryPageDetails& page = sheet.m_pageDetails;
            RetypeInto(page, IDC_USER_REPORT_LOCATION, ("User-defined " + database + " QAZKMSQL table CS DTL").Q());
            Click(page, IDC_USER_REPORT_LOOKUP);
            // Nothing to read: no separator, no second word, no library.
            for (const char* unread : {"SYS1", "SYS1 QGPL", "SYS1 QAZKMSQL table"})
            {
                RetypeInto(page, IDC_USER_REPORT_LOCATION, unread);
                Click(page, IDC_USER_REPORT_LOOKUP);
            }
            page.m_strLastMessage.Empty();
            RetypeInto(page, IDC_USER_REPORT_LOCATION, "User-defined SYS1 USRLIB/QAZKMSQL table CS");
            Click(page, IDC_USER_REPORT_LOOKUP);
            noViewer = page.m_strLastMessage;
            sheet.EndDialog(IDCANCEL);
        });
    SetDocumentOpener({});
    EXPECT_EQ(opened, (std::vector<CString>{database}));
    EXPECT_EQ(noViewer, "Unable to create report because a Data Viewer window could not be created");
}

TEST(ReportDefinitionLookupSQLTest, TheRowIsFoundByGraphIdOrReportIdWithItsTextsAsLiterals)
{
    EXPECT_EQ(ReportDefinitionLookupSQL("USRLIB", "QAZKMSQL", "CS", "O'DTL", "U'", -1, false, "7"),
              "SELECT * FROM USRLIB/QAZKMSQL WHERE  SIDCOMP = 'CS' AND  SQRYCAT = 'O''DTL' AND  SQRYCATSUB = 'U''' "
              "AND  SREFNO = 7");
    EXPECT_EQ(ReportDefinitionLookupSQL("USRLIB", "QAZKMGPH", "CS", "CPU", "INT", 28, true, "7"),
              "SELECT * FROM USRLIB/QAZKMGPH WHERE  SIDCOMP = 'CS' AND  SQRYCAT = 'CPU' AND  SQRYCATSUB = 'INT' "
              "AND  GRAPHID = 28");
    EXPECT_EQ(ReportDefinitionLookupSQL("L", "F", "CS", "C", "S", -1, false, "1 OR 1=1"),
              "SELECT * FROM L/F WHERE  SIDCOMP = 'CS' AND  SQRYCAT = 'C' AND  SQRYCATSUB = 'S' AND  SREFNO = "
              "'1 OR 1=1'");
}
