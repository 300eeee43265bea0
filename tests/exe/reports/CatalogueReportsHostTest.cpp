// Every report of the product catalogues runs on a demo host over a collection of its
// kind and returns rows whose columns all have captions; every graph's fields are
// columns of its report.
#include "CatalogMenuIds.h"
#include "ComponentTypes.h"
#include "DiskResponseMapping.h"
#include "HostTestSupport.h"
#include "JobHelpers.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionServices.h"
#include "ReportSubQueries.h"
#include "SqlDataManagerFactory.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "ZYVColInfo.h"
#include "ZYVDataDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace
{
struct CollectionKind
{
    const char* code;
    const char* library;
    const char* file; // a file every collection the reports need holds a member of
    size_t reports;   // distinct report numbers the catalogue offers at the least
    size_t graphs;
};
const CollectionKind kKinds[] = {
    {"CS", "QPFRDATA", "QAPMCONF", 21, 9},
    {"VK", "VKDATA1", "QAPYVKRUNI", 7, 3},
    {"QX", "QXDISK", "QAPYQXOBJR", 4, 1}, // a *ALL collection: the object reports need its trace files
    {"GV", "PEXDATA", "QAYPERUNI", 4, 1},
};

class CatalogueReportsHostTest : public HostSqlSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        HostSqlSuite::SetUp();
        InstallReportDefinitions();
        CReportCatalog::ClearCatalogCaches();
    }
    void TearDown() override
    {
        CReportCatalog::ClearCatalogCaches();
        SetReportDefinitionLink(nullptr);
        HostSqlSuite::TearDown();
    }

    // The rows of a statement on the host, as the report's columns and cell texts.
    bool Run(CVantrelQueryDefinition& definition, LookupRows& rows, CString& log)
    {
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        const bool ok = manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1);
        log = manager.GetMessageLog();
        if (!ok)
            return false;
        rows.columns = manager.m_vecColumnNames;
        for (const auto& [row, cells] : manager.m_mapRowCache)
            rows.rows.push_back(cells.Cells());
        return true;
    }

    // The collections of the kind's library, by the members of its run file.
    std::vector<CString> Members(const CollectionKind& kind)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(CString("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '") + kind.library +
                 "' AND TABLE_NAME = '" + kind.file + "' ORDER BY TABLE_PARTITION");
        LookupRows rows;
        CString log;
        std::vector<CString> members;
        if (Run(d, rows, log))
            for (size_t row = 0; row < rows.rows.size(); ++row)
                members.push_back(rows.Value(row, "TABLE_PARTITION").Trim());
        return members;
    }

    CString FirstMember(const CollectionKind& kind)
    {
        const std::vector<CString> members = Members(kind);
        return members.empty() ? CString() : members.front();
    }
    // The library's summarised job-wait collection, which the summary's reports (version 1) read.
    CString SummarisedMember(const CollectionKind& kind)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(CString("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND LIBNAME = '") + kind.library +
                 "' AND SUBSTR(FLAGS, 1, 4) = '1111'");
        LookupRows rows;
        CString log;
        return Run(d, rows, log) && !rows.rows.empty() ? CString(rows.Value(0, "COLNAME")).Trim() : CString();
    }

    // The definition a report of the kind runs under: a system collection's own, with the
    // collection's assigned cores and its busiest task, as its folder and job list give them.
    std::unique_ptr<CVantrelQueryDefinition> MakeDefinition(const char* code, const CString& library,
                                                            const CString& member)
    {
        std::unique_ptr<CVantrelQueryDefinition> d;
        if (CString(code) == "CS")
        {
            auto own = std::make_unique<CZYVDataDefinition>(kSystem, library, CString(), member);
            CZYVColInfo info(m_window.get(), kSystem, library, member);
            if (info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true))
                own->m_strCPC = info.m_strAssignedCores;
            const auto task = BusiestTask(library, member);
            if (task.size() == 4)
            {
                own->SetTDE(task[0]);
                own->m_strJobInfo = PadOrTruncate(task[1], 10) + " " + PadOrTruncate(task[2], 10) + " " + task[3];
            }
            d = std::move(own);
        }
        else
            d = std::make_unique<CVantrelQueryDefinition>(kSystem, "", "", "");
        d->m_iComponentType = GetComponentType(code);
        d->m_strLibraryName = d->m_strCollectionLib = library;
        d->m_strMemberName = d->m_strCollectionName = member;
        return d;
    }

    // The element (in hexadecimal), name, user and number of the collection's busiest task.
    std::vector<CString> BusiestTask(const CString& library, const CString& member)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.m_iComponentType = GetComponentType("CS");
        d.m_strLibraryName = d.m_strCollectionLib = library;
        d.m_strMemberName = d.m_strCollectionName = member;
        d.SetSQL("SELECT HEX(JBTDE) AS TDE, JBNAME, JBUSER, JBNBR FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> "
                 "ORDER BY JBCPU DESC FETCH FIRST 1 ROWS ONLY");
        d.PrepareDefinition();
        LookupRows rows;
        CString log;
        std::vector<CString> task;
        if (Run(d, rows, log) && !rows.rows.empty())
            for (const char* column : {"TDE", "JBNAME", "JBUSER", "JBNBR"})
                task.push_back(CString(rows.Value(0, column)).Trim());
        return task;
    }

    // The rows of a statement that reads no collection.
    bool RunSql(const CString& sql, LookupRows& rows, CString& log)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(sql);
        return Run(d, rows, log);
    }

    // The qualified job (number/user/name) of a submitted command, once it has ended.
    CString SubmitAndWait(const CString& command, const CString& name)
    {
        if (m_session->RunCommand(kSystem, "QSYS/SBMJOB CMD(" + command + ") JOB(" + name + ")") != 0)
            return CString();
        const std::string messages = m_session->GetHostMessages().ToStdString();
        std::smatch parts;
        if (!std::regex_search(messages, parts, std::regex(R"(Job (\d{6})/(\w+)/(\w+) submitted)")))
            return CString();
        const CString number(parts[1].str().c_str()), user(parts[2].str().c_str());
        if (!PumpUntil([&] { return GetJobStatus(m_session, name, user, number) == "*OUTQ"; }, 20000))
            return CString();
        return number + "/" + user + "/" + name;
    }
};

