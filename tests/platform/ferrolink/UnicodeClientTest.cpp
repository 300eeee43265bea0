// A Unicode application of our own: only the W functions and SQL_C_WCHAR buffers, through
// unixODBC, against the simulated host.
#include "HostSimFixture.h"
#include "OdbcApi.h"

#include <gtest/gtest.h>

#include <sqlucode.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Wide = std::vector<SQLWCHAR>;

Wide W(const std::string& ascii)
{
    Wide units(ascii.begin(), ascii.end());
    units.push_back(0);
    return units;
}

std::string Narrow(const SQLWCHAR* units, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count && units[i]; ++i)
        text.push_back(units[i] < 0x80 ? static_cast<char>(units[i]) : '?');
    return text;
}

// The first diagnostic of a handle: its SQLSTATE and text, read with SQLGetDiagRecW.
std::string State(SQLSMALLINT type, SQLHANDLE handle, std::string* text = nullptr)
{
    SQLWCHAR state[6] = {};
    SQLWCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(type, handle, 1, state, &native, message, 512, &length)))
        return {};
    if (text)
        *text = Narrow(message, 512);
    return Narrow(state, 5);
}

class WideConnection
{
public:
    WideConnection()
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    }
    ~WideConnection()
    {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
    SQLRETURN Connect(const std::string& text)
    {
        Wide wide = W(text);
        SQLWCHAR out[1024] = {};
        SQLSMALLINT outLength = 0;
        return SQLDriverConnectW(dbc, nullptr, wide.data(), SQL_NTS, out, 1024, &outLength, SQL_DRIVER_NOPROMPT);
    }
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
};

class WideStatement
{
public:
    explicit WideStatement(SQLHDBC dbc) { SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt); }
    ~WideStatement() { SQLFreeHandle(SQL_HANDLE_STMT, stmt); }
    SQLRETURN Exec(const std::string& sql)
    {
        Wide wide = W(sql);
        return SQLExecDirectW(stmt, wide.data(), SQL_NTS);
    }
    std::string State(std::string* text = nullptr) const { return ::State(SQL_HANDLE_STMT, stmt, text); }
    // Every row, every column read as SQL_C_WCHAR, "a,b;c,d".
    std::string Rows()
    {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(stmt, &columns);
        std::string rows;
        while (SQL_SUCCEEDED(SQLFetch(stmt)))
        {
            rows += rows.empty() ? "" : ";";
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
            {
                SQLWCHAR cell[256] = {};
                SQLLEN indicator = 0;
                SQLGetData(stmt, c, SQL_C_WCHAR, cell, sizeof cell, &indicator);
                rows += (c > 1 ? "," : "") + (indicator == SQL_NULL_DATA ? std::string("null") : Narrow(cell, 256));
            }
        }
        SQLCloseCursor(stmt);
        return rows;
    }
    SQLHSTMT stmt = SQL_NULL_HSTMT;
};
} // namespace

namespace
{
class UnicodeClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    static std::string WithCommit()
    {
        std::string text = s_host->DefaultConnectionString();
        const size_t at = text.find(";CMT=0");
        return at == std::string::npos ? text : text.replace(at, 6, ";CMT=2");
    }
    static std::string Count(SQLHDBC dbc)
    {
        WideStatement count(dbc);
        return SQL_SUCCEEDED(count.Exec("SELECT COUNT(*) FROM QGPL/UNI")) ? count.Rows() : count.State();
    }
    static HostSimFixture* s_host;
};

HostSimFixture* UnicodeClientTest::s_host = nullptr;

