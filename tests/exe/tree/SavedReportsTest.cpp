// The saved-reports folders over a reports directory of real files: the root lists the
// report files in name order with their headings' columns and the filter, and a report
// lists its numbered sections, those with a screenshot as image rows.
#include "CoreTestSupport.h"
#include "FolderChildren.h"
#include "FolderSavedReports.h"
#include "SavedReportParser.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class SavedReportsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        CVantrelPreferences::SetString("RGReportDir", m_dir.path().toStdString().c_str(), TRUE);
        CVantrelPreferences::SetString("CFolderReports_Filter", "", TRUE);
        Write("VantrelReport_B_CPU_use.html",
              "<html><H3>Summary (VK) SIMHOST, VKDATA1 (Q001000000 Q002000000)<BR>\n"
              "<B>1 Overview</B><img src=\"shot1.jpg\"><BR>text\n"
              "<B>2 Tables</B><TABLE></TABLE>\n"
              "<B>nonumber</B>\n<B>0 Zero section</B><img src=\"zero.jpg\"><BR>\n"
              "<B>12 Disk use</B><img src=\"shot12.jpg\"><BR>\n<B>3 Unclosed");
        Write("VantrelReport_A.html", "<html><H3>Job waits (QX) OTHERSYS, QXDISK (QXC1)<BR><B>1 Only</B>");
        Write("vantrelreport_lower.html", "<H3>Lower (GV) LOWSYS, L (C)<BR>");
        Write("VantrelReport_C.html", "<html>no heading here <B>5 Bold only</B>");
        Write("shot1.jpg", "jpeg");
    }
    void TearDown() override
    {
        CVantrelPreferences::SetString("CFolderReports_Filter", "", TRUE);
        CoreTest::TearDown();
    }
    void Write(const char* name, const char* text)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(SavedReportsTest, TheRootListsReportFilesInNameOrderWithTheirHeadingsAndSkipsALowerCasePrefix)
{
    CFolderReports root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    EXPECT_EQ(Column(root, 0), (std::vector<CString>{"VantrelReport_A.html", "VantrelReport_B_CPU_use.html",
                                                     "VantrelReport_C.html"}));
    auto* report = dynamic_cast<CFolderReportsSubRoot*>(Child(root, 1));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->m_record.m_strTitle, "Summary ");
    EXPECT_EQ(report->m_record.m_strComponentCode, "VK");
    EXPECT_EQ(report->m_record.m_strSystem, " SIMHOST");
    EXPECT_EQ(report->m_record.m_strLibrary, "VKDATA1");
    EXPECT_EQ(report->m_record.m_strCollections, "Q001000000 Q002000000");
    EXPECT_EQ(Column(root, 2), (std::vector<CString>{"QX", "VK", ""})) << "no <H3>: empty columns";
}

TEST_F(SavedReportsTest, AReportListsItsNumberedSectionsWithScreenshotsAsImageRows)
{
    CFolderReports root(nullptr, CString());
    ASSERT_TRUE(root.BuildList());
    CFolder& report = *Child(root, 1);
    ASSERT_TRUE(report.BuildList());
    // Bold texts without a blank or numbered 0 are skipped; a <B> without </B> ends the scan.
    EXPECT_EQ(Column(report, 0), (std::vector<CString>{"1", "2", "12"}));
    EXPECT_EQ(Column(report, 1), (std::vector<CString>{"Overview", "Tables", "Disk use"}));
    auto* first = dynamic_cast<CFolderReportsImage*>(Child(report, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetValue(2), "shot1.jpg");
    EXPECT_EQ(first->GetValue(3).GetLength(), 19) << "its file's time as YYYY-MM-DD-HH.MM.SS";
    EXPECT_EQ(dynamic_cast<CFolderReportsImage*>(Child(report, 1)), nullptr) << "no image: a plain data row";
    EXPECT_EQ(Child(report, 1)->GetFolderType(), 472);
    auto* missing = dynamic_cast<CFolderReportsImage*>(Child(report, 2));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetValue(2), "shot12.jpg");
    EXPECT_EQ(missing->GetValue(3), "") << "the screenshot file is missing";
}

TEST_F(SavedReportsTest, TheFilterKeepsReportsNamingItOrOfItsComponentAndFindsBlanksAsUnderscores)
{
    struct Case
    {
        const char* filter;
        std::vector<CString> kept;
    } const cases[] = {
        {"VK", {"VantrelReport_B_CPU_use.html: VK"}},
        {"othersys", {"VantrelReport_A.html: OTHERSYS"}},
        {"CPU use", {"VantrelReport_B_CPU_use.html: CPU USE"}},
        {"NOWHERE", {}},
    };
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetString("CFolderReports_Filter", c.filter, TRUE);
        CFolderReports root(nullptr, CString());
        ASSERT_TRUE(root.BuildList());
        EXPECT_EQ(Column(root, 0), c.kept) << c.filter;
    }
}

TEST(SavedReportParser, AHeadingWithoutParenthesesNeedsAComponentNameAndAMissingBrParsesNothing)
{
    SavedReportRecord none;
    SavedReportParser::ParseHeading("<H3>Summary (VK) SYS, LIB (C)", none);
    EXPECT_TRUE(none.m_strTitle.IsEmpty());
    SavedReportRecord plain;
    SavedReportParser::ParseHeading("<H3>Just a title<BR>", plain);
    EXPECT_TRUE(plain.m_strComponentCode.IsEmpty());
    SavedReportRecord noBlank;
    SavedReportParser::ParseHeading("<H3>T (CS) SYS, LIBONLY<BR>", noBlank);
    EXPECT_EQ(noBlank.m_strSystem, " SYS");
    EXPECT_TRUE(noBlank.m_strLibrary.IsEmpty());
}
