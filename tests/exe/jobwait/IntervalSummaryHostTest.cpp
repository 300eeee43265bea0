// The interval summary sheet of a job-wait collection on the demo host: its general figures
// against the collection's own rows, the typed and stepped intervals, the statement forms,
// the page set, the bookmark and the waits page's statement and limit.
#include "ReportWindowHostSuite.h"

#include "JobWait.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SWIntervalSumReportPropSheet.h"
#include "SingleValueQuery.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class IntervalSummaryHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallJobWait();
    }
    CString First(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }
    CString Collection()
    {
        return First("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1' AND COLTYPE = 'VK' ORDER BY "
                     "COLNAME",
                     "COLNAME");
    }
    // A definition of VKDATA1's collection as an interval report's row leaves it.
    std::unique_ptr<CVorskDataDefinition> Report(const CString& interval)
    {
        auto definition = std::make_unique<CVorskDataDefinition>(m_window.get());
        definition->m_strSystemName = kSystem;
        definition->m_strLibraryName = definition->m_strCollectionLib = "VKDATA1";
        const CString member = Collection();
        definition->m_strMemberName = definition->m_strCollectionName = member;
        definition->SetReportOSVRM(CSystemCache::GetOSVRMForSystem(kSystem, m_window.get()));
        definition->m_strReportCategory = "SUM";
        definition->m_strSelectedInterval = interval;
        return definition;
    }
    std::unique_ptr<CSWIntervalSumReportPropSheet> Sheet(CVorskDataDefinition& definition)
    {
        std::unique_ptr<CPropertySheet> made(
            definition.CreateReportPropSheet(m_window.get(), nullptr, 0, CString(), nullptr, CString(), nullptr));
        auto* sheet = dynamic_cast<CSWIntervalSumReportPropSheet*>(made.get());
        if (sheet)
            made.release();
        return std::unique_ptr<CSWIntervalSumReportPropSheet>(sheet);
    }
    static QStringList Titles(CSWIntervalSumReportPropSheet& sheet)
    {
        QStringList titles;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CAppPropertyPage*>(sheet.GetPage(i)))
                titles << page->m_strTitle.Q();
        return titles;
    }
};

TEST_F(IntervalSummaryHostTest, TheGeneralFiguresOfEachIntervalAreTheCollectionsOwn)
{
    std::unique_ptr<CVorskDataDefinition> definition = Report("-1");
    std::unique_ptr<CSWIntervalSumReportPropSheet> sheet = Sheet(*definition);
    ASSERT_NE(sheet, nullptr);
    // "-1" opens the first interval.
    EXPECT_EQ(sheet->m_strInterval, CString("1"));
    EXPECT_EQ(sheet->m_strFirstInterval, CString("1"));
    const CString last = First("SELECT MAX(INTERVAL) AS N FROM VKDATA1/QAPYVKINTI", "N");
    ASSERT_EQ(sheet->GetDataManager()->GetRecordCount(), TextToInt(last));
    for (const char* interval : {"1", "2", "5"})
    {
        SCOPED_TRACE(interval);
        CString error;
        ASSERT_TRUE(sheet->SetGeneralInfo(interval, sheet->m_strDSASP, error)) << error.ToStdString();
        const CString sys = CString(" FROM VKDATA1/QAPYVKSYS WHERE INTERVAL = ") + interval;
        const CString tde = CString(" FROM VKDATA1/QAPYVKTDE WHERE INTERVAL = ") + interval;
        EXPECT_EQ(sheet->m_strInterval, interval);
        EXPECT_EQ(sheet->m_strTOTACT, First("SELECT ASELTDECNT" + sys, "ASELTDECNT"));
        EXPECT_EQ(sheet->m_strTOTIDL, First("SELECT SYSTDECNT - ASELTDECNT AS N" + sys, "N"));
        EXPECT_EQ(sheet->m_strWAITJOBS,
                  First("SELECT COUNT(*) AS N" + tde + " AND WOSEGTYP <> '0000' AND WOOBJTYP <> '0000'", "N"));
        EXPECT_EQ(sheet->m_strINTTOTCPU,
                  FormatDurationText(TextToInt64(First("SELECT JSTOTAL * 1000 AS N" + sys, "N")), false, 3));
        EXPECT_EQ(sheet->m_strAVGINTDUR,
                  FormatDurationText(TextToInt64(First("SELECT BIGINT(AVG(TDEUSECS)) AS N" + tde, "N")), false, 3));
        EXPECT_EQ(sheet->m_strPCTSYSCPU.Right(1), "%");
        EXPECT_EQ(sheet->m_strISTARTTOD.Left(16),
                  First(CString("SELECT CHAR(ISTARTTOD) AS S FROM VKDATA1/QAPYVKINTI WHERE INTERVAL = ") + interval, "S")
                      .Left(16));
    }
    // Typed intervals: thousands separators go; beyond the rows and no number say the range.
    const CString range = "Interval must be between 1 and " + last;
    const struct
    {
        const char* typed;
        bool shown;
        const char* message;
    } typedCases[] = {{"1,234", false, nullptr}, {"3", true, ""}, {"0", false, nullptr},
                      {"abc", false, nullptr},   {"99999", false, nullptr}};
    for (const auto& c : typedCases)
    {
        SCOPED_TRACE(c.typed);
        CString error;
        EXPECT_EQ(sheet->SetGeneralInfo(c.typed, sheet->m_strDSASP, error), c.shown) << error.ToStdString();
        EXPECT_EQ(error, c.message ? CString(c.message) : range);
    }
    EXPECT_TRUE(sheet->m_strTOTACT.IsEmpty()) << "a failed load clears the figures";
    CString error;
    ASSERT_TRUE(sheet->SetGeneralInfo("1", sheet->m_strDSASP, error));
    EXPECT_EQ(sheet->m_strTOTACT, First("SELECT ASELTDECNT FROM VKDATA1/QAPYVKSYS WHERE INTERVAL = 1", "ASELTDECNT"));
}