TEST_F(CatalogueReportsHostTest, EveryReportRunsOverADemoCollectionOfItsKind)
{
    int reports = 0;
    int multiCollection = 0;
    // The collection kinds whose catalogue ranks disk page faults.
    std::set<CString> pageFaultRankings;
    int trees = 0;
    int subQueryBlocks = 0;
    for (const CollectionKind& kind : kKinds)
    {
        const CString member = FirstMember(kind);
        ASSERT_FALSE(member.IsEmpty()) << kind.code;
        std::map<CString, std::set<CString>> columnsOfReport;
        for (const char* release : {"710", "740", "750"})
        {
            CReportCatalogFilter filter;
            filter.m_strComponentCode = kind.code;
            filter.m_strCategory = "SUM";
            filter.m_strRelease = release;
            const CReportCatalogListPtr list = CReportCatalog::GetReportCatalog(filter);
            ASSERT_FALSE(list->empty()) << kind.code;
            for (const auto& entry : *list)
            {
                const CString name = CString(kind.code) + " report " + entry->m_strReportID + " at " + release;
                const bool summary = CString(kind.code) == "VK" && CString(entry->m_strReportVersion).Trim() == "1";
                const CString runOn = summary ? SummarisedMember(kind) : member;
                ASSERT_FALSE(runOn.IsEmpty()) << name.ToStdString();
                const std::unique_ptr<CVantrelQueryDefinition> owned = MakeDefinition(kind.code, kind.library, runOn);
                CVantrelQueryDefinition& d = *owned;
                d.SetReportRecord(entry.get());
                // As the catalogue's report folder hands it over: titled by its entry.
                d.SetReportDesc(entry->m_strTitle);
                d.SetSQL(entry->m_strSQL);
                // The wait bucket a report asks for, as its prompt would give it.
                if (entry->m_strSQL.Find("<<BUCKETNUM>>") >= 0)
                    d.SetBucket("5");
                // The least wait a report asks the analyst for, as its parameters dialog would take it.
                if (entry->m_strSQL.Find("<<MINWAITSECS>>") >= 0)
                    d.SetParameter("<<MINWAITSECS>>", "0", 1);
                // A multi-collection report runs over every collection of the library.
                const bool multiple = entry->m_strSQL.Find("<<UNIONSTART>>") >= 0;
                if (multiple)
                {
                    std::vector<CString> collections;
                    for (const CString& each : Members(kind))
                        collections.push_back(CString(kind.library) + "/" + each);
                    ASSERT_GE(collections.size(), 2u) << name.ToStdString();
                    d.SetCollectionList(&collections);
                    ++multiCollection;
                }
                d.PrepareDefinition();
                EXPECT_EQ(d.m_strSQL.Find("<<"), -1) << name.ToStdString() << ": " << d.m_strSQL.ToStdString();
                if (CString(kind.code) == "CS")
                {
                    const CString title = d.FormatTitle(entry->m_strStoredTitle, nullptr);
                    EXPECT_EQ(title.Find("<"), -1) << name.ToStdString() << ": " << title.ToStdString();
                }
                if (d.m_strReportDesc.Find("Disk page faults rankings") >= 0)
                {
                    EXPECT_EQ(d.GetParameterValue("<<BUCKETNUM>>"), "05") << name.ToStdString();
                    pageFaultRankings.insert(kind.code);
                }
                LookupRows rows;
                CString log;
                ASSERT_TRUE(Run(d, rows, log)) << name.ToStdString() << ": " << log.ToStdString();
                EXPECT_FALSE(rows.rows.empty()) << name.ToStdString();
                // A report over several collections has a row for each, or names each in its rows.
                const bool named =
                    std::any_of(rows.columns.begin(), rows.columns.end(),
                                [](const CString& column) { return CString(column).Trim() == "MBRNAME"; });
                if (multiple && !named)
                {
                    EXPECT_EQ(rows.rows.size(), Members(kind).size()) << name.ToStdString() << ": one row each";
                }
                else if (multiple)
                {
                    std::set<CString> named;
                    for (size_t row = 0; row < rows.rows.size(); ++row)
                        named.insert(rows.Value(row, "MBRNAME").Trim());
                    EXPECT_EQ(named.size(), Members(kind).size()) << name.ToStdString() << ": every collection";
                }
                // A tree table names its levels FULLNAME_0, _1 ... and brings each level's rows together.
                if (entry->m_bHierarchical)
                {
                    ++trees;
                    ASSERT_FALSE(rows.columns.empty());
                    EXPECT_EQ(CString(rows.columns[0]).Trim(), "FULLNAME_0") << name.ToStdString();
                    std::set<CString> closed;
                    CString open;
                    for (size_t row = 0; row < rows.rows.size(); ++row)
                    {
                        const CString top = rows.Value(row, "FULLNAME_0").Trim();
                        if (top == open)
                            continue;
                        EXPECT_FALSE(closed.count(top)) << name.ToStdString() << ": " << top.ToStdString();
                        closed.insert(open);
                        open = top;
                    }
                }
                for (CString column : rows.columns)
                {
                    column.Trim();
                    EXPECT_FALSE(
                        LookupCachedColumnDescription("LOCAL_VANTREL_" + CString(kind.code), column, "").IsEmpty())
                        << name.ToStdString() << " column " << column.ToStdString() << " has no caption";
                    columnsOfReport[entry->m_strReportID].insert(column);
                }
                ++reports;
                // Each sub-query block runs as a report of its own over the same collection.
                for (const CSubQueryBlock& block : CollectSubQueryBlocks(entry->m_strSQL))
                {
                    const std::string blockName = name.ToStdString() + " block " + block.m_strCaption.ToStdString();
                    CVantrelQueryDefinition sub(kSystem, "", "", "");
                    sub.m_iComponentType = d.m_iComponentType;
                    sub.m_strLibraryName = sub.m_strCollectionLib = kind.library;
                    sub.m_strMemberName = sub.m_strCollectionName = member;
                    sub.SetReportRecord(entry.get());
                    sub.SetSQL(block.m_strSQL);
                    sub.PrepareDefinition();
                    LookupRows blockRows;
                    ASSERT_TRUE(Run(sub, blockRows, log)) << blockName << ": " << log.ToStdString();
                    EXPECT_FALSE(blockRows.rows.empty()) << blockName;
                    ++subQueryBlocks;
                }
            }
        }
        // The fields a graph of these reports' category draws are columns of its report (the
        // job-pair graphs of "ODG" need a chosen job and are the job-pair dialog's).
        LookupRows graphs;
        ASSERT_TRUE(CReportCatalog::RunCatalogQuery(
            "LOCAL_VANTREL_" + CString(kind.code),
            "SELECT GRAPHID, SREFNO, XFIELDS, Y1FIELDS, FLYOVERS FROM QAZKMGPH WHERE SQRYCAT = 'SUM'", 10000, graphs));
        EXPECT_GE(columnsOfReport.size(), kind.reports) << kind.code;
        EXPECT_GE(graphs.rows.size(), kind.graphs) << kind.code;
        for (size_t row = 0; row < graphs.rows.size(); ++row)
        {
            const CString report = graphs.Value(row, "SREFNO").Trim();
            ASSERT_TRUE(columnsOfReport.count(report))
                << kind.code << " graph " << graphs.Value(row, "GRAPHID").ToStdString() << " has no report";
            for (const char* list : {"XFIELDS", "Y1FIELDS", "FLYOVERS"})
            {
                for (const CString& field : SplitDelimitedString(graphs.Value(row, list), ','))
                    // A template of dynamic columns names no column of its own.
                    EXPECT_TRUE(columnsOfReport[report].count(field) || field.Find("<<FNNN_") == 0)
                        << kind.code << " graph " << graphs.Value(row, "GRAPHID").ToStdString() << " field "
                        << field.ToStdString();
            }
        }
    }
    EXPECT_GE(reports, 20);
    EXPECT_GE(multiCollection, 1);
    EXPECT_EQ(pageFaultRankings, (std::set<CString>{"CS", "VK"}));
    EXPECT_GE(trees, 1);
    EXPECT_GE(subQueryBlocks, 3);
}

