// A disk collection's commands run on the demo host by the queues' workers: copy, move with
// its summary tables, delete, end, the flags of the collections cache and the summary
// tables; each checked in the host's state afterwards.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "Disk.h"
#include "FolderQuexil.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "InputDialogAnswer.h"
#include "LibraryLists.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ReportDefinitionServices.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class DiskHostActionsTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        InstallReportDefinitions();
        InstallDisk();
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        m_library = std::make_unique<CFolderQuexilLib>(nullptr, LibraryListEntry("QXDISK"));
    }
    void TearDown() override
    {
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        m_library.reset();
        AppHostSuite::TearDown();
    }

    LookupRows Query(const CString& sql, const std::vector<CString>& parameters = {})
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, parameters, 1000, m_window.get(), rows)) << sql;
        return rows;
    }
    // The folders of QXDISK's collections as the list routine gives them.
    std::vector<std::unique_ptr<CFolderQuexilCol>> Listed()
    {
        const LookupRows rows = Query("CALL QZKMGUI/QZKMQXGRI9('QXDISK', 500, 0, 'STARTTOD DESC')");
        std::vector<std::unique_ptr<CFolderQuexilCol>> folders;
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            auto folder = std::make_unique<CFolderQuexilCol>(m_library.get(), "QXDISK",
                                                             CapitalizeFirst(rows.Value(i, "MBRNAME")), kSystem);
            folder->SetOwnerWindow(m_window.get());
            folder->LoadRunInfo([&rows, i](const char* column) { return CString(rows.Value(i, column)).TrimRight(); });
            folders.push_back(std::move(folder));
        }
        return folders;
    }
    int Members(const CString& library, const CString& collection)
    {
        return TextToInt(Query("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE SYSTEM_TABLE_SCHEMA = ? AND "
                               "SYSTEM_TABLE_MEMBER = ? AND SYSTEM_TABLE_NAME LIKE 'QAPYQX%'",
                               {library, collection})
                             .Value(0, "N"));
    }
    static void RunRemoteQueue()
    {
        CRemoteCommand::StartThread();
        ExpectQueueRan<CRemoteCommand>();
    }
    static void RunSqlQueue()
    {
        CRemoteDBCommand::StartThread();
        ExpectQueueRan<CRemoteDBCommand>();
    }

    std::unique_ptr<CFolderQuexilLib> m_library;
};
} // namespace

TEST_F(DiskHostActionsTest, CopyMoveAndDeleteChangeTheHostsMembers)
{
    std::vector<std::unique_ptr<CFolderQuexilCol>> folders = Listed();
    ASSERT_FALSE(folders.empty());
    CFolderQuexilCol& source = *folders.back();
    const int files = Members("QXDISK", source.m_strCollectionName);
    ASSERT_GT(files, 2);
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(QXSAVE)"), 0);
    source.CopyCollection("QXSAVE", "", 0, 0);
    source.CopyCollection("QXSAVE", "COPY2", 0, 0);
    RunRemoteQueue();
    EXPECT_EQ(Members("QXSAVE", source.m_strCollectionName), files);
    EXPECT_EQ(Members("QXSAVE", "COPY2"), files);
    EXPECT_EQ(Members("QXDISK", source.m_strCollectionName), files);

    CRemoteCommandQueue::Install().Clear();
    CFolderQuexilCol copy(m_library.get(), "QXSAVE", "Copy2", kSystem);
    copy.Delete();
    source.CopyCollection("QXSAVE", "MOVED", 1, 1);
    RunRemoteQueue();
    EXPECT_EQ(Members("QXSAVE", "COPY2"), 0);
    EXPECT_EQ(Members("QXSAVE", "MOVED"), files);
    EXPECT_EQ(Members("QXDISK", source.m_strCollectionName), 0);
    EXPECT_EQ(Query("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'QX' AND LIBNAME = 'QXSAVE' AND "
                    "COLNAME = 'MOVED'")
                  .Value(0, "N"),
              "1");
}

