// Work management's output-queue and spooled-file lists and the system folder's user profiles
// on the real main window and the demo host, by real events: the lists show what the host
// holds, a printer queue's row opens to its files, a file's Delete removes it on the host,
// and a profile's Delete removes one that owns nothing and shows the host's refusal for one
// that owns objects.
#include "HostObjectsUserPath.h"

#include "ActiveJobSheet.h"
#include "FolderBaseMember.h"
#include "FolderBaseObject.h"
#include "FolderJob.h"
#include "FolderThread.h"
#include "FolderUser.h"
#include "FolderWRKOUTQ.h"
#include "FolderWRKSPLF.h"
#include "FolderWRKUSRPRF.h"
#include "FoldersResourceIds.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <functional>
#include <map>

namespace
{
constexpr UINT kGrantAuthority = 37563;
constexpr UINT kRegisterWithProduct = 37561;

class LiveWorkListsUserPathTest : public HostObjectsUserPath
{
protected:
    // "KEY=VALUE" of the columns of every row of the host's statement, sorted.
    QStringList HostRows(const CString& sql, const std::vector<CString>& columns)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows)) << sql.GetString();
        QStringList found;
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            QStringList values;
            for (const CString& column : columns)
                values << CString(rows.Value(i, column)).Trim().Q();
            found << values.join(" ");
        }
        found.sort();
        return found;
    }
    // The same columns of the list's rows of the class, once the list is idle and shows as many.
    template <class Folder> QStringList ListedRows(const std::vector<CString>& columns, qsizetype expected)
    {
        QStringList found;
        PumpUntil(
            [&]
            {
                found.clear();
                if (!RowsSettled())
                    return false;
                for (CFolder* row : m_list->GetFolderArray())
                    if (dynamic_cast<Folder*>(row))
                    {
                        QStringList values;
                        for (const CString& column : columns)
                            values << (column == "0" ? row->GetValue(0) : row->GetValueByName(column)).Trim().Q();
                        found << values.join(" ");
                    }
                return found.size() == expected;
            },
            60000);
        found.sort();
        return found;
    }
    // The list's headings, in order.
    QStringList Headings()
    {
        QStringList headings;
        CListCtrl& list = m_list->GetListCtrl();
        for (int column = 0; column < list.GetColumnCount(); ++column)
            headings << QString(list.GetColumnHeading(column).Q()).replace('\n', ' ');
        return headings;
    }
};
} // namespace

