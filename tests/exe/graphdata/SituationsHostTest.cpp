// The maker's job-wait situations on the demo host: each statement, as the situations
// editor accepts it and the report path runs it, finds exactly the intervals planted in
// the newest job-wait collection, the rows of its analysis table, and nothing elsewhere.
#include "HostTestSupport.h"

#include "ComponentTypes.h"
#include "ODBCDataManager.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSituationsEditorDlg.h"
#include "Workstation.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include "PumpUntil.h"
#include "ResourceLibrary.h"

#include <set>

namespace
{
struct MakersSituation
{
    CString id;
    CString sql;
};

// The maker's rows of the component's catalogue beside the program.
std::vector<MakersSituation> MakersSituations(const char* code)
{
    std::vector<MakersSituation> rows;
    const CString path = CVantrelPaths::JoinPath(GetExeDir(), "Kelv" + CString(code) + ".mdb");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.ToStdString().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, SQLSTMT, FILTERDFT FROM SITUATIONS WHERE KVDDEFINED = 1 ORDER BY ID", -1,
                       &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
    {
        auto text = [statement](int column)
        {
            const unsigned char* value = sqlite3_column_text(statement, column);
            return CString(value ? reinterpret_cast<const char*>(value) : "");
        };
        CString sql = text(1);
        sql.Replace("<<FILTER>>", text(2));
        rows.push_back({text(0), sql});
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

int ComponentType(const char* code)
{
    for (int type = 0; type < 40; ++type)
        if (GetComponentCode(type) == code)
            return type;
    return -1;
}

class SituationsHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 3;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        InstallReportDefinitions();
    }
    void TearDown() override
    {
        SetReportDefinitionLink(nullptr);
        HostSqlSuite::TearDown();
    }

    // "ID INTERVAL" of every row, or the statement's error.
    std::set<CString> Pairs(const CString& sql, const CString& library, const CString& member, CString& log,
                            const char* code = "VK")
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(sql);
        d.m_iComponentType = ComponentType(code);
        d.m_strLibraryName = d.m_strCollectionLib = library;
        d.m_strMemberName = d.m_strCollectionName = member;
        std::set<CString> pairs;
        if (!d.PrepareDefinition())
        {
            log = "not prepared";
            return pairs;
        }
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
        {
            log = manager.GetMessageLog();
            pairs.insert("failed");
            return pairs;
        }
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString id, interval;
            manager.GetFieldValue("ID", id);
            manager.GetFieldValue("INTERVAL", interval);
            pairs.insert(id.Trim() + " " + interval.Trim());
        }
        return pairs;
    }
    std::vector<std::pair<CString, CString>> Members(const CString& file = "QAPYVKSTS")
    {
        CString log;
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL("SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = '" + file +
                 "' ORDER BY TABLE_SCHEMA, TABLE_PARTITION");
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        std::vector<std::pair<CString, CString>> members;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            return members;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            CString library, member;
            manager.GetFieldValue("TABLE_SCHEMA", library);
            manager.GetFieldValue("TABLE_PARTITION", member);
            members.emplace_back(library.Trim(), member.Trim());
        }
        return members;
    }
    struct Busy
    {
        CString member;
        std::set<CString> analysis; // its analysis table's "ID INTERVAL" pairs
    };
    // The collection of the library whose analysis table holds rows.
    Busy BusyCollection(const CString& library, const CString& file, const CString& table, const char* code = "VK")
    {
        Busy busy;
        for (const auto& [owner, member] : Members(file))
        {
            if (owner != library)
                continue;
            CString log;
            const std::set<CString> rows =
                Pairs("SELECT ID, INTERVAL FROM " + library + "/" + table + member, library, member, log, code);
            if (rows.count("failed") == 0 && !rows.empty())
                busy = {member, rows};
        }
        return busy;
    }
    static std::set<CString> PlantedOf(const std::set<CString>& analysis, const CString& id)
    {
        std::set<CString> planted;
        for (const CString& pair : analysis)
            if (pair.Left(id.GetLength() + 1) == id + " ")
                planted.insert(pair);
        return planted;
    }
};
} // namespace

