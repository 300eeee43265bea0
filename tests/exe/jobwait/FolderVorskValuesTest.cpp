// A job-wait collection's row values from the collection list: the collector's status and
// end-reason codes, the collecting job's display form, the interval ranges of split
// collections, and the library folder's member filter, release and interval setting.
#include "FolderVorsk.h"
#include "FolderVorskLib.h"
#include "FolderVorskerDefinitions.h"
#include "FolderVorskerRepository.h"
#include "FolderVorskerUserReport.h"
#include "FolderVorskerVantrelReport.h"
#include "VantrelPreferences.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{
struct RowValues
{
    CString interval = "12";
    CString size = "2048";
    CString status = "E";
    CString dataType = "C";
    CString reason = "5";
    CString description = "Nightly";
    CString jobStatus;
};

class FolderVorskValuesTest : public ::testing::Test
{
protected:
    CFolderVorsk& Collection(const RowValues& row)
    {
        m_collection = std::make_unique<CFolderVorsk>(&m_library, "VKLIB", "VK1", "SYS1", CString());
        m_collection->SetCollectionValues("2026-12-01-10.00.00.000000", "2026-12-01-11.00.00.000000",
                                          "QPMJWCOL  QSYS      123456", row.interval, "40", row.size, row.status,
                                          row.dataType, row.reason, row.description, CString(), "SYS1", "78B4420",
                                          CString(), "POWER10", row.jobStatus, "Tuesday");
        return *m_collection;
    }

    CFolderVorskLib m_library{nullptr, LibraryListEntry("VKLIB")};
    std::unique_ptr<CFolderVorsk> m_collection;
};
} // namespace

TEST_F(FolderVorskValuesTest, EndReasonAndCollectorStatusCodesAreComparedExactly)
{
    // Every code of the collector's table, and one it does not know.
    const std::pair<const char*, const char*> reasons[] = {
        {"C", "Rule condition met"},
        {"1", "Size limit"},
        {"S", "Size limit"},
        {"2", "Rule interval limit"},
        {"3", "Transition to none"},
        {"N", "Transition to none"},
        {"Z", "Transition to none"},
        {"4", "Interval limit"},
        {"I", "Interval limit"},
        {"5", "Time limit"},
        {"T", "Time limit"},
        {"7", "Rule time limit"},
        {"L", "Rule lurk mode interval limit"},
        {"W", "Rule lurk mode time limit"},
        {"X", "Rule user exit program failure"},
        {"11", "Rule user exit program failure"},
        {"8", "System ASP limit"},
        {"A", "System ASP limit"},
        {"D", "DB (collection) ASP limit"},
        {"10", "Ended by user"},
        {"", "Ended by user"},
        {"v", "Ended by user"},
        {"E", "Ended by user"},
        {"12", "Rule trigger program call successful"},
        {"V", "Unknown reason code - V"},
    };
    for (const auto& [code, text] : reasons)
        EXPECT_EQ(CFolderVorsk::EndReasonText(code), text) << code;

    const std::pair<const char*, const char*> statuses[] = {{"E", ""},
                                                            {"R", ""},
                                                            {"", ""},
                                                            {"S", "Initializing - "},
                                                            {"D", "Delete request failed - "},
                                                            {"Q", "APIStatus Q - "}};
    for (const auto& [code, prefix] : statuses)
        EXPECT_EQ(CFolderVorsk::CollectorStatusPrefix(code), prefix) << code;
}