TEST_F(IntervalSummaryHostTest, TheStatementFormsAndThePageSetFollowTheReleaseSummaryAndReportMode)
{
    std::unique_ptr<CVorskDataDefinition> definition = Report("2");
    std::unique_ptr<CSWIntervalSumReportPropSheet> sheet = Sheet(*definition);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Titles(*sheet).join('|').toStdString(), "Waits|Objects waited on|Holders|SQL statistics|Other statistics");
    // The base form's pieces; the summarised forms by release and the analyses present.
    const struct
    {
        const char* vrm;
        bool summarized;
        const char* versions;
        const char* starts;
        const char* holds;
        const char* lacks;
    } forms[] = {
        {"740", false, ", 47", "select INTI.INTERVAL AS INTERVAL, \n",
         "FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> GAP GROUP BY GAP.INTERVAL) TDE \n", "QAZKMVKGAP"},
        {"740", true, ", 47", "SELECT * FROM <<LIBNAME>>/QAZKMVKINTSUM_<<MBRNAME>> ORDER BY 1", "", "\n"},
        {"740", true, ", 12", "select INTI.INTERVAL AS INTERVAL, \n",
         ", AVG(DOUBLE(CURTMPSTG))/1073741824 AS SYAJOBTMPGB \n", "QAZKMVKINTSUM"},
        {"710", true, ", 47", "select INTI.INTERVAL AS INTERVAL, \n", "FROM QTEMP/QAPYVKTDE_", "QAZKMVKINTSUM"},
    };
    for (const auto& f : forms)
    {
        SCOPED_TRACE(CString(f.vrm) + f.versions + (f.summarized ? " summarized" : ""));
        sheet->m_strReportVRM = f.vrm;
        sheet->m_pDefinition->m_bSummarized = f.summarized;
        sheet->m_pDefinition->m_strCategoryVersionSQL = f.versions;
        CString error;
        const CString statement = sheet->BuildStatement(error);
        EXPECT_EQ(statement.Find(f.starts), 0) << statement.ToStdString();
        EXPECT_GE(statement.Find(f.holds), 0) << statement.ToStdString();
        EXPECT_LT(statement.Find(f.lacks), 0) << statement.ToStdString();
        EXPECT_GE(statement.Find("ORDER BY 1"), 0);
    }
    // The whole job-wait forms, each piece on its own line: the base and the summarised one at 740.
    const CString head =
        "select INTI.INTERVAL AS INTERVAL, \n"
        "MAX(WAITJOBS) AS WAITJOBS, MAX(HELDJOBS) AS HELDJOBS, MAX(ASELTDECNT) AS TOTACT, MAX( SYSTDECNT) - "
        "MAX(ASELTDECNT)  AS TOTIDL, AVG(AVGINTDUR) AS AVGINTDUR, MAX(JSTOTAL) * 1000 AS INTTOTCPU, \n"
        "CASE WHEN MAX(JSCFGAV) > 0 THEN DEC(MAX(JSTOTAL)/DOUBLE(MAX(JSCFGAV)) * 100.00, 15, 2) ELSE 0 END AS "
        "PCTSYSCPU,  MAX(ISTARTTOD) AS ISTARTTOD \n";
    const CString join = "FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> INTI LEFT OUTER JOIN "
                         "QTEMP/QAPYVKSYS_<<LIBNAME>>_<<MBRNAME>> CPU ON CPU.INTERVAL = INTI.INTERVAL \n"
                         "LEFT OUTER JOIN (\n"
                         "SELECT GAP.INTERVAL, SUM(case when WOSEGTYP <> '0000' AND WOOBJTYP <> '0000' THEN 1 ELSE 0 "
                         "END) AS WAITJOBS, SUM(CASE WHEN GAP.HTASKCNT > 0 AND CURRSTATE = 'WAIT' THEN 1 ElSE 0 END) "
                         "AS HELDJOBS, AVG(GAP.TDEUSECS) AS AVGINTDUR \n";
    const CString tail = "ON INTI.INTERVAL = TDE.INTERVAL \nGROUP BY INTI.INTERVAL ORDER BY 1 \n";
    const struct
    {
        bool summarized;
        CString expected;
    } golden[] = {
        {false, head + join + "FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> GAP GROUP BY GAP.INTERVAL) TDE \n" + tail},
        {true, head + ", AVG(DOUBLE(CURTMPSTG))/1073741824 AS SYAJOBTMPGB \n" + join +
                   ", SUM(DOUBLE(CURTMPSTG)) AS CURTMPSTG \n"
                   "FROM <<LIBNAME>>/QAZKMVKGAP_<<MBRNAME>> GAP LEFT OUTER JOIN QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> "
                   "TDE ON GAP.TDEINT = TDE.INTERVAL  AND GAP.TASKCOUNT = TDE.TASKCOUNT \n"
                   "LEFT OUTER JOIN QTEMP/QAPYVKPRC_<<LIBNAME>>_<<MBRNAME>> PRC ON TDE.INTERVAL = PRC.INTERVAL  AND "
                   "TDE.TASKCOUNT = PRC.TASKCOUNT GROUP BY GAP.INTERVAL) TDE \n" +
                   tail},
    };
    for (const auto& g : golden)
    {
        sheet->m_strReportVRM = "740";
        sheet->m_pDefinition->m_bSummarized = g.summarized;
        sheet->m_pDefinition->m_strCategoryVersionSQL = ", 12";
        CString error;
        EXPECT_EQ(sheet->BuildStatement(error), g.expected) << (g.summarized ? "summarised" : "base");
    }
    sheet->m_pDefinition->m_bSummarized = false;
    // The summary's totals pages, and the report mode's statistics, by collection.
    const struct
    {
        bool summarized;
        int reportMode;
        const char* pages;
    } sets[] = {
        {false, 1, "Waits|Objects waited on|Holders|SQL statistics"},
        {true, 2,
         "Waits|Wait bucket totals|Objects waited on|Holders|SQL statistics|Bad current waits|Situations|Physical disk "
         "I/Os|Logical DB|IFS|Other statistics"},
        {true, 1,
         "Waits|Wait bucket totals|Objects waited on|Holders|SQL statistics|Bad current waits|Situations|Physical disk "
         "I/Os|Logical DB"},
    };
    for (const auto& set : sets)
    {
        SCOPED_TRACE(set.pages);
        definition->m_bSummarized = set.summarized;
        CVantrelPreferences::SetInt("ReportMode", set.reportMode, TRUE);
        std::unique_ptr<CSWIntervalSumReportPropSheet> other = Sheet(*definition);
        CVantrelPreferences::SetInt("ReportMode", 2, TRUE);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(Titles(*other).join('|').toStdString(), set.pages);
    }
    definition->m_bSummarized = false;
}