TEST_F(SituationsHostTest, JobWaitStatementsFindExactlyThePlantedIntervals)
{
    const std::vector<MakersSituation> situations = MakersSituations("VK");
    ASSERT_EQ(situations.size(), 8u);
    const std::vector<std::pair<CString, CString>> members = Members();
    ASSERT_GE(members.size(), 2u);
    // The newest collection of VKDATA1 has the analysis table; the others hold no situation.
    const auto [busy, analysis] = BusyCollection("VKDATA1", "QAPYVKSTS", "QAZKMVKANL_DTL_");
    ASSERT_FALSE(busy.IsEmpty()) << "a VKDATA1 collection with its analysis table";

    for (const MakersSituation& s : situations)
    {
        SCOPED_TRACE(s.id.ToStdString());
        // The editor's own checks of the select list and the first column.
        CVantrelSituationsEditorDlg editor(kSystem, "VKDATA1", busy, "750", ComponentType("VK"), nullptr, s.id);
        editor.m_strName = editor.m_strProblem = editor.m_strResolution = "x";
        editor.m_strSQL = s.sql;
        int control = -1;
        EXPECT_EQ(editor.CheckSituation(control), "");

        CString log;
        const std::set<CString> found = Pairs(s.sql, "VKDATA1", busy, log);
        const std::set<CString> planted = PlantedOf(analysis, s.id);
        EXPECT_EQ(found, planted) << log.ToStdString();
        EXPECT_GE(planted.size(), 2u);
        EXPECT_LE(planted.size(), 20u);
        for (const auto& [library, member] : members)
        {
            if (member != busy)
            {
                EXPECT_TRUE(Pairs(s.sql, library, member, log).empty())
                    << library.ToStdString() << "/" << member.ToStdString() << " is quiet";
            }
        }
    }
}

TEST_F(SituationsHostTest, HitsNameTheirJobAndThreadOrTheirTask)
{
    const CString busy = BusyCollection("VKDATA1", "QAPYVKSTS", "QAZKMVKANL_DTL_").member;
    ASSERT_FALSE(busy.IsEmpty());
    // A job's thread: "name / user / number: thread"; a system task: its name and task count.
    const QRegularExpression thread(QStringLiteral("^[A-Z0-9]+ / [A-Z0-9]+ / \\d{6}: [0-9A-F]{8}$"));
    const QRegularExpression task(QStringLiteral("^(SMPOOLMGR|DBL3-IO-0001): +100[89]$"));
    int threads = 0;
    for (const MakersSituation& s : MakersSituations("VK"))
    {
        SCOPED_TRACE(s.id.ToStdString());
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(CVantrelSituationsEditorDlg::ThreadsStatement(s.sql));
        d.m_iComponentType = ComponentType("VK");
        d.m_strLibraryName = d.m_strCollectionLib = "VKDATA1";
        d.m_strMemberName = d.m_strCollectionName = busy;
        ASSERT_TRUE(d.PrepareDefinition());
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            << manager.GetMessageLog().ToStdString();
        int rows = 0;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow(), ++rows)
        {
            CString name;
            manager.GetFieldValue("JTTHREAD", name);
            name.TrimRight();
            const bool isThread = thread.match(name.Q()).hasMatch();
            EXPECT_TRUE(isThread || task.match(name.Q()).hasMatch()) << name.ToStdString();
            threads += isThread ? 1 : 0;
        }
        EXPECT_GE(rows, 2);
    }
    EXPECT_GT(threads, 0) << "the planted hits include jobs' threads";
}