// Every statement the catalogues hold, as the workbench prepares it: each report and graph
// (every grouping a graph's alternates offer) of every release, each alternate field list,
// sub-query block and prompted parameter, the browse statements and the collection search
// examples; each runs on every demo collection of its kind without a host error.
TEST_F(CatalogueReportsHostTest, EveryCatalogueStatementRunsOnEveryDemoCollectionOfItsKind)
{
    struct Collection
    {
        CString library;
        CString member;
        std::set<std::string> files; // the collector's files that hold a member of it
    };
    // The demo's collections of a kind, in every library that holds them.
    auto collectionsOf = [this](const char* file)
    {
        LookupRows rows;
        CString log;
        std::vector<Collection> collections;
        if (RunSql(CString("SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = '") +
                       file + "' ORDER BY TABLE_SCHEMA, TABLE_PARTITION",
                   rows, log))
            for (size_t row = 0; row < rows.rows.size(); ++row)
            {
                Collection collection{
                    rows.Value(row, "TABLE_SCHEMA").Trim(), rows.Value(row, "TABLE_PARTITION").Trim(), {}};
                LookupRows files;
                if (RunSql("SELECT TABLE_NAME FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = '" + collection.library +
                               "' AND TABLE_PARTITION = '" + collection.member + "'",
                           files, log))
                    for (size_t f = 0; f < files.rows.size(); ++f)
                        collection.files.insert(files.Value(f, "TABLE_NAME").Trim().ToStdString());
                collections.push_back(std::move(collection));
            }
        return collections;
    };
    // The collector's files a statement reads, through the collection's aliases or its members.
    auto filesRead = [](const CString& sql)
    {
        std::set<std::string> files;
        const std::string text = sql.ToStdString();
        static const std::regex read(R"((?:QTEMP/(\w+)_<<LIBNAME>>)|(?:<<LIBNAME>>/(\w+)))");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), read); match != std::sregex_iterator();
             ++match)
            files.insert((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
        return files;
    };
    // The first value a parameter's browse statement offers over a collection.
    auto prompted = [this](const char* parameter, const char* code, const Collection& collection)
    {
        LookupRows prompts;
        if (!CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_UI", "SELECT PARM, SQLSTMT FROM PARMPROMPTER", 100,
                                             prompts))
            return CString();
        CString sql;
        for (size_t row = 0; row < prompts.rows.size(); ++row)
            if (prompts.Value(row, "PARM").Trim() == parameter)
                sql = prompts.Value(row, "SQLSTMT");
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.m_iComponentType = GetComponentType(code);
        d.m_strLibraryName = d.m_strCollectionLib = collection.library;
        d.m_strMemberName = d.m_strCollectionName = collection.member;
        d.SetSQL(sql);
        d.PrepareDefinition();
        LookupRows rows;
        CString log;
        return Run(d, rows, log) && !rows.rows.empty() ? rows.rows[0][0].Trim() : CString();
    };
    struct Statement
    {
        std::string name;
        const char* code;
        CReportCatalogEntry record;
        CString sql;
        // What the user chose before the run: a field list, a generic job, a bucket.
        std::function<void(CVantrelQueryDefinition&, const Collection&)> choose;
    };
    std::vector<Statement> statements;
    std::set<std::string> seen;
    auto add = [&](Statement statement)
    {
        const std::string key = std::string(statement.code) + "|" +
                                statement.name.substr(0, statement.name.find(" at ")) + "|" +
                                statement.sql.ToStdString() + "|" + statement.record.m_strAltFieldChoice.ToStdString();
        if (seen.insert(key).second)
            statements.push_back(std::move(statement));
    };
    auto addReport = [&](const char* code, const CReportCatalogEntry& entry, const std::string& name)
    {
        Statement base{name, code, entry, entry.m_strSQL, nullptr};
        if (entry.m_strSQL.Find("<<ALTFIELDLIST>>") >= 0)
            for (const CString& choice : SplitDelimitedString(entry.m_strAltFields, ','))
            {
                Statement chosen = base;
                chosen.name += " fields " + choice.ToStdString();
                chosen.record.m_strAltFieldChoice = choice;
                add(chosen);
            }
        if (entry.m_strSQL.Find("<<GENJOBNAME>>") >= 0)
        {
            Statement chosen = base;
            chosen.name += " of a generic job";
            chosen.choose = [&prompted](CVantrelQueryDefinition& d, const Collection& collection)
            {
                d.m_iJobSumFilterMode = 2;
                d.SetParameter("<<GENJOBNAME>>", prompted("<<GENJOBNAME>>", "CS", collection), 1);
            };
            add(chosen);
        }
        if (entry.m_strSQL.Find("<<BUCKETNUM>>") >= 0)
            base.choose = [&prompted](CVantrelQueryDefinition& d, const Collection& collection)
            { d.SetBucket(prompted("<<BUCKETNUM>>", "VK", collection)); };
        if (entry.m_strSQL.Find("<<MINWAITSECS>>") >= 0)
            base.choose = [](CVantrelQueryDefinition& d, const Collection&)
            { d.SetParameter("<<MINWAITSECS>>", "0", 1); };
        add(base);
        for (const CSubQueryBlock& block : CollectSubQueryBlocks(entry.m_strSQL))
            add({name + " block " + block.m_strCaption.ToStdString(), code, entry, block.m_strSQL, nullptr});
    };
    for (const CollectionKind& kind : kKinds)
        for (const char* release : {"710", "740", "750"})
        {
            CReportCatalogFilter filter;
            filter.m_strComponentCode = kind.code;
            filter.m_strCategory = "SUM";
            filter.m_strRelease = release;
            for (const auto& entry : *CReportCatalog::GetReportCatalog(filter))
                addReport(kind.code, *entry,
                          std::string(kind.code) + " report " + entry->m_strReportID.ToStdString() + " at " + release);
            for (const auto& entry : *GetGraphCatalog(filter))
                addReport(kind.code, *entry,
                          std::string(kind.code) + " graph " + entry->m_strGraphID.ToStdString() + "." +
                              entry->m_strAltID.ToStdString() + " (type " + entry->m_strJobGroupType.ToStdString() +
                              ") at " + release);
        }
    // The collection search examples run over the system collections.
    CReportCatalogFilter searches;
    searches.m_strComponentCode = "SQ";
    searches.m_strCategory = "SRC";
    const CReportCatalogListPtr examples = CReportCatalog::GetReportCatalog(searches);
    EXPECT_GE(examples->size(), 3u);
    for (const auto& entry : *examples)
        add({"search example " + entry->m_strStoredTitle.ToStdString(), "CS", *entry, entry->m_strSQL, nullptr});
    LookupRows prompts;
    ASSERT_TRUE(
        CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_UI", "SELECT PARM, SQLSTMT FROM PARMPROMPTER", 100, prompts));
    for (size_t row = 0; row < prompts.rows.size(); ++row)
        if (const CString sql = prompts.Value(row, "SQLSTMT"); !sql.IsEmpty())
            add({"browse " + prompts.Value(row, "PARM").ToStdString(), sql.Find("QAPYVK") >= 0 ? "VK" : "CS",
                 CReportCatalogEntry(), sql, nullptr});

    int runs = 0;
    // Collections the demo leaves without some of their files (as hosts have them) are not
    // offered the reports over those files.
    int withoutTheirFiles = 0;
    std::map<std::string, int> statementsOf;
    std::map<std::string, std::vector<Collection>> collectionsByFile;
    for (const Statement& statement : statements)
    {
        const CollectionKind& kind =
            *std::find_if(std::begin(kKinds), std::end(kKinds),
                          [&](const CollectionKind& k) { return CString(k.code) == statement.code; });
        auto known = collectionsByFile.find(kind.file);
        if (known == collectionsByFile.end())
            known = collectionsByFile.emplace(kind.file, collectionsOf(kind.file)).first;
        const std::vector<Collection>& collections = known->second;
        ASSERT_FALSE(collections.empty()) << kind.code;
        const std::set<std::string> reads = filesRead(statement.sql);
        ++statementsOf[statement.code];
        const bool multiple = statement.sql.Find("<<UNIONSTART>>") >= 0;
        for (size_t c = 0; c < collections.size(); ++c)
        {
            const Collection& collection = collections[c];
            bool missing = false;
            bool unanalysed = false;
            for (const std::string& file : reads)
            {
                if (file.empty() || file.back() != '_')
                {
                    missing = missing || !collection.files.count(file);
                    continue;
                }
                // An analysis table is named after its collection and is there once the
                // collection has been analysed.
                LookupRows tables;
                CString log;
                unanalysed =
                    unanalysed ||
                    !RunSql("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = '" + collection.library +
                                "' AND TABLE_NAME = '" + file.c_str() + collection.member + "'",
                            tables, log) ||
                    tables.rows.empty();
            }
            if (missing)
                ++withoutTheirFiles;
            if (missing || unanalysed)
                continue;
            // A statement over several collections runs once per library, over all of its collections.
            std::vector<CString> members;
            if (multiple)
            {
                if (c > 0 && collections[c - 1].library == collection.library)
                    continue;
                for (const Collection& other : collections)
                    if (other.library == collection.library)
                        members.push_back(other.library + "/" + other.member);
            }
            const std::string name =
                statement.name + " over " + collection.library.ToStdString() + "/" + collection.member.ToStdString();
            const std::unique_ptr<CVantrelQueryDefinition> owned =
                MakeDefinition(statement.code, collection.library, collection.member);
            CVantrelQueryDefinition& d = *owned;
            d.SetReportRecord(&statement.record);
            d.SetSQL(statement.sql);
            if (multiple)
                d.SetCollectionList(&members);
            if (statement.choose)
                statement.choose(d, collection);
            d.PrepareDefinition();
            EXPECT_EQ(d.m_strSQL.Find("<<"), -1) << name << ": " << d.m_strSQL.ToStdString();
            LookupRows rows;
            CString log;
            EXPECT_TRUE(Run(d, rows, log)) << name << ": " << log.ToStdString() << "\n" << d.m_strSQL.ToStdString();
            ++runs;
        }
    }
    // Every kind's statements, the groupings of the jobs and disk graphs among them.
    EXPECT_GE(statementsOf["CS"], 46);
    EXPECT_GE(statementsOf["VK"], 10);
    EXPECT_GE(statementsOf["QX"], 4);
    EXPECT_GE(statementsOf["GV"], 4);
    EXPECT_GE(runs, 300);
    EXPECT_LT(withoutTheirFiles, runs / 10);
}