// The three lists' statements for the edge cases of their filters, run on the host: each
// returns the rows of the host's state that its filter names, no more.
TEST_F(LiveWorkListsUserPathTest, TheListsStatementsForTheirFiltersEdgeCasesReturnTheHostsRows)
{
    using Pick = std::function<bool(const QStringList&)>;
    // The host's rows (columns joined by blanks, sorted) that the check keeps.
    const auto kept = [](const QStringList& rows, const Pick& keep)
    {
        QStringList found;
        for (const QString& row : rows)
            if (keep(row.split(' ')))
                found << row;
        return found;
    };

    const std::vector<CString> queueColumns = {"OUTPUT_QUEUE_NAME", "OUTPUT_QUEUE_LIBRARY_NAME"};
    const QStringList queues =
        HostRows("SELECT OUTPUT_QUEUE_NAME, OUTPUT_QUEUE_LIBRARY_NAME FROM QSYS2/OUTPUT_QUEUE_INFO", queueColumns);
    ASSERT_GE(queues.size(), 3);
    // A name with its library (queues) or its condition (profiles), what the host's rows keep,
    // and whether the demo holds any.
    struct NamedCase
    {
        const char* name;
        const char* second;
        Pick keep;
        bool some;
    };
    const NamedCase queueCases[] = {
        {"", "", [](const QStringList&) { return true; }, true},
        {"*ALL", "", [](const QStringList&) { return true; }, true},
        {"PRT*", "", [](const QStringList& r) { return r[0].startsWith("PRT"); }, true},
        {"QPRINT", "QGPL", [](const QStringList& r) { return r[0] == "QPRINT" && r[1] == "QGPL"; }, true},
        {"O'Q", "*", [](const QStringList&) { return false; }, false},
    };
    for (const auto& c : queueCases)
    {
        SCOPED_TRACE(c.name);
        const QStringList expected = kept(queues, c.keep);
        EXPECT_EQ(!expected.isEmpty(), c.some) << "the demo host holds such queues";
        EXPECT_EQ(HostRows(CFolderWRKOUTQ::Statement({c.name, c.second}, "NUMBER_OF_FILES DESC"), queueColumns),
                  expected);
    }
    // The list's order: most files first.
    LookupRows ordered;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, CFolderWRKOUTQ::Statement({}, "NUMBER_OF_FILES DESC"), {}, 1000,
                                            m_window.get(), ordered));
    for (size_t i = 1; i < ordered.rows.size(); ++i)
        EXPECT_GE(std::atoi(ordered.Value(i - 1, "NUMBER_OF_FILES").GetString()),
                  std::atoi(ordered.Value(i, "NUMBER_OF_FILES").GetString()));

    const std::vector<CString> fileColumns = {"SPOOLED_FILE_NAME", "USER_NAME", "JOBNAME", "FILE_NUMBER"};
    const CString entries = "SELECT SPOOLED_FILE_NAME, USER_NAME, SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS "
                            "JOBNAME, FILE_NUMBER FROM QSYS2/OUTPUT_QUEUE_ENTRIES";
    const QStringList files = HostRows(entries, fileColumns);
    const QStringList lastDay = HostRows(entries + " WHERE CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY", fileColumns);
    ASSERT_FALSE(files.isEmpty());
    const auto fileFilter = [](const char* user, const char* spoolFile, const char* jobName, bool day)
    {
        CFolderWRKSPLF::Filter filter;
        filter.user = user;
        filter.spoolFile = spoolFile;
        filter.jobName = jobName;
        filter.lastDay = day;
        return filter;
    };
    const struct
    {
        CFolderWRKSPLF::Filter filter;
        const QStringList* from;
        Pick keep;
        bool some;
    } fileCases[] = {
        {fileFilter("*CURRENT", "", "", true), &lastDay, [](const QStringList& r) { return r[1] == "TESTUSER"; },
         true},
        {fileFilter("*", "", "", true), &lastDay, [](const QStringList& r) { return r[1] == "TESTUSER"; }, true},
        {fileFilter("*ALL", "QSYSPRT*", "", false), &files,
         [](const QStringList& r) { return r[0].startsWith("QSYSPRT"); }, true},
        {fileFilter("*ALL", "QPJOB*", "it's", false), &files, [](const QStringList&) { return false; }, false},
    };
    for (const auto& c : fileCases)
    {
        SCOPED_TRACE((c.filter.user + " " + c.filter.spoolFile + " " + c.filter.jobName).GetString());
        const QStringList expected = kept(*c.from, c.keep);
        EXPECT_EQ(!expected.isEmpty(), c.some);
        EXPECT_EQ(HostRows(CFolderWRKSPLF::Statement(c.filter, "TESTUSER", "CREATE_TIMESTAMP DESC"), fileColumns),
                  expected);
    }

    const std::vector<CString> userColumns = {"AUTHORIZATION_NAME", "STATUS"};
    const QStringList users = HostRows("SELECT AUTHORIZATION_NAME, STATUS FROM QSYS2/USER_INFO", userColumns);
    ASSERT_GE(users.size(), 2);
    const NamedCase userCases[] = {
        {"", "", [](const QStringList&) { return true; }, true},
        {"TEST*", "", [](const QStringList& r) { return r[0].startsWith("TEST"); }, true},
        {"*", "", [](const QStringList&) { return false; }, false},
        {"A*B", "", [](const QStringList&) { return false; }, false},
        {"", "STATUS = '*ENABLED'", [](const QStringList& r) { return r[1] == "*ENABLED"; }, true},
    };
    for (const auto& c : userCases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.second);
        const QStringList expected = kept(users, c.keep);
        EXPECT_EQ(!expected.isEmpty(), c.some);
        EXPECT_EQ(HostRows(CFolderWRKUSRPRF::Statement({c.name, c.second}, "AUTHORIZATION_NAME "), userColumns),
                  expected);
    }
}

