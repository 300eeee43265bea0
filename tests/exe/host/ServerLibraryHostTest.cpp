// The server library's data areas and the library lists of a demo host: the batch job
// queue, the server code releases, and the helper object's lists while the interface
// keeps pumping.
#include "ComponentTypes.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "HostTestSupport.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "ServerLibraryValues.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <QtCore/QTimer>

#include <algorithm>

namespace
{
class ServerLibraryHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    int Run(const CString& command) { return m_session->RunCommand(kSystem, command); }

    // The LIB column of the statement's rows in the order the host gives them.
    std::vector<CString> LibrariesOf(const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        definition.SetSQL(sql);
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1))
            << manager.GetMessageLog().ToStdString();
        std::vector<CString> names;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString name;
            manager.GetFieldValue("LIB", name);
            names.push_back(name);
        }
        return names;
    }
};

std::vector<CString> Names(const std::vector<LibraryListEntry>& list)
{
    std::vector<CString> names;
    for (const LibraryListEntry& entry : list)
        names.push_back(entry.Text(LibraryListEntry::Library));
    return names;
}

const LibraryListEntry* Find(const std::vector<LibraryListEntry>& list, const CString& library)
{
    for (const LibraryListEntry& entry : list)
        if (entry.Text(LibraryListEntry::Library) == library)
            return &entry;
    return nullptr;
}

TEST_F(ServerLibraryHostTest, JobQueueOfTheProductsBatchWork)
{
    std::vector<CString> words;
    EXPECT_FALSE(ReadJobQueueDataArea(kSystem, m_window.get(), nullptr));
    ASSERT_TRUE(ReadJobQueueDataArea(kSystem, m_window.get(), &words));
    const std::vector<CString> defaults{"QSYS", "QZKMVK", "QGPL", "QZKMVK"};
    EXPECT_EQ(words, defaults) << "the host's queue is the client's default";
    struct Case
    {
        const char* value;
        std::vector<CString> words;
        bool fromArea;
    };
    const Case cases[] = {
        {"mylib   mysbs mylib  myjobq", {"MYLIB", "MYSBS", "MYLIB", "MYJOBQ"}, true},
        {"QSYS QBATCH QGPL", defaults, false},
        {"A B C D E", defaults, false},
        {"", defaults, false},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "QZKMJOBQ", "QZKMGUI", c.value)) << c.value;
        words = {"left over"};
        bool fromArea = !c.fromArea;
        EXPECT_TRUE(ReadJobQueueDataArea(kSystem, m_window.get(), &words, &fromArea));
        EXPECT_EQ(words, c.words) << c.value;
        EXPECT_EQ(fromArea, c.fromArea) << c.value;
    }
    // Gone from the host: the defaults as well.
    ASSERT_EQ(Run("DLTDTAARA DTAARA(QZKMGUI/QZKMJOBQ)"), 0);
    EXPECT_TRUE(ReadJobQueueDataArea(kSystem, m_window.get(), &words));
    EXPECT_EQ(words, defaults);
    ASSERT_EQ(Run("CRTDTAARA DTAARA(QZKMGUI/QZKMJOBQ) TYPE(*CHAR) LEN(100) "
                  "VALUE('QSYS       QZKMVK     QGPL       QZKMVK')"),
              0);
}

TEST_F(ServerLibraryHostTest, ServerCodeReleasesOfEachServerLibrary)
{
    // A new host's server library is at the host's release.
    EXPECT_EQ(GetServerVRM(m_session), "750");
    EXPECT_EQ(GetServerVRMBySystem(kSystem), "750");
    EXPECT_EQ(GetServerVRMText(m_session), "V7R5M0");
    EXPECT_EQ(ReadVRMDataArea(m_session, 2), "750");
    EXPECT_EQ(ReadVRMDataArea(m_session, 7), "750");
    BYTE* text = nullptr;
    ASSERT_TRUE(RetrieveDataArea_QWCRDTAA(m_session, "QZKMVRM   QZKMGUI", 1, 100, "*CHAR", &text, nullptr));
    // Code release, host release, build and the build's timestamp at their positions.
    EXPECT_EQ(ReadFixedText(text, 36, 100), "V7R5M0   V7R5M0  01380 2022-07-15-12.00.00");
    // The trace and job-wait libraries are not installed on this host.
    EXPECT_EQ(ReadVRMDataArea(m_session, 0), "");
    EXPECT_EQ(ReadVRMDataArea(m_session, 1), "");

    ASSERT_EQ(Run("CRTLIB LIB(QZKMGV)"), 0);
    ASSERT_EQ(Run("CRTDTAARA DTAARA(QZKMGV/QZKMVRM) TYPE(*CHAR) LEN(100) "
                  "VALUE('20200101 v7r4m0 trace server code level')"),
              0);
    // The object check remembers that the area was missing.
    EXPECT_EQ(ReadVRMDataArea(m_session, 0), "");
    ClearObjectCheckCache(FALSE);
    EXPECT_EQ(ReadVRMDataArea(m_session, 0), "740");
    // A value shorter than 38 characters names no release.
    ASSERT_EQ(Run("CHGDTAARA DTAARA(QZKMGV/QZKMVRM) VALUE('20200101 V7R4M0 short')"), 0);
    EXPECT_EQ(ReadVRMDataArea(m_session, 0), "");
    ASSERT_EQ(Run("DLTLIB LIB(QZKMGV)"), 0);
    EXPECT_EQ(ReadVRMDataArea(nullptr, 2), "");
}