// A collection's graph menu gives each graph and each alternate the command id graph id plus
// alternate id, and the command opens the first graph of the catalogue with that id: a graph
// whose id fell among another's alternates opened that other graph from the menu.
TEST_F(CatalogueReportsHostTest, EveryGraphOfACollectionsMenuTakesACommandOfItsOwn)
{
    for (const CollectionKind& kind : kKinds)
        for (const char* release : {"710", "740", "750"})
        {
            CReportCatalogFilter filter;
            filter.m_strComponentCode = kind.code;
            filter.m_strCategory = "SUM";
            filter.m_strRelease = release;
            std::map<int, std::string> owners;
            const CReportCatalogListPtr graphs = GetGraphCatalog(filter);
            for (const auto& entry : *graphs)
            {
                const int id = CatalogMenuCommandId(CatalogMenuKind::CatalogGraph, *entry, "CatalogueReportsHostTest");
                const std::string name = entry->m_strGraphID.ToStdString() + "." + entry->m_strAltID.ToStdString() +
                                         " " + entry->m_strTitle.ToStdString();
                ASSERT_GE(id, 0) << name;
                const auto [known, added] = owners.emplace(id, name);
                EXPECT_TRUE(added) << kind.code << " at " << release << ": command " << id << " of " << name
                                   << " is already " << known->second;
                const int base = id - 40000;
                EXPECT_EQ(CReportCatalog::FindReportCatalogEntryByGraph(CString::Formatted("%d", base), graphs.get(),
                                                                        CString()),
                          entry.get())
                    << kind.code << " at " << release << ": command " << id << " opens another graph than " << name;
            }
            EXPECT_FALSE(owners.empty()) << kind.code;
        }
}

