// A JVM table's name gives its collection's job parts; the collections lists read the
// library's own tables with the library quoted as a literal.
#include "FZCreateCollectionDlg.h"
#include "FolderFZ.h"
#include "FolderJVMCol.h"
#include "FolderJVMReport.h"
#include "FolderJVMLib.h"
#include "FolderMakers.h"
#include "FolderTmpStg.h"
#include "FolderTmpStgCol.h"
#include "FolderTmpStgLib.h"
#include "Minor.h"
#include "RemoteDBCommand.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(MinorFoldersTest, AJvmTableNameGivesTheJobPartsItHas)
{
    const struct
    {
        const char* table;
        const char* job;
        const char* user;
        const char* number;
    } cases[] = {
        {"QAZKMJVMGC_ABC_USER1_123456", "ABC", "USER1", "123456"},
        // A one-character job name ends at the next "_" after it.
        {"QAZKMJVMGC_A_B_USER1_1", "A_B", "USER1", "1"},
        {"QAZKMJVMGC_ABC_USER1", "ABC", "USER1", ""},
        {"QAZKMJVMGC_ABC", "ABC", "", ""},
        {"QAZKMJVMXX_ABC_USER1_1", "", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.table);
        CString job, user, number;
        CFolderJVMCol::SplitTableName(c.table, job, user, number);
        EXPECT_EQ(job, c.job);
        EXPECT_EQ(user, c.user);
        EXPECT_EQ(number, c.number);
        // A known user gives the same parts, sharing its text where it is the row's user.
        for (const CString& known : {CString("USER1"), CString("USER"), CString("USER12")})
        {
            CString knownJob, knownUser, knownNumber;
            CFolderJVMCol::SplitTableName(c.table, knownJob, knownUser, knownNumber, known);
            EXPECT_EQ(knownJob, c.job);
            EXPECT_EQ(knownUser, c.user) << known.GetString();
            EXPECT_EQ(knownNumber, c.number);
            EXPECT_EQ(knownUser.Q().constData() == known.Q().constData(), knownUser == known) << known.GetString();
        }
    }
}

TEST(MinorFoldersTest, TheCollectionsStatementsReadTheLibrarysOwnTables)
{
    const CString jvm = CFolderJVMLib::CollectionsStatement("O'LIB");
    EXPECT_NE(jvm.Find("TABLE_SCHEMA = 'O''LIB'"), -1) << jvm.GetString();
    EXPECT_NE(jvm.Find("TABLE_NAME NOT LIKE 'QAZKMJVMGCRAW_%'"), -1);
    EXPECT_NE(jvm.Find("order by 3 DESC"), -1);
    EXPECT_EQ(CFolderTmpStgLib::CollectionsStatement("TSLIB", "."),
              "SELECT * FROM TSLIB.QAZKMSYSTMPSTGRUNI ORDER BY CRTTIME DESC");
    EXPECT_EQ(CFolderTmpStgCol::IntervalMinutes("90"), "1.50");
    // The run-information file's library stands as a name: anything else runs nothing.
    for (const char* library : {"O'LIB", "TS LIB", "1LIB", "LIB/X", ""})
        EXPECT_EQ(CFolderTmpStgLib::CollectionsStatement(library, "/"), "") << library;
}

// The temporary-storage root lists its libraries, and the collections over the library
// filter too when its view was opened for a library.
TEST(MinorFoldersTest, TheTamriskRootAddsTheCollectionsSubRootOnlyForALibrary)
{
    const struct
    {
        const char* library;
        std::vector<int> subRoots;
    } cases[] = {{"", {CFolderSubRoot::kLibraries}},
                 {"TMPSTGDATA", {CFolderSubRoot::kLibraries, CFolderSubRoot::kAllCollections}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.library);
        CFolderTmpStg root(nullptr, CString());
        root.m_strLibrary = c.library;
        ASSERT_TRUE(root.BuildList());
        ASSERT_NE(root.m_pChildren, nullptr);
        std::vector<int> subRoots;
        for (CFolder* child : *root.m_pChildren)
            if (auto* subRoot = dynamic_cast<CFolderTmpStgSubRoot*>(child))
                subRoots.push_back(subRoot->m_iFolderType);
        EXPECT_EQ(subRoots, c.subRoots);
        // The sub-roots come first, the children every root has after them.
        ASSERT_GE(root.m_pChildren->size(), c.subRoots.size());
        for (size_t i = 0; i < c.subRoots.size(); ++i)
            EXPECT_NE(dynamic_cast<CFolderTmpStgSubRoot*>((*root.m_pChildren)[i]), nullptr) << i;
    }
}