TEST_F(IntervalSummaryHostTest, TheWaitsStatementTakesTheBucketOrderAndFlagAndTheLimitMustBeAWholeNumber)
{
    std::unique_ptr<CVorskDataDefinition> definition = Report("3");
    std::unique_ptr<CSWIntervalSumReportPropSheet> sheet = Sheet(*definition);
    ASSERT_NE(sheet, nullptr);
    CSWIntervalSumReportPageBuckets& page = sheet->m_pageBuckets;
    page.m_strCatalogSQL = "<<INTERVAL>>|<<BUCKETNUM>>|<<CURWAITFLAG>>|<<ORDERBY>>";
    page.m_strInterval = "3";
    const struct
    {
        int bucket;
        int currentOnly;
        const char* expected;
    } cases[] = {{5, 0, "3|05|0|TIME05 DESC"}, {5, 1, "3|05|1|CURRWTDUR DESC"}, {14, 0, "3|14|0|TIME14 DESC"},
                 {-1, 0, "3|01|0|TIME01 DESC"}};
    for (const auto& c : cases)
    {
        page.m_bCurrentWaitOnly = c.currentOnly;
        EXPECT_EQ(page.SubstituteStatement(c.bucket), c.expected);
    }
    // The wait-object and holder pages take a condition for the bucket.
    CSWIntervalSumReportPageWaitObj& objects = sheet->m_pageWaitObj;
    objects.m_strCatalogSQL = "<<INTERVAL>>|CURWAIT<<BUCKETNUM>>|<<INCLUDESEGS>>|<<ORDERBY>>";
    objects.m_strInterval = "3";
    objects.m_bIncludeSegments = 1;
    EXPECT_EQ(objects.SubstituteStatement(2), "3|CURWAIT > 0|1|CURRWTDUR DESC");
    objects.m_bIncludeSegments = 0;
    EXPECT_EQ(objects.SubstituteStatement(14), "3|CURWAIT = 14|0|CURRWTDUR DESC");
    const struct
    {
        const char* typed;
        bool valid;
        const char* kept;
    } limits[] = {{"", true, ""}, {"0", true, "0"}, {"35", true, "35"}, {" 5 ", true, "5"},
                  {"5x", false, "5x"}, {"-1", false, "-1"}};
    for (const auto& l : limits)
    {
        SCOPED_TRACE(l.typed);
        page.m_strLimit = l.typed;
        EXPECT_EQ(page.CheckLimit(), l.valid);
        EXPECT_EQ(page.m_strLimit, l.kept);
    }
    page.m_strLimit = page.m_strLimitAtStart;
}

TEST_F(IntervalSummaryHostTest, AChangedLimitIsTheNextSheetsAndAnUnchangedOneIsNotWritten)
{
    std::unique_ptr<CVorskDataDefinition> definition = Report("1");
    const CString key = CSWIntervalSumReportPage::kLimitPreference;
    CVantrelPreferences::SetString(key, "35", TRUE);
    {
        std::unique_ptr<CSWIntervalSumReportPropSheet> sheet = Sheet(*definition);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->m_pageBuckets.m_strLimit, CString("35"));
        sheet->m_pageBuckets.m_strLimit = "50";
    }
    std::unique_ptr<CSWIntervalSumReportPropSheet> next = Sheet(*definition);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_pageBuckets.m_strLimit, CString("50"));
    // A sheet whose limits stay as they started leaves the preference as it finds it.
    CVantrelPreferences::SetString(key, "40", TRUE);
    next.reset();
    EXPECT_EQ(CVantrelPreferences::GetString(key, ""), CString("40"));
    CVantrelPreferences::SetString(key, "35", TRUE);
}
} // namespace