// "Output queues" shows the host's queues with their status and the number of files on each;
// the printer queue's row opens to its files, and a file's Delete removes it from the host.
TEST_F(LiveWorkListsUserPathTest, TheOutputQueuesAreTheHostsAndAPrinterQueueOpensToItsFiles)
{
    OpenWorkList("Output queues");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CString> columns = {"0", "OUTPUT_QUEUE_LIBRARY_NAME", "OUTPUT_QUEUE_STATUS", "NUMBER_OF_FILES"};
    const QStringList host =
        HostRows("SELECT OUTPUT_QUEUE_NAME, OUTPUT_QUEUE_LIBRARY_NAME, OUTPUT_QUEUE_STATUS, NUMBER_OF_FILES FROM "
                 "QSYS2/OUTPUT_QUEUE_INFO",
                 {"OUTPUT_QUEUE_NAME", "OUTPUT_QUEUE_LIBRARY_NAME", "OUTPUT_QUEUE_STATUS", "NUMBER_OF_FILES"});
    EXPECT_TRUE(host.contains("PRT01 QUSRSYS RELEASED 2")) << host.join(", ").toStdString();
    EXPECT_TRUE(host.contains("HELDQ QGPL HELD 1")) << host.join(", ").toStdString();
    EXPECT_EQ(ListedRows<CFolderBaseObject>(columns, host.size()), host);
    EXPECT_EQ(Headings().mid(0, 6), QStringList({"Output queue", "Output queue library", "Files", "Printer device",
                                                 "Description", "Status"}));

    const int printer = RowNamed<CFolderBaseObject>("PRT01");
    ASSERT_GE(printer, 0);
    DoubleClickRow(printer);
    const QStringList files = HostQueueEntries("QUSRSYS", "PRT01");
    ASSERT_EQ(files.size(), 2);
    QStringList listed;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            listed.clear();
            if (!RowsSettled())
                return false;
            for (CFolder* row : m_list->GetFolderArray())
                if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(row))
                    listed << file->m_strSpoolFile.Q() + " " + file->GetQualifiedJobName().Q() + " " +
                                  file->m_strSpoolNumber.Q();
            listed.sort();
            return listed == files;
        },
        60000))
        << listed.join(", ").toStdString() << " against " << files.join(", ").toStdString();

    const int log = RowNamed<CFolderBaseSpoolFile>("QPJOBLOG");
    ASSERT_GE(log, 0);
    CString command;
    CString answer;
    EXPECT_TRUE(DeleteRowFromMenu(log, command, answer)) << answer.GetString();
    EXPECT_EQ(command.Left(23), "DLTSPLF FILE(QPJOBLOG) ");
    EXPECT_EQ(HostQueueEntries("QUSRSYS", "PRT01").size(), 1);
    EXPECT_TRUE(HostRows("SELECT NUMBER_OF_FILES FROM QSYS2/OUTPUT_QUEUE_INFO WHERE OUTPUT_QUEUE_NAME = 'PRT01'",
                         {"NUMBER_OF_FILES"}) == QStringList({"1"}));
}

// "Spool files" shows the signed-on user's files of the last day, newest first, as the host's
// entries hold them; with the user's filter set to *ALL every file of the day is listed.
TEST_F(LiveWorkListsUserPathTest, TheSpoolFilesAreTheSignedOnUsersOfTheLastDay)
{
    ASSERT_EQ(Run("DSPJOB OPTION(*STSA) OUTPUT(*PRINT)"), 0);
    OpenWorkList("Spool files");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CString> hostColumns = {"SPOOLED_FILE_NAME", "OUTPUT_QUEUE_NAME", "USER_NAME", "FILE_NUMBER",
                                              "STATUS"};
    const CString entries = "SELECT SPOOLED_FILE_NAME, OUTPUT_QUEUE_NAME, USER_NAME, FILE_NUMBER, STATUS FROM "
                            "QSYS2/OUTPUT_QUEUE_ENTRIES WHERE CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY";
    const QStringList mine = HostRows(entries + " AND USER_NAME = 'TESTUSER'", hostColumns);
    EXPECT_TRUE(mine.contains("QSYSPRT HELDQ TESTUSER 3 HELD")) << mine.join(", ").toStdString();
    // The held day-end file and the file the session's job just printed.
    EXPECT_GE(mine.size(), 2);
    const std::vector<CString> listedColumns = {"SPOOLED_FILE_NAME", "0", "USER_NAME", "FILE_NUMBER", "STATUS"};
    QStringList listed = ListedRows<CFolderBaseSpoolFile>(listedColumns, mine.size());
    // The name column shows the queue with its first letter capital.
    for (QString& row : listed)
        row = row.section(' ', 0, 0) + " " + row.section(' ', 1, 1).toUpper() + " " + row.section(' ', 2);
    EXPECT_EQ(listed, mine);
    // Newest first: the first row is no older than the last.
    const auto& rows = m_list->GetFolderArray();
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front()->GetValueByName("CREATE_TIMESTAMP"), rows.back()->GetValueByName("CREATE_TIMESTAMP"));

    CVantrelPreferences::SetString("CVantrelWRKSPLFPane_m_strUser", "*ALL", TRUE);
    const QStringList all = HostRows(entries, hostColumns);
    ASSERT_GT(all.size(), mine.size());
    EXPECT_TRUE(RefreshedUntil([&] { return m_list->GetFolderArray().size() == static_cast<size_t>(all.size()); }))
        << m_list->GetFolderArray().size() << " against " << all.size();
    CVantrelPreferences::SetString("CVantrelWRKSPLFPane_m_strUser", "*CURRENT", TRUE);
}