// The graphs' alternates regroup one statement: by threads and by jobs, by unit, ASP and type.
TEST_F(CatalogueReportsHostTest, AGraphsAlternatesGroupItsRowsByTheirTypes)
{
    CReportCatalogFilter filter;
    filter.m_strComponentCode = "CS";
    filter.m_strCategory = "SUM";
    filter.m_strRelease = "750";
    const CReportCatalogListPtr graphs = GetGraphCatalog(filter);
    const CString member = FirstMember(kKinds[0]);
    // The rows of one alternate of a graph: its OBJVALUE column.
    auto values = [&](const char* graph, const char* alternate, int& type)
    {
        std::set<CString> found;
        type = -99;
        for (const auto& entry : *graphs)
        {
            if (entry->m_strGraphID != graph || entry->m_strAltID != alternate)
                continue;
            CVantrelQueryDefinition d(kSystem, "", "", "");
            d.m_iComponentType = GetComponentType("CS");
            d.m_strLibraryName = d.m_strCollectionLib = "QPFRDATA";
            d.m_strMemberName = d.m_strCollectionName = member;
            d.SetReportRecord(entry.get());
            d.SetSQL(entry->m_strSQL);
            d.PrepareDefinition();
            type = graph == CString("10") ? d.m_iJobGroupType : d.m_iDiskGroupType;
            LookupRows rows;
            CString log;
            EXPECT_TRUE(Run(d, rows, log)) << log.ToStdString();
            for (size_t row = 0; row < rows.rows.size(); ++row)
                found.insert(rows.Value(row, "OBJVALUE").Trim());
        }
        return found;
    };
    int threadsType = 0, jobsType = 0;
    const std::set<CString> threads = values("10", "1", threadsType);
    const std::set<CString> jobs = values("10", "2", jobsType);
    EXPECT_EQ(threadsType, 0);
    EXPECT_EQ(jobsType, 1);
    EXPECT_FALSE(threads.empty());
    EXPECT_NE(threads, jobs) << "the grouping type changes the rows";
    int workloadType = 0;
    const std::set<CString> workloads = values("10", "12", workloadType);
    EXPECT_EQ(workloadType, 73);
    EXPECT_TRUE(workloads.count("Batch") && workloads.count("Interactive") && workloads.count("Ferrolink"))
        << workloads.size();
    int submitterType = 0;
    const std::set<CString> submitters = values("10", "10", submitterType);
    EXPECT_EQ(submitterType, 64);
    EXPECT_TRUE(submitters.count("No submitter"));
    EXPECT_GE(submitters.size(), 3u);

    int unitType = -1, aspType = -1, modelType = -1;
    EXPECT_EQ(values("30", "1", unitType).size(), 8u) << "eight disk units";
    EXPECT_EQ(values("30", "2", aspType).size(), 2u) << "the system ASP and an independent one";
    EXPECT_EQ(values("30", "3", modelType).size(), 2u) << "two unit types";
    EXPECT_EQ(aspType, 4);
    EXPECT_EQ(modelType, 5);
}

