// kb_documents: the knowledge base's "All Documents" over many documents (KB_DOCUMENTS_COUNT,
// 100,000 unless set, beside the demo's own) as a user's list reads it: Populate, then one
// window of rows after another to the end, each row a document folder named by its decoded
// description. The baseline is a plain block-fetch loop of the same statement through the same
// driver, reading the columns the list shows (the description and the seven of "All Documents"
// that the statement holds), its connect left out. Folder and plain runs alternate,
// three each after an untimed run; the best of each counts. Prints "ratio <x>" (folder / plain).
#include "AppHostSuite.h"
#include "BenchFolderWalk.h"
#include "FolderKB.h"
#include "FolderKBDoc.h"
#include "FolderKBView.h"
#include "KBHtmlText.h"
#include "OdbcApi.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr int kWindow = 100;

int Documents()
{
    return BenchSize("KB_DOCUMENTS_COUNT", 100000);
}

// Every row of the statement, a row array at a time, with the columns the list shows bound
// as text: QAZKMKB1's DOCID, TYPE, REQUESTOR, INTERESTEDPARTIES, DESC, CREATIONDATE,
// MODIFIEDDATE and URL by their column numbers.
long PlainFetch(const std::string& connection, const CString& sql, double& seconds, CString& lastDescription)
{
    constexpr SQLULEN kRowArray = 100;
    constexpr SQLLEN kWidth = 1024;
    const SQLUSMALLINT kColumns[] = {1, 2, 5, 6, 7, 9, 10, 11};
    constexpr int kShown = static_cast<int>(std::size(kColumns));
    constexpr int kDescription = 4;
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    long rows = -1;
    if (SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                       SQL_DRIVER_NOPROMPT)))
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        const QByteArray text = sql.Q().toUtf8();
        const auto started = std::chrono::steady_clock::now();
        if (SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)text.constData(), SQL_NTS)))
        {
            std::vector<char> buffers[kShown];
            std::vector<SQLLEN> lengths[kShown];
            SQLULEN fetched = 0;
            SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowArray), 0);
            SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
            for (int c = 0; c < kShown; ++c)
            {
                buffers[c].resize(kRowArray * kWidth);
                lengths[c].resize(kRowArray);
                SQLBindCol(stmt, kColumns[c], SQL_C_CHAR, buffers[c].data(), kWidth, lengths[c].data());
            }
            rows = 0;
            while (SQL_SUCCEEDED(SQLFetchScroll(stmt, SQL_FETCH_NEXT, 0)))
            {
                rows += static_cast<long>(fetched);
                if (fetched > 0)
                    lastDescription = CString(buffers[kDescription].data() + (fetched - 1) * kWidth);
            }
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        SQLDisconnect(dbc);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return rows;
}

class KBDocumentsBench : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoKbDocuments = Documents();
        StartHost(options);
    }
};
} // namespace

TEST_F(KBDocumentsBench, AllDocumentsWindowByWindowToTheEnd)
{
    CSqlDataManagerFactory::Install();
    TestListView view;
    CUtil util(kSystem, 19, &view);
    view.m_pUtil = &util;
    CFolderKB root(nullptr, kSystem);
    root.SetListView(&view);
    CFolderKBView all(&root, CFolderKBView::kAllDocuments, "All Documents", CString());
    all.SetListView(&view);

    // Beside them, the demo's own two documents and its link.
    const long rows = Documents() + 3;
    CString lastDescription;
    const auto plain = [&](double& seconds)
    {
        return PlainFetch(s_host->DefaultConnectionString(), all.GetQueryDefinition()->m_strSQL, seconds,
                          lastDescription);
    };
    // Both read the same last row: the folder's name is its description decoded.
    const auto sameLast = [&]
    {
        auto* last = dynamic_cast<CFolderKBDoc*>(all.m_pChildren->back());
        CString decoded = lastDescription;
        DecodeHTMLText(decoded);
        decoded.Trim();
        EXPECT_NE(last, nullptr);
        EXPECT_EQ(last ? last->GetValue(0) : CString(), decoded) << lastDescription.ToStdString();
        return last && last->GetValue(0) == decoded;
    };
    ASSERT_TRUE(BenchCompareWalks(all, view, kWindow, "kb_documents", "documents", rows, plain, sameLast));
    all.DeleteChildren(0);
    view.m_pUtil = nullptr;
}
