// The rows of a disk collection's General page and the text of its Creation settings page
// from run-information values, without a host.
#include "QXColPageCreation.h"
#include "QXColPageGen.h"
#include "NumberText.h"
#include "QXStrWizData.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
std::map<CString, CString> Rows(const CQXColPageGen::CRunValues& run, const CQXStrWizData& data)
{
    std::map<CString, CString> rows;
    for (const auto& [name, value] : CQXColPageGen::BuildRows(run, data))
        rows[name] = value;
    return rows;
}
} // namespace

TEST(QXColPropertiesTest, TheGeneralRowsFollowTheRunInformation)
{
    CQXStrWizData data(nullptr, "SYS1", "QXDISK", FALSE);
    data.m_nCollectionType = 1;
    data.m_strJobText = "Qpyqxcol/Qsys/300037";
    CQXColPageGen::CRunValues run;
    run.strStart = "2026-12-01-10.00.00.000000";
    run.strFirstIntervalStart = "2026-12-01-10.00.05.000000";
    run.strEnd = "2026-12-01-11.00.00.000000";
    run.strSizeKB = "2048";
    run.strIntervals = "12";
    run.strFirstInterval = "1";
    run.strLastInterval = "12";

    struct Case
    {
        const char* what;
        const char* end;
        const char* firstStart;
        const char* size;
        bool totalTime;
        const char* initialization;
        const char* sizeRow;
    };
    const Case cases[] = {
        {"ended", "2026-12-01-11.00.00.000000", "2026-12-01-10.00.05.000000", "2048", true, nullptr, "2.00 megabytes"},
        {"no end yet", CQXColPageGen::kUnsetTimestamp, "2026-12-01-10.00.05.000000", "1536", false, nullptr,
         "1.50 megabytes"},
        {"empty end", "", "2026-12-01-10.00.05.000000", "1", false, nullptr, "0.00 megabytes"},
        {"no intervals", "2026-12-01-11.00.00.000000", CQXColPageGen::kUnsetTimestamp, "2048", true,
         "2026-12-01-10.00.00.000000", "2.00 megabytes"},
        {"no interval start", "2026-12-01-11.00.00.000000", "", "", true, "2026-12-01-10.00.00.000000", nullptr},
    };
    for (const Case& c : cases)
    {
        run.strEnd = c.end;
        run.strFirstIntervalStart = c.firstStart;
        run.strSizeKB = c.size;
        std::map<CString, CString> rows = Rows(run, data);
        EXPECT_EQ(rows.count("Total time"), c.totalTime ? 1u : 0u) << c.what;
        EXPECT_EQ(rows.count("End time"), c.totalTime ? 1u : 0u) << c.what;
        if (c.initialization)
        {
            EXPECT_EQ(rows["Initialization time"], c.initialization) << c.what;
            EXPECT_EQ(rows.count("Start time"), 0u) << c.what;
        }
        else
        {
            EXPECT_NE(rows["Initialization time"], run.strStart) << c.what;
            EXPECT_EQ(rows["Start time"], c.firstStart) << c.what;
        }
        EXPECT_EQ(rows["Size"], c.sizeRow ? CString(c.sizeRow) : CString()) << c.what;
        EXPECT_EQ(rows["Type"], data.GetTypeText()) << c.what;
        EXPECT_EQ(rows["Collection job"], "Qpyqxcol/Qsys/300037") << c.what;
        EXPECT_EQ(rows.count("Status"), 0u) << "nothing sets the status: " << c.what;
        EXPECT_EQ(rows.count("Description"), 0u) << c.what;
    }

    // The order of the rows.
    run.strEnd = "2026-12-01-11.00.00.000000";
    run.strFirstIntervalStart = "2026-12-01-10.00.05.000000";
    run.strSizeKB = "2048";
    run.strDescription = "Nightly";
    data.m_strStatus = "Ended";
    std::vector<CString> names;
    for (const auto& [name, value] : CQXColPageGen::BuildRows(run, data))
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<CString>{"Description", "Type", "Status", "Collection job", "Total time",
                                           "Initialization time", "Start time", "End time", "Size",
                                           "Starting interval", "Ending interval", "Intervals"}));
    EXPECT_EQ(Rows(run, data)["Total time"], FormatDurationDHMS(3600LL * 1000000)) << "a plain hour";

    data.m_strJobName = "QPYQXCOL";
    data.m_strJobUser = "QSYS";
    data.m_strJobNumber = "300037";
    EXPECT_EQ(CQXColPageGen::QualifiedJob(data), "QPYQXCOL  QSYS      300037");
}

TEST(QXColPropertiesTest, TheCreationTextNamesTheDefinitionCommandOnlyWhenThereIsOne)
{
    EXPECT_EQ(CQXColPageCreation::ComposeText("QSYS/STRQX DFN(NIGHTLY)", ""),
              "STRQX Command String:\r\nQSYS/STRQX DFN(NIGHTLY)\r\n\r\n");
    EXPECT_EQ(CQXColPageCreation::ComposeText("QSYS/STRQX DFN(NIGHTLY)", "ADDQXDFN DFN(NIGHTLY)"),
              "STRQX Command String:\r\nQSYS/STRQX DFN(NIGHTLY)\r\n\r\nADDQXDFN Command String:\r\nADDQXDFN DFN(NIGHTLY)");
}