// The analysis-output lists make the collections of both codes; a JVM collection gets its job
// parts from the name.
namespace
{
// The JVM collection ABC_USER1_123456 of JVMDATA as the makers by code make it; null when
// they make another class.
std::unique_ptr<CFolderJVMCol> MadeJvmCollection(FolderMakeArgs& args)
{
    InstallMinor();
    args.library = "JVMDATA";
    args.collection = "ABC_USER1_123456";
    std::unique_ptr<CFolder> made(CFolderMakers::Make(FolderRole::CollectionFolder, "JV", args));
    if (!dynamic_cast<CFolderJVMCol*>(made.get()))
        return nullptr;
    return std::unique_ptr<CFolderJVMCol>(static_cast<CFolderJVMCol*>(made.release()));
}
} // namespace

TEST(MinorFoldersTest, TheCollectionMakersByCodeMakeEachFamilysCollection)
{
    FolderMakeArgs args;
    const std::unique_ptr<CFolderJVMCol> collection = MadeJvmCollection(args);
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->m_strTable, "QAZKMJVMGC_ABC_USER1_123456");
    EXPECT_EQ(collection->m_strJobName, "ABC");
    EXPECT_EQ(collection->m_strJobNumber, "123456");
    args.library = "TMPSTGDATA";
    args.collection = "TS0101";
    std::unique_ptr<CFolder> tmpStg(CFolderMakers::Make(FolderRole::CollectionFolder, "TS", args));
    ASSERT_NE(dynamic_cast<CFolderTmpStgCol*>(tmpStg.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CFolderTmpStgCol*>(tmpStg.get())->m_strCollectionName, "TS0101");
}

// A JVM table row is dropped as the table its catalogue entry names, not through the
// family's delete program; without a table name nothing is queued.
TEST(MinorFoldersTest, AJvmTableRowIsDroppedAsATable)
{
    FolderMakeArgs args;
    const std::unique_ptr<CFolderJVMCol> table = MadeJvmCollection(args);
    ASSERT_NE(table, nullptr);
    table->m_bSQLTable = TRUE;
    CRemoteDBCommand::Clear();
    CReportCatalogEntry entry;
    table->SetCatalogEntry(&entry);
    EXPECT_FALSE(table->Delete());
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    entry.m_strFile = "QAZKMJVMGC_ABC_USER1_123456";
    EXPECT_TRUE(table->Delete());
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand.Find("DROP TABLE JVMDATA"), 0)
        << CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand.GetString();
    EXPECT_GE(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand.Find("QAZKMJVMGC_ABC_USER1_123456"), 0);
    table->SetCatalogEntry(nullptr);
    CRemoteDBCommand::Clear();
}