TEST_F(CatalogueReportsHostTest, EveryBrowseStatementRuns)
{
    LookupRows prompts;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery("LOCAL_VANTREL_UI", "SELECT * FROM PARMPROMPTER", 10000, prompts));
    ASSERT_FALSE(prompts.rows.empty());
    for (size_t row = 0; row < prompts.rows.size(); ++row)
    {
        const CString sql = prompts.Value(row, "SQLSTMT");
        if (sql.IsEmpty())
            continue;
        const CollectionKind& kind = sql.Find("QAPYVK") >= 0 ? kKinds[1] : kKinds[0];
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.m_iComponentType = GetComponentType(kind.code);
        d.m_strLibraryName = d.m_strCollectionLib = kind.library;
        d.m_strMemberName = d.m_strCollectionName = FirstMember(kind);
        d.SetSQL(sql);
        d.PrepareDefinition();
        LookupRows rows;
        CString log;
        EXPECT_TRUE(Run(d, rows, log)) << prompts.Value(row, "PARM").ToStdString() << ": " << log.ToStdString();
        EXPECT_FALSE(rows.rows.empty()) << prompts.Value(row, "PARM").ToStdString();
    }
}

TEST_F(CatalogueReportsHostTest, DiskBucketsOfASystemCollectionAreItsConfigurationKeys)
{
    const CString member = FirstMember(kKinds[0]);
    ASSERT_FALSE(member.IsEmpty());
    CDiskResponseMapping::ClearCache();
    const CDiskResponseMapping* mapping =
        CDiskResponseMapping::GetDiskResponseMapping(kSystem, "CS", "QPFRDATA", member, nullptr);
    ASSERT_NE(mapping, nullptr);
    // The coarse bounds are the keys G3, G6, G7, G8 and GA; the fine ones G1 to GA, in microseconds.
    EXPECT_EQ(mapping->m_vecCoarseBounds, (std::vector<double>{1000, 16000, 64000, 256000, 1024000}));
    EXPECT_EQ(mapping->m_vecFineBounds,
              (std::vector<double>{15, 250, 1000, 4000, 8000, 16000, 64000, 256000, 500000, 1024000}));
    ASSERT_EQ(mapping->m_vecCoarseLabels.size(), 6u);
    ASSERT_EQ(mapping->m_vecFineLabels.size(), 11u);
    EXPECT_EQ(mapping->m_vecFineLabels[0], "< 15 us");
    EXPECT_EQ(mapping->m_vecFineLabels[2], ">250 us - 1 ms");
    EXPECT_EQ(mapping->m_vecCoarseLabels[1], ">1 - 16 ms");
    EXPECT_EQ(mapping->m_vecCoarseLabels[5], ">1024 ms");
    EXPECT_EQ(CDiskResponseMapping::GetDiskResponseMapping(kSystem, "CS", "QPFRDATA", member, nullptr), mapping)
        << "read once";
    // Job-wait collections have no bucket keys: the defaults.
    const CDiskResponseMapping* defaults =
        CDiskResponseMapping::GetDiskResponseMapping(kSystem, "VK", "VKDATA1", FirstMember(kKinds[1]), nullptr);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->m_vecCoarseBounds, (std::vector<double>{1, 16, 64, 256, 1024}));
}

TEST_F(CatalogueReportsHostTest, DiskBucketsOfAMissingBucketTableAreNotKept)
{
    // The trace analyses have not made the collection's bucket table: the read fails.
    const CString member = FirstMember(kKinds[3]);
    ASSERT_FALSE(member.IsEmpty());
    EXPECT_EQ(CDiskResponseMapping::GetDiskResponseMapping(kSystem, "GV", "PEXDATA", member, nullptr), nullptr);
    CVantrelQueryDefinition d(kSystem, "", "", "");
    d.SetSQL("CREATE TABLE QGPL/PEXPDIODBKT_" + member +
             " (B1 INTEGER, B2 INTEGER, B3 INTEGER, B4 INTEGER, B5 INTEGER, G1 INTEGER, G2 INTEGER, G3 INTEGER, "
             "G4 INTEGER, G5 INTEGER, G6 INTEGER, G7 INTEGER, G8 INTEGER, G9 INTEGER, GA INTEGER)");
    CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(manager.ExecuteSQLStatement(d.m_strSQL, FALSE)) << manager.GetMessageLog().ToStdString();
    ASSERT_TRUE(manager.ExecuteSQLStatement("INSERT INTO QGPL/PEXPDIODBKT_" + member +
                                                " VALUES(1, 2, 4, 8, 16, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100)",
                                            FALSE));
    const CDiskResponseMapping* mapping =
        CDiskResponseMapping::GetDiskResponseMapping(kSystem, "GV", "QGPL", member, nullptr);
    ASSERT_NE(mapping, nullptr) << "the failed read was not kept";
    EXPECT_EQ(mapping->m_vecCoarseBounds, (std::vector<double>{1, 2, 4, 8, 16}));
    ASSERT_EQ(mapping->m_vecCoarseLabels.size(), 6u);
    EXPECT_EQ(mapping->m_vecCoarseLabels[1], ">1 - 2 ms");
    EXPECT_EQ(mapping->m_vecFineLabels.size(), 11u);
}