TEST_F(ServerLibraryHostTest, LibraryListIsMadeOnTheWorkerWhileTheInterfacePumps)
{
    CUtil util(kSystem, GetComponentType("BA"), m_window.get());
    const std::vector<CString> rows = LibrariesOf(util.BuildCollectionLibsSQL("", "*ALL"));
    ASSERT_GT(rows.size(), 5u);
    // The caller's entries stay first; the statement's rows follow in the host's order
    // without the libraries already listed, the product's and the system's.
    const std::vector<CString> given{"USERLIB", "NOTONHOST"};
    std::vector<CString> expected = given;
    for (const CString& name : rows)
    {
        if (std::find(expected.begin(), expected.end(), name) == expected.end() && !IsProductLibrary(name) &&
            name.Find("QSYS") < 0 && name != "QTEMP")
            expected.push_back(name);
    }
    ASSERT_NE(std::find(rows.begin(), rows.end(), "QZKMGUI"), rows.end());
    ASSERT_NE(std::find(rows.begin(), rows.end(), "QSYS2"), rows.end());
    ASSERT_NE(std::find(expected.begin(), expected.end(), "QUSRSYS"), expected.end());

    // The first list connects the object's data manager.
    std::vector<LibraryListEntry> first;
    util.ListLibraries(&first, "", TRUE, TRUE, "*ALL", TRUE);
    ASSERT_FALSE(first.empty());

    // The next statement is held on the host: the interface keeps handling its events.
    int handledWhileRunning = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout,
                     [&]
                     {
                         if (util.IsSQLRunning())
                             ++handledWhileRunning;
                     });
    probe.start(0);
    ASSERT_EQ(s_host->Control("delay 300"), "ok");
    std::vector<LibraryListEntry> list{LibraryListEntry("USERLIB"), LibraryListEntry("NOTONHOST")};
    util.ListLibraries(&list, "", TRUE, TRUE, "*ALL", TRUE);
    probe.stop();
    EXPECT_GT(handledWhileRunning, 0);
    EXPECT_FALSE(util.IsSQLRunning());
    EXPECT_EQ(Names(list), expected);
    const LibraryListEntry* qpfrdata = Find(list, "QPFRDATA");
    ASSERT_NE(qpfrdata, nullptr);
    EXPECT_EQ(qpfrdata->Text(LibraryListEntry::Description), "Performance data");
    EXPECT_EQ(qpfrdata->Text(LibraryListEntry::DiskPool), "1");
}

TEST_F(ServerLibraryHostTest, SystemCollectionLibrariesNameTheCollectorsLibrary)
{
    CUtil util(kSystem, GetComponentType("CS"), m_window.get());
    std::vector<LibraryListEntry> list;
    util.ListCollectionLibraries(&list, "", FALSE);
    EXPECT_EQ(Names(list), LibrariesOf(util.GetCollectionLibrariesSQL("", FALSE)));
    std::vector<CString> sorted = Names(list);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<CString>{"CSHIST", "MIXEDLIB", "NEWCOLS", "QPFRDATA"}));
    for (const LibraryListEntry& entry : list)
        EXPECT_EQ(entry.Text(LibraryListEntry::CollectionServicesLibrary), "QPFRDATA");
    const LibraryListEntry* old = Find(list, "CSHIST");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Text(LibraryListEntry::Status), "Old");
    EXPECT_EQ(old->Text(LibraryListEntry::Owner), "PERFADM");
    EXPECT_EQ(old->Text(LibraryListEntry::Creator), "PERFADM");
    EXPECT_GE(old->Text(LibraryListEntry::AgeInMonths).Q().toInt(), 13);

    // The caller's own list of libraries names no collector's library.
    std::vector<LibraryListEntry> named;
    util.ListCollectionLibraries(&named, "CS*", FALSE);
    EXPECT_EQ(Names(named), (std::vector<CString>{"CSHIST"}));
    EXPECT_TRUE(named[0].Text(LibraryListEntry::CollectionServicesLibrary).IsEmpty());
}
} // namespace