// "System" → "User profiles" shows the host's profiles with the 25 columns; Delete from a
// profile's menu removes one that owns nothing, and the host refuses one that owns objects.
TEST_F(LiveWorkListsUserPathTest, AUserProfileIsDeletedFromItsMenuUnlessItOwnsObjects)
{
    for (const char* profile : {"GONEUSER", "OWNERUSR"})
        ASSERT_EQ(Control(std::string("addprofile ") + profile + " TESTUSER"), "ok");
    ASSERT_EQ(Control("special TESTUSER *SECADM"), "ok");
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(OWNEDLIB)"), 0);
    ASSERT_EQ(Run("QSYS/CHGOBJOWN OBJ(QSYS/OWNEDLIB) OBJTYPE(*LIB) NEWOWN(OWNERUSR)"), 0);

    OpenExplorerFolder("System", true);
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth", "Halvos Explorer", "System", "User profiles"}, false);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList host = HostRows("SELECT AUTHORIZATION_NAME, STATUS, HOME_DIRECTORY FROM QSYS2/USER_INFO",
                                      {"AUTHORIZATION_NAME", "STATUS", "HOME_DIRECTORY"});
    EXPECT_TRUE(host.contains("GONEUSER *ENABLED /home/GONEUSER")) << host.join(", ").toStdString();
    EXPECT_EQ(ListedRows<CFolderUser>({"0", "STATUS", "HOME_DIRECTORY"}, host.size()), host);
    // Three columns are shown after the name; the row holds the host's value of all 25.
    EXPECT_EQ(Headings(), QStringList({"User name", "Description", "Last used", "Status"}));
    const int me = RowNamed<CFolderUser>("TESTUSER");
    ASSERT_GE(me, 0);
    CFolder* row = m_list->GetFolderArray()[static_cast<size_t>(me)];
    LookupRows mine;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT * FROM QSYS2/USER_INFO WHERE AUTHORIZATION_NAME = 'TESTUSER'", {}, 10, m_window.get(), mine));
    ASSERT_EQ(mine.rows.size(), 1u);
    const FolderFieldList* fields = m_list->GetCurrentFolder()->GetFieldDefinitions();
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->size(), 25u);
    for (const CFolderField& field : *fields)
    {
        // Each sign-on moves them, the lookup's own too.
        if (field.m_strColumn == "LAST_USED_TIMESTAMP" || field.m_strColumn == "PREVIOUS_SIGNON")
            continue;
        CString value = CString(mine.Value(0, field.m_strColumn)).Trim();
        value = value == "YES" ? CString("Yes") : value == "NO" ? CString("No") : value;
        EXPECT_EQ(row->GetValueByName(field.m_strColumn).Trim(), value) << field.m_strColumn.GetString();
    }
    // The signed-on user's sign-on is the host's record of it.
    EXPECT_FALSE(row->GetValueByName("LAST_USED_TIMESTAMP").IsEmpty());
    EXPECT_EQ(row->GetValueByName("SPECIAL_AUTHORITIES"), "*SECADM");

    CString command;
    CString answer;
    const int gone = RowNamed<CFolderUser>("GONEUSER");
    ASSERT_GE(gone, 0);
    EXPECT_TRUE(DeleteRowFromMenu(gone, command, answer)) << answer.GetString();
    EXPECT_EQ(command, "QSYS/DLTUSRPRF USRPRF(GONEUSER) ");
    EXPECT_TRUE(HostRows("SELECT AUTHORIZATION_NAME FROM QSYS2/USER_INFO WHERE AUTHORIZATION_NAME = 'GONEUSER'",
                         {"AUTHORIZATION_NAME"})
                    .isEmpty());

    ASSERT_TRUE(RefreshedUntil([&] { return RowNamed<CFolderUser>("OWNERUSR") >= 0; }));
    const int owner = RowNamed<CFolderUser>("OWNERUSR");
    ASSERT_GE(owner, 0);
    EXPECT_FALSE(DeleteRowFromMenu(owner, command, answer));
    EXPECT_NE(answer.Find("CPF2214"), -1) << answer.GetString();
    EXPECT_EQ(HostRows("SELECT AUTHORIZATION_NAME FROM QSYS2/USER_INFO WHERE AUTHORIZATION_NAME = 'OWNERUSR'",
                       {"AUTHORIZATION_NAME"}),
              QStringList({"OWNERUSR"}));
    Run("QSYS/DLTLIB LIB(OWNEDLIB)");
    Control("special TESTUSER");
}