TEST_F(DiskHostActionsTest, TheRunningCollectionEndsAsEndedByUser)
{
    std::vector<std::unique_ptr<CFolderQuexilCol>> folders = Listed();
    CFolderQuexilCol* running = nullptr;
    for (const auto& folder : folders)
        if (folder->IsActive())
            running = folder.get();
    ASSERT_NE(running, nullptr);
    const CString name = running->m_strCollectionName;
    ASSERT_TRUE(running->EndCollection());
    RunRemoteQueue();
    for (const auto& folder : Listed())
        if (folder->m_strCollectionName == name)
        {
            EXPECT_FALSE(folder->IsActive());
            EXPECT_EQ(folder->GetValueByName("ENDRSN"), "Ended by user");
            EXPECT_FALSE(folder->GetValueByName("ENDTOD").IsEmpty());
        }
    // Ended, it cannot be ended again.
    CRemoteCommandQueue::Install().Clear();
    EXPECT_NE(Run("QSYS/ENDQX COL(" + name + ") LIB(QXDISK)"), 0);
}

TEST_F(DiskHostActionsTest, TheFlagsUpdateLeavesTheCacheAsTheFlagsFunctionComputes)
{
    std::vector<std::unique_ptr<CFolderQuexilCol>> folders = Listed();
    ASSERT_FALSE(folders.empty());
    CFolderQuexilCol& folder = *folders.front();
    const CString where =
        " WHERE COLTYPE = 'QX' AND LIBNAME = 'QXDISK' AND COLNAME = '" + folder.m_strCollectionName + "'";
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = '0'" + where, m_window.get()));
    ASSERT_TRUE(folder.UpdateFlags(CString()));
    RunSqlQueue();
    const CString cached = Query("SELECT FLAGS FROM QUSRSYS/QAZKMCOLS" + where).Value(0, "FLAGS");
    const CString computed =
        Query("SELECT QZKMCNQXF('QXDISK', ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {folder.m_strCollectionName})
            .Value(0, "FLAGS");
    EXPECT_EQ(CString(cached).Trim(), CString(computed).Trim());
    EXPECT_EQ(CString(computed).Left(1), "1");
}

TEST_F(DiskHostActionsTest, ANewDescriptionIsWrittenToTheRunInformation)
{
    std::vector<std::unique_ptr<CFolderQuexilCol>> folders = Listed();
    ASSERT_FALSE(folders.empty());
    CFolderQuexilCol& folder = *folders.front();
    const CString name = folder.m_strCollectionName;
    CString title;
    AnswerNextInputDialog("Peak's end", &title);
    ASSERT_TRUE(folder.ChangeDescription());
    EXPECT_NE(title.Find("Collection Description"), -1) << title.ToStdString();
    for (const auto& listed : Listed())
        if (listed->m_strCollectionName == name)
        {
            EXPECT_EQ(listed->GetValueByName("COLLDESC"), "Peaks end");
        }
}

namespace
{
// A host of release 7.1: no flags in the collections cache, the older root menu.
class DiskOldReleaseHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.release = "V7R1M0";
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CRemoteDBCommand::Clear();
    }
};
} // namespace

TEST_F(DiskOldReleaseHostTest, NoFlagsUpdateIsQueuedAndTheRootTakesTheOlderMenu)
{
    CFolderQuexilLib library(nullptr, LibraryListEntry("QXDISK"));
    CFolderQuexilCol folder(&library, "QXDISK", "Qxq1", kSystem);
    folder.SetOwnerWindow(m_window.get());
    ASSERT_EQ(folder.GetServerVRMNumber(), 710);
    EXPECT_TRUE(folder.UpdateFlags(CString()));
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0);
    CFolderQuexil root(nullptr, kSystem);
    root.SetOwnerWindow(m_window.get());
    EXPECT_EQ(root.GetMenuId(), 5287u);
}

TEST_F(DiskHostActionsTest, OnANewHostTheRootTakesTheNewerMenu)
{
    CFolderQuexil root(nullptr, kSystem);
    root.SetOwnerWindow(m_window.get());
    ASSERT_EQ(root.GetServerVRMNumber(), 750);
    EXPECT_EQ(root.GetMenuId(), 4947u);
}