TEST_F(FolderVorskValuesTest, TheRowShowsTheDecodedValues)
{
    CFolderVorsk& ended = Collection({});
    EXPECT_EQ(ended.GetValueByName("ENDRSN"), "Time limit");
    EXPECT_EQ(ended.GetValueByName("TDERCDCNT"), "") << "an ended collection has no active threads";
    EXPECT_EQ(ended.GetValueByName("CALLJOB"), "Qpmjwcol / Qsys / 123456");
    EXPECT_EQ(ended.GetValueByName("COLLSIZE"), "2");
    EXPECT_EQ(ended.GetValueByName("DATATYPE"), "Call stack");
    EXPECT_EQ(ended.GetValueByName("LIBNAME"), "VKLIB");
    EXPECT_EQ(ended.GetFolderType(), CFolderVorsk::kFolderType);

    RowValues running;
    running.status = "Q";
    running.jobStatus = "RUN";
    running.dataType = "X";
    CFolderVorsk& active = Collection(running);
    EXPECT_EQ(active.GetFolderType(), CFolderVorsk::kActiveFolderType);
    EXPECT_EQ(active.GetValueByName("STATUS").Left(27), "APIStatus Q - Active (RUN) ");
    EXPECT_EQ(active.GetValueByName("ENDRSN"), "");
    EXPECT_EQ(active.GetValueByName("TDERCDCNT"), "40");
    EXPECT_EQ(active.GetValueByName("DATATYPE"), "");

    EXPECT_EQ(CFolderVorsk::DisplayJob("SHORT"), "SHORT");
}

TEST_F(FolderVorskValuesTest, AnIntervalRangeDescriptionScalesSizeAndIntervals)
{
    const struct
    {
        const char* description;
        const char* interval;
        const char* size;
        const char* intervals;
        const char* shown;
    } cases[] = {
        {"*0000300009", "12", "4.50", "9", "*0000300009"},
        {"*0000000000000000000300000000000000000009", "12", "4.50", "9", nullptr},
        // No intervals: size and count stay rather than dividing by zero.
        {"*0000300009", "0", "9", "0", nullptr},
        // The end before the start, a range of another width, "*BLANK".
        {"*0000900003", "12", "9", "12", nullptr},
        {"*000300009", "12", "9", "12", nullptr},
        {"*BLANK", "12", "9", "12", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.description);
        RowValues row;
        row.description = c.description;
        row.interval = c.interval;
        row.size = "9216";
        CFolderVorsk& collection = Collection(row);
        EXPECT_EQ(collection.GetValueByName("COLLSIZE"), c.size);
        EXPECT_EQ(collection.GetValueByName("INTERVAL"), c.intervals);
        EXPECT_EQ(collection.GetValueByName("COLLDESC"), c.shown ? c.shown : c.description);
    }
}

TEST(FolderVorskLibValues, MemberFilterReleaseAndIntervalSetting)
{
    const struct
    {
        const char* filter;
        const char* member;
        bool passes;
    } filters[] = {{"*ALL", "ANY", true},  {"*X", "ANY", true},   {"QZ*", "QZ1", true},
                   {"QZ*", "QZABC", true}, {"QZ*", "AQZ", false}, {"ABC", "ABC", true},
                   {"ABC", "ABCD", false}, {"A*B", "AXB", true},  {"A*B", "BAB", false}};
    for (const auto& f : filters)
        EXPECT_EQ(CFolderVorskLib::PassesMemberFilter(f.member, f.filter), f.passes) << f.filter << " " << f.member;

    EXPECT_EQ(CFolderVorskLib::ReleaseText("V7R5M0", "740"), "750");
    EXPECT_EQ(CFolderVorskLib::ReleaseText("", "740"), "740");
    EXPECT_EQ(CFolderVorskLib::ReleaseText("V7R5", "740"), "740");

    EXPECT_EQ(CFolderVorskLib::IntervalSetting("STRPJWCOL COLITV(5)", "ADDVKDFN COLITV(9)"), "5");
    EXPECT_EQ(CFolderVorskLib::IntervalSetting("STRPJWCOL COLITV(*DFN)", "ADDVKDFN COLITV(9)"), "9");
    EXPECT_EQ(CFolderVorskLib::IntervalSetting("STRPJWCOL COLITV(*NODELAY)", "ADDVKDFN"), "-1");
    EXPECT_EQ(CFolderVorskLib::IntervalSetting("STRPJWCOL COLITV(5)", ""), "");
}