TEST_F(UnicodeClientTest, ParametersArraysCataloguesAndErrorsThroughTheWideFunctions)
{
    WideConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString()))) << State(SQL_HANDLE_DBC, reader.dbc);
    {
        WideStatement create(reader.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(
            create.Exec("CREATE TABLE QGPL/UNI (N INTEGER NOT NULL, D DECIMAL(9, 2), T VARCHAR(20), S TIMESTAMP)")))
            << create.State();
    }
    WideConnection writer;
    ASSERT_TRUE(SQL_SUCCEEDED(writer.Connect(WithCommit()))) << State(SQL_HANDLE_DBC, writer.dbc);

    // 2,000 rows through one array of each parameter type, numbers and text as SQL_C_WCHAR.
    constexpr int kRows = 2000;
    constexpr int kWidth = 32;
    std::vector<SQLINTEGER> numbers(kRows);
    std::vector<SQLWCHAR> decimals(kRows * kWidth, 0);
    std::vector<SQLWCHAR> texts(kRows * kWidth, 0);
    std::vector<SQLWCHAR> stamps(kRows * kWidth, 0);
    std::vector<SQLLEN> lengths(kRows, SQL_NTS);
    auto fill = [&](int first)
    {
        for (int i = 0; i < kRows; ++i)
        {
            numbers[i] = first + i;
            auto put = [&](std::vector<SQLWCHAR>& column, const std::string& value)
            {
                for (size_t k = 0; k <= value.size(); ++k)
                    column[i * kWidth + k] = k < value.size() ? static_cast<SQLWCHAR>(value[k]) : 0;
            };
            put(decimals, std::to_string(first + i) + ".25");
            put(texts, "row " + std::to_string(first + i));
            put(stamps, "2026-12-28-10.00.00.000000");
        }
    };
    WideStatement insert(writer.dbc);
    Wide sql = W("INSERT INTO QGPL/UNI VALUES(?, ?, ?, ?)");
    ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepareW(insert.stmt, sql.data(), SQL_NTS))) << insert.State();
    SQLSetStmtAttrW(insert.stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kRows), 0);
    const SQLLEN width = kWidth * sizeof(SQLWCHAR);
    SQLBindParameter(insert.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, numbers.data(), 0, nullptr);
    SQLBindParameter(insert.stmt, 2, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_DECIMAL, 9, 2, decimals.data(), width,
                     lengths.data());
    SQLBindParameter(insert.stmt, 3, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 20, 0, texts.data(), width,
                     lengths.data());
    SQLBindParameter(insert.stmt, 4, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_TYPE_TIMESTAMP, 26, 6, stamps.data(), width,
                     lengths.data());
    fill(1);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(insert.stmt))) << insert.State();
    SQLLEN inserted = 0;
    SQLRowCount(insert.stmt, &inserted);
    EXPECT_EQ(inserted, kRows);
    EXPECT_EQ(Count(reader.dbc), "0") << "another job sees nothing before the commit";
    ASSERT_EQ(SQLEndTran(SQL_HANDLE_DBC, writer.dbc, SQL_COMMIT), SQL_SUCCESS);
    EXPECT_EQ(Count(reader.dbc), "2000");
    fill(kRows + 1);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(insert.stmt))) << insert.State();
    ASSERT_EQ(SQLEndTran(SQL_HANDLE_DBC, writer.dbc, SQL_ROLLBACK), SQL_SUCCESS);
    EXPECT_EQ(Count(writer.dbc), "2000");
    EXPECT_EQ(Count(reader.dbc), "2000");
    {
        WideStatement row(reader.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(row.Exec("SELECT N, D, T, S FROM QGPL/UNI WHERE N = 1234"))) << row.State();
        EXPECT_EQ(row.Rows(), "1234,1234.25,row 1234,2026-12-28-10.00.00.000000");
    }

    // The catalogue functions list the new table and its columns in order.
    {
        WideStatement tables(reader.dbc);
        Wide schema = W("QGPL");
        Wide table = W("UNI");
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLTablesW(tables.stmt, nullptr, 0, schema.data(), SQL_NTS, table.data(), SQL_NTS, nullptr, 0)))
            << tables.State();
        EXPECT_NE(tables.Rows().find("QGPL,UNI"), std::string::npos);
        WideStatement columns(reader.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLColumnsW(columns.stmt, nullptr, 0, schema.data(), SQL_NTS, table.data(), SQL_NTS, nullptr, 0)))
            << columns.State();
        std::string names;
        while (SQL_SUCCEEDED(SQLFetch(columns.stmt)))
        {
            SQLWCHAR name[64] = {};
            SQLLEN indicator = 0;
            SQLGetData(columns.stmt, 4, SQL_C_WCHAR, name, sizeof name, &indicator);
            names += (names.empty() ? "" : ",") + Narrow(name, 64);
        }
        EXPECT_EQ(names, "N,D,T,S");
    }

    // The SQLSTATEs of a missing table, a NOT NULL violation and a wrong password.
    WideStatement failing(writer.dbc);
    EXPECT_EQ(failing.Exec("SELECT * FROM QGPL/NOSUCHTABLE"), SQL_ERROR);
    EXPECT_EQ(failing.State(), "42704");
    EXPECT_EQ(failing.Exec("INSERT INTO QGPL/UNI (D) VALUES(1)"), SQL_ERROR);
    EXPECT_EQ(failing.State(), "23502");
    // Latin-1 text is stored as it is; a character CCSID 37 has no form of is the host's
    // conversion error, and no row is stored in its place.
    {
        WideStatement text(writer.dbc);
        Wide sql = W("INSERT INTO QGPL/UNI (N, T) VALUES(?, ?)");
        ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepareW(text.stmt, sql.data(), SQL_NTS))) << text.State();
        SQLINTEGER n = 0;
        SQLWCHAR value[8] = {};
        SQLLEN length = SQL_NTS;
        SQLBindParameter(text.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, &n, 0, nullptr);
        SQLBindParameter(text.stmt, 2, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 20, 0, value, sizeof value, &length);
        const struct
        {
            SQLINTEGER n;
            std::vector<SQLWCHAR> text;
            const char* state;
        } cases[] = {
            {9001, {'c', 'a', 'f', 0xE9}, ""},
            {9002, {'o', 'h', 'm', ' ', 0x03A9}, "22021"},
            {9003, {0x20AC}, "22021"},
            {9004, {0xD83D, 0xDE00}, "22021"},
        };
        for (const auto& c : cases)
        {
            n = c.n;
            std::fill(std::begin(value), std::end(value), 0);
            std::copy(c.text.begin(), c.text.end(), value);
            const SQLRETURN rc = SQLExecute(text.stmt);
            EXPECT_EQ(SQL_SUCCEEDED(rc) ? std::string() : text.State(), c.state) << c.n;
        }
        ASSERT_EQ(SQLEndTran(SQL_HANDLE_DBC, writer.dbc, SQL_COMMIT), SQL_SUCCESS);
        WideStatement stored(reader.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(stored.Exec("SELECT N, HEX(T) FROM QGPL/UNI WHERE N > 9000"))) << stored.State();
        EXPECT_EQ(stored.Rows(), "9001,83818651");
    }
    std::string wrong = s_host->DefaultConnectionString();
    wrong.replace(wrong.find("PWD={"), 5, "PWD={x");
    WideConnection refused;
    EXPECT_EQ(refused.Connect(wrong), SQL_ERROR);
    const std::string state = State(SQL_HANDLE_DBC, refused.dbc);
    EXPECT_TRUE(state == "08004" || state == "28000") << state;
}