// A JVM collection's definition offers "Quick View"; its product reports show the default
// time-range grouping where the catalogue's title leaves the marker, user sections keep
// the base's folders.
TEST(MinorFoldersTest, AJvmCollectionsReportsNameTheTimeRangeGroupingAndOfferQuickView)
{
    FolderMakeArgs args;
    const std::unique_ptr<CFolderJVMCol> collection = MadeJvmCollection(args);
    ASSERT_NE(collection, nullptr);
    std::unique_ptr<CVantrelQueryDefinition> definition(collection->CreateDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->m_bGraphMode);
    EXPECT_EQ(definition->GetMemberName(), "ABC_USER1_123456");

    std::unique_ptr<CFolder> section(collection->CreateSectionFolder(collection.get()));
    auto* own = dynamic_cast<CFolderJVMColSection*>(section.get());
    ASSERT_NE(own, nullptr);
    CReportCatalogEntry entry;
    entry.m_strTitle = "Cycles by <<TIMERANGEDESC>>";
    std::unique_ptr<CFolder> report(own->CreateProductReportFolder(&entry));
    ASSERT_NE(dynamic_cast<CFolderJVMVantrelReport*>(report.get()), nullptr);
    const CString grouping = CVantrelPreferences::GetDefaultTimeRangeGrouping();
    ASSERT_FALSE(grouping.IsEmpty());
    EXPECT_EQ(report->GetValue(0), "Cycles by " + grouping);
    EXPECT_EQ(dynamic_cast<CFolderJVMVantrelReport*>(report.get())->GetEntry().m_strTitle, "Cycles by " + grouping);
}

// A user report of a JVM collection runs its own text over the collection's names, with the
// collection's release where the report names none.
TEST(MinorFoldersTest, AJvmUserReportRunsItsOwnTextOverTheCollectionWithItsRelease)
{
    FolderMakeArgs args;
    const std::unique_ptr<CFolderJVMCol> collection = MadeJvmCollection(args);
    ASSERT_NE(collection, nullptr);
    collection->SetReleaseLevels("720", "720");
    CFolderJVMColSection users(collection.get(), CFolderSection::kUserReports, CFolderSection::kUserReportsKind,
                               CString());
    const struct
    {
        const char* release;
        const char* expected;
    } cases[] = {{"", "720"}, {"750", "750"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.release);
        CReportCatalogEntry entry;
        entry.m_strTitle = "Longest cycles";
        entry.m_strSQL = "SELECT GCCYCLE, GCDURMS FROM <<LIBNAME>>/QAZKMJVMGC_<<MBRNAME>> ORDER BY 2 DESC";
        entry.m_strReportOSVRM = c.release;
        std::unique_ptr<CFolder> report(users.CreateReportFolder(&entry));
        auto* own = dynamic_cast<CFolderJVMUserReport*>(report.get());
        ASSERT_NE(own, nullptr);
        std::unique_ptr<CVantrelQueryDefinition> definition(own->CreateDefinition());
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->GetMemberName(), "ABC_USER1_123456");
        EXPECT_EQ(definition->GetLibraryName(), "JVMDATA");
        EXPECT_EQ(definition->m_ReportRecord.m_strReportOSVRM, c.expected);
        EXPECT_EQ(definition->m_ReportRecord.m_strReportCreatedOnVRM, "720");
        EXPECT_GE(definition->m_strSQL.Find("GCDURMS FROM"), 0) << definition->m_strSQL.GetString();
        EXPECT_FALSE(definition->m_bGraphMode);
    }
}

// A memory collection's run row: the status letters (a running one by whether its job is
// active), the release and the creating job as the library lists them.
TEST(MinorFoldersTest, AMemoryCollectionsRunRowGivesItsStatusReleaseAndJob)
{
    const struct
    {
        const char* letter;
        bool active;
        const char* status;
    } statuses[] = {{"R", true, "In progress"}, {"R", false, "Ready"}, {"E", false, "Ended in error"},
                    {"D", false, "Ready"},      {"X", false, "X"},     {"", false, ""}};
    for (const auto& c : statuses)
        EXPECT_EQ(CFolderFZCol::StatusText(c.letter, c.active), c.status) << c.letter << c.active;
    const struct
    {
        const char* release;
        const char* text;
    } releases[] = {{"750", "V7R5M0"}, {"740", "V7R4M0"}, {"74", "74"}, {"7400", "7400"}, {"", ""}};
    for (const auto& c : releases)
        EXPECT_EQ(CFolderFZCol::ReleaseText(c.release), c.text) << c.release;
    EXPECT_EQ(CFolderFZCol::ProcessText("QWCHMEM   QSECOFR   000901"), "QWCHMEM    QSECOFR    000901");
    // A job shorter than 26 characters keeps what it has.
    EXPECT_EQ(CFolderFZCol::ProcessText("QWCHMEM"), "QWCHMEM  WCHMEM");
}