// An active-jobs filter that matches no job is an empty list, not a failure; with the ended
// jobs listed, the demo's day-end job opens to the files it left.
TEST_F(LiveWorkListsUserPathTest, ActiveJobsMatchingNothingListNothingAndAnEndedJobOpensToItsFiles)
{
    CVantrelPreferences::SetString("ActiveJobsJobName", "NOSUCHJOB", TRUE);
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return RowsSettled() && Logged().contains("List active jobs: "); }, 60000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(m_list->GetFolderArray().empty());
    EXPECT_FALSE(Logged().contains("List Active jobs, failed")) << Logged().right(2000).toStdString();

    // The host's jobs use the processor at their own rates: the busiest come first.
    CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
    Open({"Zyvanth", "Halvos Explorer", "Work management", "Active jobs"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && m_list->GetFolderArray().size() > 5; }, 60000));
    std::vector<double> cpu;
    for (CFolder* row : m_list->GetFolderArray())
        cpu.push_back(row->GetValueByName("CPUPCT").Trim().Q().toDouble());
    EXPECT_GT(cpu.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(cpu.rbegin(), cpu.rend())) << QString::number(cpu.front()).toStdString();

    // The busiest job's Properties open the live-job sheet on that job.
    auto* busiest = dynamic_cast<CFolderJob*>(m_list->GetFolderArray().front());
    ASSERT_NE(busiest, nullptr);
    const CString name = busiest->GetJobName();
    CActiveJobSheet* sheet = OpenedJobSheet(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_strJobName.Trim(), name);
    EXPECT_GE(sheet->GetJobText().Find(name), 0) << sheet->GetJobText().GetString();
    sheet->DestroyWindow();

    // The ended jobs of that name: a long list would keep the row out of sight.
    CVantrelPreferences::SetString("ActiveJobsJobName", "DAYEND", TRUE);
    CVantrelPreferences::SetString("ActiveJobsStatus", "*OUTQ", TRUE);
    Open({"Zyvanth", "Halvos Explorer", "Work management", "Active jobs"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(RowNamed<CFolder>("DAYEND"), 0);
    const QStringList files =
        HostRows("SELECT SPOOLED_FILE_NAME, FILE_NUMBER FROM QSYS2/OUTPUT_QUEUE_ENTRIES WHERE JOB_NAME LIKE '104720/%'",
                 {"SPOOLED_FILE_NAME", "FILE_NUMBER"});
    ASSERT_FALSE(files.isEmpty());
    // The row is opened again while a loaded host's first answer has not come.
    QStringList listed;
    QElapsedTimer sinceClick;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (!RowsSettled())
                return false;
            listed.clear();
            int opener = -1;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* file = dynamic_cast<CFolderBaseSpoolFile*>(shown[i]))
                    listed << file->m_strSpoolFile.Q() + " " + file->m_strSpoolNumber.Q();
                else if (shown[i]->GetValue(0).Trim().CompareNoCase("DAYEND") == 0)
                    opener = static_cast<int>(i);
            listed.sort();
            if (opener >= 0 && (!sinceClick.isValid() || sinceClick.elapsed() > 3000))
            {
                DoubleClickRow(opener);
                sinceClick.start();
            }
            return listed == files;
        },
        60000))
        << listed.join(", ").toStdString() << " against " << files.join(", ").toStdString();
    CVantrelPreferences::SetString("ActiveJobsStatus", "*ACTIVE", TRUE);
    CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
}