// A collection's sections make job-wait report folders: product reports in the catalogue
// sections and the output files, user reports elsewhere; a product title's time-range
// marker reads the default grouping.
TEST(FolderVorskSectionReports, TheSectionKindChoosesTheReportFolderAndTheTitleTakesTheGrouping)
{
    CFolderVorskLib library(nullptr, LibraryListEntry("VKLIB"));
    CFolderVorsk collection(&library, "VKLIB", "VK1", "SYS1", CString());
    CReportCatalogEntry entry;
    entry.m_strTitle = "Waits by <<TIMERANGEDESC>>";
    const struct
    {
        int folderType;
        int kind;
        bool product;
    } sections[] = {{CFolderSection::kReportSection, CFolderSection::kReportKind, false},
                    {CFolderSection::kOutputFiles, CFolderSection::kOutputFilesKind, true},
                    {CFolderSection::kUserReports, CFolderSection::kUserReportsKind, false}};
    for (const auto& s : sections)
    {
        CFolderVorskSection section(&collection, s.folderType, s.kind);
        section.SetSectionKind(s.kind);
        std::unique_ptr<CFolder> made(section.CreateReportFolder(&entry));
        EXPECT_EQ(dynamic_cast<CFolderVorskerVantrelReport*>(made.get()) != nullptr, s.product) << s.kind;
        EXPECT_EQ(dynamic_cast<CFolderVorskerUserReport*>(made.get()) != nullptr, !s.product) << s.kind;
        if (auto* user = dynamic_cast<CFolderVorskerUserReport*>(made.get()))
        {
            EXPECT_EQ(user->GetImageIndex(), CFolderVorskerUserReport::kIcon);
        }
        std::unique_ptr<CFolder> product(section.CreateProductReportFolder(&entry));
        auto* report = dynamic_cast<CFolderVorskerVantrelReport*>(product.get());
        ASSERT_NE(report, nullptr) << s.kind;
        EXPECT_EQ(report->m_pVorsk, &collection);
        EXPECT_EQ(report->GetValue(0), "Waits by " + CVantrelPreferences::GetDefaultTimeRangeGrouping());
    }
}

// The job-wait sub-roots show the icon of their kind; the repository and a definition their own.
TEST(FolderVorskSectionReports, SubRootsRepositoryAndDefinitionShowTheirOwnIcons)
{
    const struct
    {
        int folderType;
        int icon;
    } kinds[] = {{CFolderSubRoot::kLibraries, 5037},  {CFolderSubRoot::kSQLTables, 1316},
                 {CFolderSubRoot::kJobSummary, 1316}, {CFolderSubRoot::kMonitors, 5039},
                 {CFolderSubRoot::kAllObjects, 5071}, {CFolderSubRoot::kScheduledJobs, 4958}};
    for (const auto& k : kinds)
    {
        CFolderVorskerSubRoot subRoot(nullptr, k.folderType, CString());
        EXPECT_EQ(subRoot.GetImageIndex(), k.icon) << k.folderType;
    }
    CFolderVorskerRepository repository(nullptr, CFolderVorskerRepository::kFolderType);
    EXPECT_EQ(repository.GetImageIndex(), 5275);
    CFolderVorskerDfn definition(nullptr, "Q1");
    EXPECT_EQ(definition.GetImageIndex(), 5019);
}

// A collection shows 5016, its analysis table rows 5169 and index rows 5245.
TEST(FolderVorskSectionReports, ACollectionAndItsTableAndIndexRowsShowTheirOwnIcons)
{
    const struct
    {
        bool table;
        bool index;
        int icon;
    } rows[] = {{false, false, 5016}, {true, false, 5169}, {false, true, 5245}};
    for (const auto& r : rows)
    {
        CFolderVorsk collection(nullptr, "VKDATA1", "C1", CString(), CString());
        collection.m_bSQLTable = r.table;
        collection.m_bSQLIndex = r.index;
        EXPECT_EQ(collection.GetImageIndex(), r.icon) << r.table << r.index;
    }
}