TEST_F(CatalogueReportsHostTest, JobLogReportsShowTheActiveJobsLogAsItGrows)
{
    ASSERT_NE(m_session->RunCommand(kSystem, "QSYS/DLTLIB LIB(NOJLGLIB)"), 0);
    ASSERT_EQ(m_session->RunCommand(kSystem, "QSYS/CRTDTAARA DTAARA(QGPL/JLGAREA) TYPE(*CHAR) LEN(4)"), 0);

    // The job's own log as the lists open it: the report the catalogue gives for an active job.
    const CString job = m_session->m_strJob;
    ASSERT_TRUE(DisplayJobLog(m_session, nullptr, job, "QPJOBLOG"));
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> opened;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (auto& report : m_window->TakeReports())
                opened.push_back(std::move(report));
            return !opened.empty();
        }));
    const CString numbered = job.Right(6) + "/" + job.Mid(10, 10).Trim() + "/" + job.Left(10).Trim();

    // The graph fields of each job-log report.
    LookupRows graphs;
    ASSERT_TRUE(CReportCatalog::RunCatalogQuery(
        "LOCAL_VANTREL_SQ", "SELECT SREFNO, XFIELDS, Y1FIELDS, FLYOVERS FROM QAZKMGPH WHERE SQRYCAT = 'JLG'", 100,
        graphs));
    std::map<int, LookupRows> byReport;
    for (const int report : {1, 7, 8, 10})
    {
        CReportCatalogFilter filter;
        filter.m_strComponentCode = "SQ";
        filter.m_strCategory = "JLG";
        filter.m_strVersionCondition = " AND (SQRYVER = 999)";
        filter.m_strReportID = CString::Formatted("%d", report);
        const CReportCatalogListPtr entries = GetGraphCatalog(filter);
        ASSERT_EQ(entries->size(), 1u) << report;
        const CReportCatalogEntry& entry = *entries->front();
        // Report 10 is the one the lists opened; the others are set up as the job actions do.
        CVantrelQueryDefinition built(kSystem, "", "", "");
        CVantrelQueryDefinition& d = report == 10 ? *opened.front() : built;
        if (report != 10)
        {
            d.m_iComponentType = 13;
            d.SetReportRecord(&entry);
            d.SetSQL(entry.m_strSQL);
            d.SetParameter("<<JOB_NAME>>", numbered, 1);
            d.SetParameter("<<UNIONSELECTION_JOB_NAME>>", numbered, 1);
            d.SetParameter("<<ACTIVEJOB>>", job.Left(10).Trim() + "/" + job.Mid(10, 10).Trim() + "/" + job.Right(6), 1);
        }
        d.PrepareDefinition();
        EXPECT_EQ(d.m_strSQL.Find("<<"), -1) << d.m_strSQL.ToStdString();
        LookupRows& rows = byReport[report];
        CString log;
        ASSERT_TRUE(Run(d, rows, log)) << report << ": " << log.ToStdString();
        ASSERT_FALSE(rows.rows.empty()) << report;
        std::set<CString> columns;
        for (CString column : rows.columns)
        {
            column.Trim();
            columns.insert(column);
            EXPECT_FALSE(LookupCachedColumnDescription("LOCAL_VANTREL_SQ", column, "").IsEmpty())
                << "report " << report << " column " << column.ToStdString() << " has no caption";
        }
        bool drawn = false;
        for (size_t g = 0; g < graphs.rows.size(); ++g)
        {
            if (TextToInt(graphs.Value(g, "SREFNO")) != report)
                continue;
            drawn = true;
            for (const char* list : {"XFIELDS", "Y1FIELDS", "FLYOVERS"})
                for (const CString& field : SplitDelimitedString(graphs.Value(g, list), ','))
                    EXPECT_TRUE(columns.count(field)) << "graph " << report << " field " << field.ToStdString();
        }
        EXPECT_TRUE(drawn) << "report " << report << " has its graph row";
    }

    // All messages in order: the start, each request, what each sent.
    const LookupRows& all = byReport[1];
    EXPECT_EQ(all.Value(0, "MESSAGE_ID").Trim(), "CPF1124");
    bool request = false, escape = false, completion = false;
    for (size_t row = 0; row < all.rows.size(); ++row)
    {
        EXPECT_EQ(all.Value(row, "ORDINAL_POSITION").Trim(), CString::Formatted("%d", static_cast<int>(row) + 1));
        EXPECT_FALSE(all.Value(row, "MESSAGE_TIMESTAMP").Trim().IsEmpty()) << row;
        const CString type = all.Value(row, "MESSAGE_TYPE").Trim();
        request |= type == "REQUEST" && all.Value(row, "MESSAGE_TEXT").Find("DLTLIB LIB(NOJLGLIB)") >= 0;
        escape |= type == "ESCAPE" && all.Value(row, "MESSAGE_ID").Trim() == "CPF2110";
        completion |= type == "COMPLETION" && all.Value(row, "MESSAGE_TEXT").Find("JLGAREA") >= 0;
    }
    EXPECT_TRUE(request && escape && completion) << "requests, escapes and completions are all in the log";

    // The errors only; the requests only.
    const LookupRows& errors = byReport[7];
    for (size_t row = 0; row < errors.rows.size(); ++row)
        EXPECT_TRUE(errors.Value(row, "MESSAGE_TYPE").Trim() == "ESCAPE" ||
                    errors.Value(row, "MESSAGE_TYPE").Trim() == "DIAGNOSTIC" ||
                    TextToInt(errors.Value(row, "SEVERITY")) >= 30);
    EXPECT_EQ(errors.Value(0, "MESSAGE_ID").Trim(), "CPF2110");
    const LookupRows& requests = byReport[8];
    size_t deleted = requests.rows.size(), created = requests.rows.size();
    for (size_t row = 0; row < requests.rows.size(); ++row)
    {
        EXPECT_EQ(requests.columns.size(), 3u);
        if (requests.Value(row, "MESSAGE_TEXT").Find("DLTLIB LIB(NOJLGLIB)") >= 0)
            deleted = row;
        if (requests.Value(row, "MESSAGE_TEXT").Find("CRTDTAARA") >= 0)
            created = row;
    }
    EXPECT_LT(deleted, created) << "both requests, in the order they ran";
    EXPECT_LT(created, requests.rows.size());
    // The message file and the sender.
    const LookupRows& full = byReport[10];
    EXPECT_EQ(full.Value(0, "MESSAGE_FILE").Trim(), "QCPFMSG");
    // The job is QUSER's; its messages come from the signed-on user.
    EXPECT_EQ(job.Mid(10, 10).Trim(), "QUSER");
    EXPECT_EQ(full.Value(0, "FROM_USER").Trim(), CString(s_host->User().c_str()));
}