// The busiest active job's row opened lists its thread as the host reports it: its user and
// processor share are the job's; the first listing resets the thread's elapsed figures and a
// refresh counts on from there; the thread's Properties open the live-job sheet at the thread.
TEST_F(LiveWorkListsUserPathTest, AnActiveJobOpensToItsThreadWhoseElapsedFiguresCountFromTheFirstListing)
{
    CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && m_list->GetFolderArray().size() > 5; }, 60000));
    auto* job = dynamic_cast<CFolderJob*>(m_list->GetFolderArray().front());
    ASSERT_NE(job, nullptr);
    const CString name = job->GetJobName(), user = job->GetJobUser(), number = job->GetJobNumber();
    const QStringList host = HostRows(
        "SELECT AUTHORIZATION_NAME, ELAPSED_CPU_PERCENTAGE, THREAD_COUNT FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X "
        "WHERE JOB_NAME = '" +
            number + "/" + user + "/" + name + "'",
        {"AUTHORIZATION_NAME", "ELAPSED_CPU_PERCENTAGE", "THREAD_COUNT"});
    ASSERT_EQ(host.size(), 1);
    const QStringList facts = host.front().split(' ');
    ASSERT_EQ(facts.size(), 3);

    DoubleClickRow(0);
    CFolderThread* thread = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            thread = nullptr;
            if (RowsSettled() && m_list->GetFolderArray().size() == 1)
                thread = dynamic_cast<CFolderThread*>(m_list->GetFolderArray().front());
            return thread != nullptr;
        },
        60000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(QString::number(m_list->GetFolderArray().size()), facts[2]);
    EXPECT_EQ(thread->GetValue(0), "0000000000000001");
    EXPECT_EQ(thread->GetQualifiedName(), CFolderJob::QualifiedJobName(name, user, number) + ":00000001");
    EXPECT_EQ(thread->GetValueByName("CURUSER").Q(), facts[0]);
    EXPECT_DOUBLE_EQ(thread->GetValueByName("CPUPCT").Q().toDouble(), facts[1].toDouble());
    EXPECT_GT(facts[1].toDouble(), 0.0);
    EXPECT_EQ(thread->GetValueByName("TYPE"), "User");
    EXPECT_EQ(thread->GetValueByName("PRIORITY"), "20");
    // Milliseconds a second: the percentage in tenths.
    const int perSecond = static_cast<int>(facts[1].toDouble() * 10 + 0.5);
    const auto cpu = [&]
    {
        auto* shown =
            m_list->GetFolderArray().empty() ? nullptr : dynamic_cast<CFolderThread*>(m_list->GetFolderArray().front());
        return shown ? std::atoi(shown->GetValueByName("CPU").GetString()) : -1;
    };
    EXPECT_LE(cpu(), perSecond * 120) << "the first listing resets the elapsed figures";

    // Later listings of the same job count on from the first.
    ASSERT_EQ(Control("clock 20000"), "ok");
    EXPECT_TRUE(RefreshedUntil([&] { return cpu() >= perSecond * 5000; })) << cpu();
    ASSERT_EQ(Control("clock 100"), "ok");

    CActiveJobSheet* sheet = OpenedJobSheet(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_strJobName.Trim(), name);
    EXPECT_EQ(sheet->m_strThread, "00000001");
    sheet->DestroyWindow();
}