// The driver's own W functions: descriptions in the Unicode types, names in UTF-16 with
// lengths in characters (SQLDescribeColW) or bytes (SQLColAttributeW), and exact decimals
// through SQL_NUMERIC_STRUCT both ways.
TEST_F(UnicodeClientTest, WideDescriptionsAndNumericStructs)
{
    WideConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())))
        << State(SQL_HANDLE_DBC, connection.dbc);
    {
        WideStatement create(connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(create.Exec("CREATE TABLE QGPL/UNIDESC (N INTEGER NOT NULL, D DECIMAL(9, 2), "
                                              "T VARCHAR(20), C CHAR(4), S TIMESTAMP, DT DATE)")))
            << create.State();
    }
    // -1234.56 and 0.05 as the application's structs; 12.340 at scale 3 into a scale-2 column.
    auto numeric = [](bool negative, SQLSCHAR scale, unsigned magnitude)
    {
        SQL_NUMERIC_STRUCT value{};
        value.precision = 9;
        value.scale = scale;
        value.sign = negative ? 0 : 1;
        for (int k = 0; k < 4; ++k)
            value.val[k] = static_cast<SQLCHAR>(magnitude >> (8 * k));
        return value;
    };
    const SQL_NUMERIC_STRUCT inputs[] = {numeric(true, 2, 123456), numeric(false, 2, 5), numeric(false, 3, 12340)};
    for (int row = 0; row < 3; ++row)
    {
        WideStatement insert(connection.dbc);
        Wide sql = W("INSERT INTO QGPL/UNIDESC (N, D, T, C) VALUES(?, ?, 'x', 'y')");
        ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepareW(insert.stmt, sql.data(), SQL_NTS))) << insert.State();
        SQLINTEGER number = row + 1;
        SQL_NUMERIC_STRUCT value = inputs[row];
        SQLLEN length = sizeof value;
        SQLBindParameter(insert.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, &number, 0, nullptr);
        ASSERT_EQ(SQLBindParameter(insert.stmt, 2, SQL_PARAM_INPUT, SQL_C_NUMERIC, SQL_DECIMAL, 9, 2, &value,
                                   sizeof value, &length),
                  SQL_SUCCESS)
            << insert.State();
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(insert.stmt))) << insert.State();
    }

    WideStatement select(connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(select.Exec("SELECT N, D, T, C, S, DT, D FROM QGPL/UNIDESC ORDER BY N"))) << select.State();
    struct Expected
    {
        const char* name;
        SQLSMALLINT type;
        SQLULEN size;
        SQLSMALLINT digits;
    };
    const Expected columns[] = {{"N", SQL_INTEGER, 10, 0},       {"D", SQL_DECIMAL, 9, 2},
                                {"T", SQL_WVARCHAR, 20, 0},      {"C", SQL_WCHAR, 4, 0},
                                {"S", SQL_TYPE_TIMESTAMP, 26, 6}, {"DT", SQL_TYPE_DATE, 10, 0}};
    for (SQLUSMALLINT c = 1; c <= 6; ++c)
    {
        const Expected& want = columns[c - 1];
        SQLWCHAR name[16] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        ASSERT_EQ(SQLDescribeColW(select.stmt, c, name, 16, &nameLength, &type, &size, &digits, &nullable),
                  SQL_SUCCESS)
            << select.State();
        EXPECT_EQ(Narrow(name, 16), want.name);
        EXPECT_EQ(nameLength, static_cast<SQLSMALLINT>(std::string(want.name).size())) << "characters, not bytes";
        EXPECT_EQ(type, want.type) << want.name;
        EXPECT_EQ(size, want.size) << want.name;
        EXPECT_EQ(digits, want.digits) << want.name;
    }
    // A name cut to the buffer: 01004, the full length, a terminated part.
    SQLWCHAR cut[2] = {0xFFFF, 0xFFFF};
    SQLSMALLINT full = 0;
    EXPECT_EQ(SQLDescribeColW(select.stmt, 6, cut, 2, &full, nullptr, nullptr, nullptr, nullptr),
              SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(select.State(), "01004");
    EXPECT_EQ(full, 2);
    EXPECT_EQ(cut[0], 'D');
    EXPECT_EQ(cut[1], 0);
    // Statement text with an unpaired surrogate is refused before it reaches the host.
    WideStatement lone(connection.dbc);
    SQLWCHAR broken[] = {'V', 'A', 'L', 'U', 'E', 'S', ' ', 0xD800, 0};
    EXPECT_EQ(SQLExecDirectW(lone.stmt, broken, SQL_NTS), SQL_ERROR);
    EXPECT_EQ(lone.State(), "HY090");
    // SQLColAttributeW counts bytes.
    SQLWCHAR label[8] = {};
    SQLSMALLINT labelBytes = 0;
    ASSERT_EQ(SQLColAttributeW(select.stmt, 6, SQL_DESC_NAME, label, sizeof label, &labelBytes, nullptr), SQL_SUCCESS);
    EXPECT_EQ(Narrow(label, 8), "DT");
    EXPECT_EQ(labelBytes, 4);
    SQLLEN concise = 0;
    SQLColAttributeW(select.stmt, 3, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &concise);
    EXPECT_EQ(concise, SQL_WVARCHAR);

    // Each row's decimal as a struct at the column's scale and as text.
    const struct
    {
        SQLCHAR sign;
        unsigned magnitude;
        const char* text;
    } rows[] = {{0, 123456, "-1234.56"}, {1, 5, "0.05"}, {1, 1234, "12.34"}};
    for (const auto& want : rows)
    {
        ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(select.stmt))) << select.State();
        SQL_NUMERIC_STRUCT value{};
        SQLLEN indicator = 0;
        ASSERT_EQ(SQLGetData(select.stmt, 2, SQL_C_NUMERIC, &value, sizeof value, &indicator), SQL_SUCCESS)
            << select.State();
        EXPECT_EQ(indicator, static_cast<SQLLEN>(sizeof value));
        EXPECT_EQ(value.scale, 2);
        EXPECT_EQ(value.sign, want.sign) << want.text;
        unsigned magnitude = 0;
        for (int k = 3; k >= 0; --k)
            magnitude = (magnitude << 8) | value.val[k];
        EXPECT_EQ(magnitude, want.magnitude) << want.text;
        SQLWCHAR text[32] = {};
        SQLGetData(select.stmt, 7, SQL_C_WCHAR, text, sizeof text, &indicator);
        EXPECT_EQ(Narrow(text, 32), want.text);
    }
}
} // namespace