// The create dialog's checks in their order, each naming its control, and the submitted
// command with the numbers as read.
TEST(MinorFoldersTest, TheMemoryCollectionRequestIsCheckedAndSubmittedAsRead)
{
    using Dlg = CFZCreateCollectionDlg;
    const CString fifty('D', 50);
    const struct
    {
        Dlg::Request request;
        int control;
        const char* text;
    } cases[] = {
        {{" mem1 ", " fzlib ", "30", "10", "10000", fifty}, 0, ""},
        // Apostrophes go before the length is checked.
        {{"MEM1", "FZLIB", "30", "10", "10000", fifty + "''"}, 0, ""},
        {{"MEM1", "FZLIB", "30", "10", "10000", fifty + "D"}, 0,
         "The description is too long.  50 characters or less required."},
        {{"1ABC", "FZLIB", "30", "10", "10000", ""}, Dlg::IDC_FZ_NAME,
         "Provide a valid collection name before continuing."},
        {{"", "FZLIB", "30", "10", "10000", ""}, Dlg::IDC_FZ_NAME, "Provide a valid collection name before continuing."},
        {{"MEM1", "QTEMP", "30", "10", "10000", ""}, Dlg::IDC_FZ_LIBRARY,
         "Provide a valid name for the collection library before continuing."},
        {{"MEM1", "MYQSYS", "30", "10", "10000", ""}, Dlg::IDC_FZ_LIBRARY,
         "Provide a valid name for the collection library before continuing."},
        {{"MEM1", "QZKMGUI", "30", "10", "10000", ""}, Dlg::IDC_FZ_LIBRARY,
         "Provide a valid name for the collection library before continuing."},
        {{"MEM1", "FZLIB", "30", "0", "10000", ""}, Dlg::IDC_FZ_INTERVALS,
         "The maximum number of intervals specified is invalid."},
        {{"MEM1", "FZLIB", "30", "100001", "10000", ""}, Dlg::IDC_FZ_INTERVALS,
         "The maximum number of intervals specified is invalid."},
        {{"MEM1", "FZLIB", "30", "100000", "1000000", ""}, 0, ""},
        {{"MEM1", "FZLIB", "30", "1,000", "10000", ""}, 0, ""},
        {{"MEM1", "FZLIB", "0", "10", "10000", ""}, Dlg::IDC_FZ_DURATION, "The interval duration specified is invalid."},
        {{"MEM1", "FZLIB", "30", "10", "1000001", ""}, Dlg::IDC_FZ_PAGES, "The number of pages specified is invalid."},
        {{"MEM1", "FZLIB", "30", "10", "abc", ""}, Dlg::IDC_FZ_PAGES, "The number of pages specified is invalid."},
    };
    for (const auto& c : cases)
    {
        Dlg::Request request = c.request;
        request.Clean();
        SCOPED_TRACE((request.name + "/" + request.library + " " + request.intervals).GetString());
        Dlg::Refusal refusal = Dlg::CheckNames(request);
        if (!refusal.IsRefused())
            refusal = Dlg::CheckNumbers(request);
        EXPECT_EQ(refusal.control, c.control);
        EXPECT_EQ(refusal.text, c.text);
    }
    Dlg::Request request{" mem1 ", "fzlib", "1,500", "1,000", "20,000", "Tom's pages  "};
    request.Clean();
    EXPECT_EQ(Dlg::SubmitCommand(request), "QSYS/SBMJOB CMD(QZKMGUI/WCHMEM MBR(MEM1) LIB(FZLIB) INTERVALS(1000) "
                                           "INTDUR(1500) MAXPAGES(20000) DESC('Toms pages')) JOB(QWCHMEM) ");
}