// The collector's row opened lists its three threads, each in its own status as the host lists
// them; a second thread's Properties open the live-job sheet on that thread and its own stack.
TEST_F(LiveWorkListsUserPathTest, AThreadedJobOpensToItsThreadsAndASecondThreadsSheetShowsItsStack)
{
    CVantrelPreferences::SetString("ActiveJobsJobName", "QYPSPFRCOL", TRUE);
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    const int collector = RowNamed<CFolderJob>("QYPSPFRCOL");
    ASSERT_GE(collector, 0);
    DoubleClickRow(collector);
    EXPECT_EQ(ListedRows<CFolderThread>({"0", "STATUS"}, 3),
              (QStringList{"0000000000000001 EVTW", "0000000000000011 DEQW", "0000000000000012 TIMW"}));
    CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
    int second = -1;
    for (size_t i = 0; i < m_list->GetFolderArray().size(); ++i)
        if (m_list->GetFolderArray()[i]->GetValue(0) == "0000000000000011")
            second = static_cast<int>(i);
    ASSERT_GE(second, 0);

    CActiveJobSheet* sheet = OpenedJobSheet(second);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_strThread, "00000011");
    CActiveJobPageCallStack& stack = sheet->m_pageCallStack;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return stack.m_bInitDone && !stack.IsWorkerRunning() && stack.m_list.GetItemCount() == 1 &&
                   stack.m_list.GetItemText(0, 4) == "CollectDiskData";
        },
        30000))
        << stack.m_list.GetItemCount();
    EXPECT_EQ(stack.m_list.GetItemText(0, 2), "QYPSDSKCOL");
    sheet->DestroyWindow();
}

// A profile's row grants it the performance files of a typed library (six grants, the matching
// ones taking effect) and registers it with the product, which gives it the collector files.
TEST_F(LiveWorkListsUserPathTest, AProfilesMenuGrantsItALibrarysPerformanceFilesAndRegistersIt)
{
    ASSERT_EQ(Control("addprofile GRANTUSR TESTUSER"), "ok");
    ASSERT_EQ(Control("special TESTUSER *SECADM"), "ok");
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(GRANTLB)"), 0);
    ASSERT_EQ(Run("QSYS/CRTPF FILE(GRANTLB/QAPMCONF) RCDLEN(80)"), 0);
    const auto privileges = [&](const CString& library, const CString& file)
    {
        return HostRows("SELECT AUTHORIZATION_NAME FROM QSYS2/OBJECT_PRIVILEGES WHERE SYSTEM_OBJECT_SCHEMA = " +
                            SqlLiteral(library) + " AND SYSTEM_OBJECT_NAME = " + SqlLiteral(file) +
                            " AND AUTHORIZATION_NAME = 'GRANTUSR'",
                        {"AUTHORIZATION_NAME"});
    };
    ASSERT_TRUE(privileges("GRANTLB", "QAPMCONF").isEmpty());

    OpenExplorerFolder("System", true);
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth", "Halvos Explorer", "System", "User profiles"}, false);
    ASSERT_FALSE(HasFatalFailure());
    int row = RowNamed<CFolderUser>("GRANTUSR");
    ASSERT_GE(row, 0);
    CRemoteCommandQueue::Install().Clear();
    CString title;
    const auto asked = OnNextDialog<CVantrelInputDlg>(
        [&title](CVantrelInputDlg& dialog)
        {
            title = dialog.m_strTitle;
            Type(dialog, IDC_VALUE, "GRANTLB");
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(row, kGrantAuthority);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return *asked; }, 30000));
    // Only the QAPM* pattern matches a file of the library.
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({false, true, false, false, false, false}));
    EXPECT_EQ(title, "Grant authority to library");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand,
              "QSYS/GRTOBJAUT OBJ(GRANTLB/QAPM*) OBJTYPE(*FILE) USER(GRANTUSR) AUT(*OBJEXIST *OBJMGT *OBJOPR *OBJREF "
              "*READ *EXECUTE) REPLACE(*YES)");
    EXPECT_EQ(privileges("GRANTLB", "QAPMCONF"), QStringList({"GRANTUSR"}));

    EXPECT_TRUE(privileges("QUSRSYS", "QAPEXDFN").isEmpty());
    CRemoteCommandQueue::Install().Clear();
    row = RowNamed<CFolderUser>("GRANTUSR");
    ASSERT_GE(row, 0);
    ChooseFromRowMenu(row, kRegisterWithProduct);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "QZKMGUI/ADDZKMUSR USERNAME(GRANTUSR) ");
    EXPECT_EQ(privileges("QUSRSYS", "QAPEXDFN"), QStringList({"GRANTUSR"}));
    Run("QSYS/DLTLIB LIB(GRANTLB)");
    Control("special TESTUSER");
}