TEST_F(SituationsHostTest, ShowHitsListsThePlantedIntervalsWithTheirThreads)
{
    QString error;
    ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
        << error.toStdString();
    const Busy collection = BusyCollection("VKDATA1", "QAPYVKSTS", "QAZKMVKANL_DTL_");
    const CString busy = collection.member;
    const std::set<CString> planted = PlantedOf(collection.analysis, "1");
    ASSERT_FALSE(busy.IsEmpty());
    const MakersSituation first = MakersSituations("VK").front();
    CVantrelSituationsEditorDlg dialog(kSystem, "VKDATA1", busy, "750", ComponentType("VK"), nullptr, CString());
    std::set<CString> listed;
    std::vector<CString> threads;
    QTimer::singleShot(0,
                       [&]
                       {
                           if (!PumpUntil([&] { return dialog.m_bInitDone != FALSE; }))
                               return;
                           dialog.GetDlgItem(4333)->SetWindowText(first.sql);
                           QWidget* button = dialog.GetDlgItem(1157)->GetWidget();
                           QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                           CODBCDataManager* manager = dialog.m_pHitsDataManager.get();
                           const bool got = PumpUntil([&] { return manager && dialog.m_lstHits.GetItemCount() > 0; });
                           if (got)
                               for (manager->MoveFirstRow(); !manager->IsEOF(); manager->MoveNextRow())
                               {
                                   CString id, interval, thread;
                                   manager->GetFieldValue("ID", id);
                                   manager->GetFieldValue("INTERVAL", interval);
                                   manager->GetFieldValue("JTTHREAD", thread);
                                   listed.insert(id.Trim() + " " + interval.Trim());
                                   threads.push_back(thread.TrimRight());
                               }
                           QWidget* cancel = dialog.GetDlgItem(IDCANCEL)->GetWidget();
                           QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
                       });
    dialog.DoModal();
    resources::UnloadResourceLibrary();
    EXPECT_EQ(listed, planted);
    EXPECT_EQ(dialog.m_lstHits.GetSafeHwnd(), nullptr);
    ASSERT_FALSE(threads.empty());
    for (const CString& thread : threads)
        EXPECT_TRUE(thread.Find(" / QUSER / ") > 0 || thread.Left(9) == "SMPOOLMGR") << thread.ToStdString();
}

TEST_F(SituationsHostTest, SystemStatementsFindThePlantedIntervals)
{
    const std::vector<MakersSituation> situations = MakersSituations("CS");
    ASSERT_EQ(situations.size(), 9u);
    const auto [busy, analysis] = BusyCollection("QPFRDATA", "QAPMSYSTEM", "QAZKMCSANL_", "CS");
    ASSERT_FALSE(busy.IsEmpty()) << "a QPFRDATA collection with its analysis table";
    for (const MakersSituation& s : situations)
    {
        SCOPED_TRACE(s.id.ToStdString());
        CString log;
        const std::set<CString> found = Pairs(s.sql, "QPFRDATA", busy, log, "CS");
        const std::set<CString> planted = PlantedOf(analysis, s.id);
        EXPECT_EQ(found, planted) << log.ToStdString();
        EXPECT_GE(planted.size(), 2u);
        EXPECT_LE(planted.size(), 20u);
        // Every other collection with the situation's file holds none of it.
        const CString file = s.id == "5" || s.id == "7"                  ? "QAPMPOOLB"
                             : s.id == "3" || s.id == "4" || s.id == "9" ? "QAPMDISK"
                                                                         : "QAPMSYSTEM";
        for (const auto& [library, member] : Members(file))
        {
            if (member != busy)
            {
                EXPECT_TRUE(Pairs(s.sql, library, member, log, "CS").empty())
                    << library.ToStdString() << "/" << member.ToStdString() << " is quiet";
            }
        }
    }
}

TEST_F(SituationsHostTest, SystemStatementsPassTheEditorsChecks)
{
    const std::vector<MakersSituation> situations = MakersSituations("CS");
    ASSERT_EQ(situations.size(), 9u);
    for (const MakersSituation& s : situations)
    {
        CVantrelSituationsEditorDlg editor(kSystem, "QPFRDATA", "Q001", "750", ComponentType("CS"), nullptr, s.id);
        editor.m_strName = editor.m_strProblem = editor.m_strResolution = "x";
        editor.m_strSQL = s.sql;
        int control = -1;
        EXPECT_EQ(editor.CheckSituation(control), "") << s.id.ToStdString();
    }
}