TEST_F(CatalogueReportsHostTest, JobLogInfoReadsAnEndedJobsSpooledLogAndRefusesUnknownJobs)
{
    const CString ended = SubmitAndWait("QSYS/DLTLIB LIB(NOJLGLIB2)", "JLGBATCH");
    ASSERT_FALSE(ended.IsEmpty()) << m_session->GetHostMessages().ToStdString();
    LookupRows rows;
    CString log;
    ASSERT_TRUE(RunSql("SELECT MESSAGE_ID, MESSAGE_TYPE, SEVERITY, MESSAGE_TEXT, MESSAGE_SECOND_LEVEL_TEXT, "
                       "MESSAGE_TIMESTAMP FROM TABLE(QSYS2.JOBLOG_INFO('" +
                           ended + "')) A ORDER BY ORDINAL_POSITION",
                       rows, log))
        << log.ToStdString();
    ASSERT_GE(rows.rows.size(), 3u);
    EXPECT_EQ(rows.Value(0, "MESSAGE_ID").Trim(), "CPF1124");
    // The command the job ran is its request, after its start.
    EXPECT_EQ(rows.Value(1, "MESSAGE_TYPE").Trim(), "REQUEST");
    EXPECT_EQ(rows.Value(1, "MESSAGE_TEXT").Trim(), "QSYS/DLTLIB LIB(NOJLGLIB2)");
    size_t escape = rows.rows.size();
    for (size_t row = 0; row < rows.rows.size(); ++row)
        if (rows.Value(row, "MESSAGE_ID").Trim() == "CPF2110")
            escape = row;
    ASSERT_LT(escape, rows.rows.size());
    EXPECT_EQ(rows.Value(escape, "MESSAGE_TYPE").Trim(), "ESCAPE");
    EXPECT_EQ(TextToInt(rows.Value(escape, "SEVERITY")), 40);
    EXPECT_NE(rows.Value(escape, "MESSAGE_SECOND_LEVEL_TEXT").Find("Cause"), -1) << "the help logged with *SECLVL";
    EXPECT_EQ(rows.Value(rows.rows.size() - 1, "MESSAGE_ID").Trim(), "CPF1164");
    EXPECT_NE(rows.Value(rows.rows.size() - 1, "MESSAGE_TEXT").Find("end code 20"), -1);

    // "*" is the database job itself, in its own case.
    LookupRows own;
    ASSERT_TRUE(RunSql("SELECT MESSAGE_ID, MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO('*')) A", own, log))
        << log.ToStdString();
    ASSERT_FALSE(own.rows.empty());
    EXPECT_EQ(own.Value(0, "MESSAGE_ID").Trim(), "CPF1124");
    EXPECT_NE(own.Value(0, "MESSAGE_TEXT").Find("/QZDASOINIT started"), -1)
        << own.Value(0, "MESSAGE_TEXT").ToStdString();

    // A job the host does not know, and a name that is not a job's, are the host's errors.
    for (const char* job : {"999999/NOUSER/NOJOB", "NOT-A-JOB", "1/2/3"})
    {
        LookupRows none;
        EXPECT_FALSE(RunSql(CString("SELECT * FROM TABLE(QSYS2.JOBLOG_INFO('") + job + "')) A", none, log)) << job;
        EXPECT_NE(log.Find("SQL0443"), -1) << job << ": " << log.ToStdString();
    }
    EXPECT_NE(log.Find("not valid"), -1) << log.ToStdString();
}

TEST_F(CatalogueReportsHostTest, AHostUserReportsLibraryReadsEveryReportWithItsWholeStatement)
{
    // The library made as the reports library is made: copies of the server library's templates.
    ASSERT_EQ(m_session->RunCommand(kSystem, "QSYS/CRTLIB LIB(ZKMRPT) TEXT('Reports')"), 0)
        << m_session->GetHostMessages().ToStdString();
    CVantrelQueryDefinition d(kSystem, "", "", "");
    CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (const char* table : {"QAZKMSQL", "QAZKMGPH", "QAZKMCATS", "QAZKMRGEN", "COLUMNDESCS"})
        ASSERT_TRUE(manager.ExecuteSQLStatement(
            CString("CREATE TABLE ZKMRPT/") + table + " AS (SELECT * FROM QZKMGUI/" + table + ") WITH DATA", FALSE))
            << table << ": " << manager.GetMessageLog().ToStdString();
    // More reports than one fetch holds, one with a statement far longer than a host field's default.
    CString longSql = "SELECT INTNUM FROM QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> WHERE 1 = 1";
    while (longSql.GetLength() < 5000)
        longSql += " AND INTNUM > 0";
    for (int report = 1; report <= 35; ++report)
    {
        const CString sql = report == 7 ? longSql : CString("SELECT 1 FROM SYSKVD/SYSDUMMY1");
        ASSERT_TRUE(manager.ExecuteSQLStatement(
            CString::Formatted("INSERT INTO ZKMRPT/QAZKMSQL VALUES('CS', 'SUM', %d, 710, ' ', 0, 0, 0, '", report) +
                sql +
                CString::Formatted("', 'Mine %d', ' ', 0, '2026-01-02-00.00.%02d.000000', 'ME', ' ', ' ', ' ', ' ')",
                                   report, report),
            FALSE))
            << manager.GetMessageLog().ToStdString();
    }

    CReportCatalogFilter filter;
    filter.m_strDataSource = kSystem;
    filter.m_strUserLibrary = "ZKMRPT";
    filter.m_strComponentCode = "CS";
    filter.m_strCategory = "SUM";
    filter.m_strRelease = "750";
    const CReportCatalogListPtr reports = GetReportCatalog(filter);
    ASSERT_EQ(reports->size(), 35u);
    const CReportCatalogEntry* seventh = CReportCatalog::FindReportCatalogEntryByID("7", reports.get());
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->m_strSQL, longSql) << "the statement arrives whole";
    EXPECT_EQ(seventh->m_strTitle, "Mine 7");
    EXPECT_EQ(reports->front()->m_strReportID, "35") << "the newest first";
}
} // namespace
