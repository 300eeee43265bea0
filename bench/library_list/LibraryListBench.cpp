// library_list: CUtil::ListLibraries over 10,000 distinct libraries of a scripted result,
// one entry per row after the duplicate check, and a plain loop that copies the same rows
// into entries, in one run. Prints "ratio <x>" (list / plain); each side takes its best
// of seven runs.
#include "BenchFolders.h"
#include "CollectionLibsSQL.h"
#include "ComponentTypes.h"
#include "RoutingTestSupport.h"
#include "Util.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
constexpr int kRows = 10000;
const char* const kColumns[] = {"LIB", "DESC", "OWNER", "CREATEDBY", "ASP", "LIBSTATUS", "AGE"};

class Session : public ILibraryListHost
{
public:
    CVantrelRPC* GetConnection(const CString&, IVantrelWindow*) override
    {
        return reinterpret_cast<CVantrelRPC*>(this);
    }
    CString GetCollectionServicesLibrary(CVantrelRPC*) override { return CString(); }
};

std::vector<FakeQuery::Row> Rows()
{
    std::vector<FakeQuery::Row> rows;
    for (int i = 0; i < kRows; ++i)
    {
        const CString name = CString::Formatted("LIB%05d", i);
        rows.push_back({{"LIB", name},
                        {"DESC", "Library " + name},
                        {"OWNER", "OWNER"},
                        {"CREATEDBY", "OWNER"},
                        {"ASP", "1"},
                        {"LIBSTATUS", ""},
                        {"AGE", "2"}});
    }
    return rows;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The helper object's list; -1 when it is not one entry per row. The scripted result is
// copied before the clock starts and handed to the query as it is made, as the plain loop
// has its rows before its clock starts: neither side times the fake host's copy.
double ListOnce(FakeQueryFactory& factory, const std::vector<FakeQuery::Row>& rows,
                std::vector<FakeQuery::Row>& scripted)
{
    CUtil util("BENCHSYS", GetComponentType("BA"));
    std::vector<LibraryListEntry> list;
    scripted = rows;
    const auto start = std::chrono::steady_clock::now();
    util.ListLibraries(&list, CString(), FALSE, FALSE, "*ALL", FALSE);
    const double seconds = Seconds(start);
    return list.size() == static_cast<size_t>(kRows) && factory.m_query ? seconds : -1;
}

// The same rows read column by column into entries, nothing checked.
double CopyOnce(const std::vector<FakeQuery::Row>& rows)
{
    FakeQuery query;
    query.m_rows = rows;
    std::vector<LibraryListEntry> list;
    const auto start = std::chrono::steady_clock::now();
    query.RetrieveAllRecordsIntoCache(kRows, FALSE);
    for (; !query.IsEOF(); query.MoveNextRow())
    {
        LibraryListEntry entry;
        for (size_t c = 0; c < std::size(kColumns); ++c)
            query.GetFieldValue(kColumns[c], entry.m_strTexts[c]);
        list.push_back(entry);
    }
    const double seconds = Seconds(start);
    return list.size() == static_cast<size_t>(kRows) ? seconds : -1;
}
} // namespace

int main(int argc, char** argv)
{
    const BenchFolders folders;
    if (!folders.IsReady())
        return 2;
    int rc = 1;
    {
        QCoreApplication application(argc, argv);
        const std::vector<FakeQuery::Row> rows = Rows();
        FakeQueryFactory factory;
        std::vector<FakeQuery::Row> scripted;
        factory.m_prepare = [&](FakeQuery& query) { query.m_rows = std::move(scripted); };
        Session session;
        SetDataManagerFactory(&factory);
        SetLibraryListHost(&session);
        SetSystemTypeSource([](const CString&) { return CString("Halvos"); });
        SetLibraryDescriptionCheck([](const CString&) { return TRUE; });
        double list = 1e9;
        double plain = 1e9;
        bool ok = true;
        for (int run = 0; run < 7 && ok; ++run)
        {
            const double l = ListOnce(factory, rows, scripted);
            const double p = CopyOnce(rows);
            ok = l >= 0 && p >= 0;
            list = std::min(list, l);
            plain = std::min(plain, p);
        }
        SetLibraryDescriptionCheck(nullptr);
        SetSystemTypeSource(nullptr);
        SetLibraryListHost(nullptr);
        SetDataManagerFactory(nullptr);
        if (!ok)
            std::fprintf(stderr, "library_list: the list did not hold one entry per row\n");
        else
        {
            std::printf("rows %d\nplain %.4f s\nlist %.4f s\n", kRows, plain, list);
            std::printf("ratio %.2f\n", list / std::max(plain, 1e-6));
            rc = 0;
        }
    }
    return rc;
}