TEST_F(DiskHostActionsTest, SummaryTablesAreMadeByTheServerRoutinesAndSetTheSummarisedFlag)
{
    CServerRoutineMgr::Install();
    std::vector<std::unique_ptr<CFolderQuexilCol>> folders = Listed();
    ASSERT_FALSE(folders.empty());
    CFolderQuexilCol& folder = *folders.back();
    const CString name = folder.m_strCollectionName;
    ASSERT_TRUE(folder.CreateSummaryTables()) << Logged().right(2000).toStdString();
    for (const char* prefix : {"QAZKMQXINTI_", "QAZKMQXTSUM_"})
        EXPECT_FALSE(Query("SELECT * FROM QXDISK/" + CString(prefix) + name).rows.empty()) << prefix;
    const CString flags =
        Query("SELECT QZKMCNQXF('QXDISK', ?) AS FLAGS FROM SYSKVD/SYSDUMMY1", {name}).Value(0, "FLAGS");
    EXPECT_EQ(flags.Left(2), "11");
}

TEST_F(DiskHostActionsTest, ASubmittedStartMakesTheCollectionAndEndsItAtItsIntervalLimit)
{
    // A system-level variable takes *ALLOBJ.
    ASSERT_NE(Run("QSYS/ADDENVVAR ENVVAR(QPY_QX_HDWR_OPT) VALUE(1) LEVEL(*SYS) REPLACE(*YES)"), 0);
    ASSERT_EQ(Control("special TESTUSER *ALLOBJ"), "ok");
    // The hardware option of the host: 0 leaves the hardware file out even with HDWF(*YES).
    for (const auto& [option, hardwareMembers] : {std::pair{"1", 1}, {"0", 0}})
    {
        ASSERT_EQ(Run(CString("QSYS/ADDENVVAR ENVVAR(QPY_QX_HDWR_OPT) VALUE(") + option + ") LEVEL(*SYS) REPLACE(*YES)"),
                  0)
            << Session()->GetHostMessages().GetString();
        const CString name = CString("H91S") + option;
        ASSERT_EQ(Run("QSYS/SBMJOB CMD(QSYS/STRQX DFN(NIGHTLY) COL(" + name +
                      ") LIB(QXDISK) TEXT('Started here') RPLDTA(*YES) COLITV(1) HDWF(*YES) ENDCOL((*NBRITV 2) )) "
                      "JOB(QPYQXCOL) CNTRYID(US) CCSID(37)"),
                  0)
            << Session()->GetHostMessages().GetString();
        CString reason;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                for (const auto& folder : Listed())
                    if (folder->m_strCollectionName.CompareNoCase(name) == 0 && !folder->IsActive())
                        reason = folder->GetValueByName("ENDRSN");
                return !reason.IsEmpty();
            },
            30000));
        EXPECT_EQ(reason, CFolderQuexilCol::EndReasonText("I")) << option;
        EXPECT_EQ(Members("QXDISK", name), 3 + hardwareMembers) << "run, intervals, statistics: " << option;
        const LookupRows intervals = Query("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE "
                                           "SYSTEM_TABLE_SCHEMA = 'QXDISK' AND SYSTEM_TABLE_NAME = 'QAPYQXINTI' AND "
                                           "SYSTEM_TABLE_MEMBER = ? AND NUMBER_ROWS = 2",
                                           {name});
        EXPECT_EQ(CString(intervals.Value(0, "N")), "1") << "two intervals: " << option;
    }
    EXPECT_EQ(Run("QSYS/RMVENVVAR ENVVAR(QPY_QX_HDWR_OPT) LEVEL(*SYS)"), 0);
    EXPECT_NE(Run("QSYS/RMVENVVAR ENVVAR(QPY_QX_HDWR_OPT) LEVEL(*SYS)"), 0) << "removed already";
    ASSERT_EQ(Control("special TESTUSER"), "ok");
    // The host's own refusals.
    EXPECT_NE(Run("QSYS/STRQX DFN(NODFN) COL(H91X) LIB(QXDISK)"), 0);
    EXPECT_NE(Run("QSYS/STRQX DFN(NIGHTLY) COL(H91X) LIB(NOLIB)"), 0);
    EXPECT_NE(Run("QSYS/STRQX DFN(NIGHTLY) COL(H91X) LIB(QXDISK) ENDCOL((*NBRITV 0))"), 0);
}
