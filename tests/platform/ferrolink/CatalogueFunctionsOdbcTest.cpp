// The driver's catalogue functions through unixODBC, on a table with a primary key, an index,
// a view, an alias, foreign keys and a procedure made on the host: each result set has the columns ODBC 3
// defines, in its order and with its types, and answers from the host's catalogue; patterns
// match with the search pattern escape. SQLGetFunctions answers true for what the driver
// exports, and that is every function of the Core level the driver claims; the descriptors
// work as ODBC defines them.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
class CatalogueFunctionsOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        std::string error;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                                  {"CREATE TABLE QGPL/PARTS (PARTNO INTEGER NOT NULL, SITE CHAR(4) NOT NULL, "
                                   "NAME VARCHAR(30), PRICE DECIMAL(9, 2), MADE TIMESTAMP, PRIMARY KEY(SITE, PARTNO))",
                                   "CREATE TABLE QGPL/PART_X (K SMALLINT)",
                                   "CREATE TABLE QGPL/ORDERS (ORDNO INTEGER NOT NULL PRIMARY KEY)",
                                   "CREATE TABLE QGPL/ORDLINES (ORDNO INTEGER REFERENCES QGPL/ORDERS, SITE CHAR(4), "
                                   "PARTNO INTEGER, CONSTRAINT ORDLINES_PART FOREIGN KEY (SITE, PARTNO) REFERENCES "
                                   "QGPL/PARTS ON DELETE CASCADE)",
                                   "CREATE TABLE QGPL/ORDARCH (ORDNO INTEGER REFERENCES QGPL/ORDERS ON DELETE SET NULL)",
                                   "CREATE INDEX QGPL/PARTSNAME ON QGPL/PARTS (NAME DESC, PRICE)",
                                   "CREATE VIEW QGPL/PARTSV AS SELECT PARTNO, NAME FROM QGPL/PARTS",
                                   "CREATE ALIAS QGPL/PARTSA FOR QGPL/PARTS",
                                   "CREATE PROCEDURE QGPL/PARTSP (IN A CHAR(10)) LANGUAGE C EXTERNAL NAME "
                                   "'QGPL/PARTSPGM' PARAMETER STYLE GENERAL",
                                   "CREATE PROCEDURE QGPL/PRICEP (IN K INTEGER, INOUT P DECIMAL(9, 2), OUT N "
                                   "VARCHAR(30)) LANGUAGE C EXTERNAL NAME 'QGPL/PARTSPGM' PARAMETER STYLE GENERAL"},
                                  error))
            << error;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }

    // The result set's columns as "NAME type" in order, then its rows as "a,b;c,d" (NULL as "-").
    struct Result
    {
        std::vector<std::string> columns;
        std::string rows;
    };
    static Result Read(SQLHSTMT stmt, const std::vector<int>& shown)
    {
        Result result;
        SQLSMALLINT count = 0;
        SQLNumResultCols(stmt, &count);
        for (SQLSMALLINT c = 1; c <= count; ++c)
        {
            SQLCHAR name[64] = {};
            SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            SQLDescribeCol(stmt, static_cast<SQLUSMALLINT>(c), name, sizeof name, &length, &type, &size, &digits,
                           &nullable);
            result.columns.push_back(reinterpret_cast<char*>(name) + std::string(" ") + TypeName(type));
        }
        while (SQL_SUCCEEDED(SQLFetch(stmt)))
        {
            std::string row;
            for (int c : shown)
            {
                char value[256] = {};
                SQLLEN indicator = 0;
                SQLGetData(stmt, static_cast<SQLUSMALLINT>(c), SQL_C_CHAR, value, sizeof value, &indicator);
                row += std::string(row.empty() ? "" : ",") + (indicator == SQL_NULL_DATA ? "-" : value);
            }
            result.rows += (result.rows.empty() ? "" : ";") + row;
        }
        return result;
    }
    static std::string TypeName(SQLSMALLINT type)
    {
        switch (type)
        {
        case SQL_SMALLINT:
            return "SMALLINT";
        case SQL_INTEGER:
            return "INTEGER";
        case SQL_CHAR:
            return "CHAR";
        case SQL_VARCHAR:
            return "VARCHAR";
        default:
            return std::to_string(type);
        }
    }
    // Runs the catalogue function on a new statement and reads its result.
    Result Call(const std::function<SQLRETURN(SQLHSTMT)>& call, const std::vector<int>& shown)
    {
        OdbcStatement statement(m_connection.dbc);
        const SQLRETURN rc = call(statement.stmt);
        if (!SQL_SUCCEEDED(rc))
            return {{"error " + statement.Diag().state + " " + statement.Diag().text}, {}};
        return Read(statement.stmt, shown);
    }
    static SQLCHAR* T(const char* text) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text)); }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* CatalogueFunctionsOdbcTest::s_host = nullptr;

using Columns = std::vector<std::string>;
const std::string kName = " VARCHAR";
} // namespace

TEST_F(CatalogueFunctionsOdbcTest, SQLTablesListsTablesViewsAndAliasesByPatternAndType)
{
    const Columns columns = {"TABLE_CAT" + kName, "TABLE_SCHEM" + kName, "TABLE_NAME" + kName, "TABLE_TYPE" + kName,
                             "REMARKS" + kName};
    const auto tables = [&](const char* name, const char* types)
    {
        return Call(
            [&](SQLHSTMT s)
            {
                return SQLTables(s, nullptr, 0, T("QGPL"), SQL_NTS, T(name), SQL_NTS, types ? T(types) : nullptr,
                                 types ? SQL_NTS : 0);
            },
            {3, 4});
    };
    const Result all = tables("PART%", nullptr);
    EXPECT_EQ(all.columns, columns);
    // Ordered by type, then schema and name; "_" is any one character unless escaped.
    EXPECT_EQ(all.rows, "PARTSA,ALIAS;PARTS,TABLE;PART_X,TABLE;PARTSV,VIEW");
    EXPECT_EQ(tables("PART\\_X", nullptr).rows, "PART_X,TABLE");
    EXPECT_EQ(tables("PART%", "'VIEW','ALIAS'").rows, "PARTSA,ALIAS;PARTSV,VIEW");
    EXPECT_EQ(tables("PART%", "TABLE").rows, "PARTS,TABLE;PART_X,TABLE");
    // The enumeration of schemas names QGPL among them.
    const Result schemas =
        Call([&](SQLHSTMT s) { return SQLTables(s, T(""), 0, T("%"), SQL_NTS, T(""), 0, nullptr, 0); }, {2});
    EXPECT_EQ(schemas.columns, columns);
    EXPECT_NE(schemas.rows.find("QGPL"), std::string::npos) << schemas.rows;
}

TEST_F(CatalogueFunctionsOdbcTest, SQLColumnsAnswersTheEighteenColumnsOfOdbc)
{
    const Result result =
        Call([&](SQLHSTMT s) { return SQLColumns(s, nullptr, 0, T("QGPL"), SQL_NTS, T("PARTS"), SQL_NTS, nullptr, 0); },
             {4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18});
    EXPECT_EQ(result.columns,
              (Columns{"TABLE_CAT" + kName, "TABLE_SCHEM" + kName, "TABLE_NAME" + kName, "COLUMN_NAME" + kName,
                       "DATA_TYPE SMALLINT", "TYPE_NAME" + kName, "COLUMN_SIZE INTEGER", "BUFFER_LENGTH INTEGER",
                       "DECIMAL_DIGITS SMALLINT", "NUM_PREC_RADIX SMALLINT", "NULLABLE SMALLINT", "REMARKS" + kName,
                       "COLUMN_DEF" + kName, "SQL_DATA_TYPE SMALLINT", "SQL_DATETIME_SUB SMALLINT",
                       "CHAR_OCTET_LENGTH INTEGER", "ORDINAL_POSITION INTEGER", "IS_NULLABLE" + kName}));
    EXPECT_EQ(result.rows, "PARTNO,4,INTEGER,10,4,0,10,0,4,-,-,1,NO;"
                           "SITE,1,CHAR,4,4,-,-,0,1,-,4,2,NO;"
                           "NAME,12,VARCHAR,30,30,-,-,1,12,-,30,3,YES;"
                           "PRICE,3,DECIMAL,9,11,2,10,1,3,-,-,4,YES;"
                           "MADE,93,TIMESTAMP,26,16,6,-,1,9,3,-,5,YES");
    const Result one =
        Call([&](SQLHSTMT s)
             { return SQLColumns(s, nullptr, 0, T("QGPL"), SQL_NTS, T("PARTS%"), SQL_NTS, T("N%"), SQL_NTS); },
             {3, 4});
    EXPECT_EQ(one.rows, "PARTS,NAME;PARTSA,NAME;PARTSV,NAME");
}

TEST_F(CatalogueFunctionsOdbcTest, TheKeyIndexAndTypeFunctionsAnswerOdbcsResultSets)
{
    const std::pair<Result, Columns> cases[] = {
        {Call([&](SQLHSTMT s) { return SQLPrimaryKeys(s, nullptr, 0, T("QGPL"), SQL_NTS, T("PARTS"), SQL_NTS); },
              {3, 4, 5}),
         {"TABLE_CAT" + kName, "TABLE_SCHEM" + kName, "TABLE_NAME" + kName, "COLUMN_NAME" + kName, "KEY_SEQ SMALLINT",
          "PK_NAME" + kName}},
        {Call(
             [&](SQLHSTMT s) {
                 return SQLStatistics(s, nullptr, 0, T("QGPL"), SQL_NTS, T("PARTS"), SQL_NTS, SQL_INDEX_ALL, SQL_QUICK);
             },
             {4, 6, 7, 8, 9, 10}),
         {"TABLE_CAT" + kName, "TABLE_SCHEM" + kName, "TABLE_NAME" + kName, "NON_UNIQUE SMALLINT",
          "INDEX_QUALIFIER" + kName, "INDEX_NAME" + kName, "TYPE SMALLINT", "ORDINAL_POSITION SMALLINT",
          "COLUMN_NAME" + kName, "ASC_OR_DESC CHAR", "CARDINALITY INTEGER", "PAGES INTEGER",
          "FILTER_CONDITION" + kName}},
        {Call(
             [&](SQLHSTMT s)
             {
                 return SQLSpecialColumns(s, SQL_BEST_ROWID, nullptr, 0, T("QGPL"), SQL_NTS, T("PARTS"), SQL_NTS,
                                          SQL_SCOPE_SESSION, SQL_NULLABLE);
             },
             {2, 3, 4}),
         {"SCOPE SMALLINT", "COLUMN_NAME" + kName, "DATA_TYPE SMALLINT", "TYPE_NAME" + kName, "COLUMN_SIZE INTEGER",
          "BUFFER_LENGTH INTEGER", "DECIMAL_DIGITS SMALLINT", "PSEUDO_COLUMN SMALLINT"}},
        {Call([&](SQLHSTMT s) { return SQLProcedures(s, nullptr, 0, T("QGPL"), SQL_NTS, T("P%P"), SQL_NTS); },
              {3, 4, 5, 8}),
         {"PROCEDURE_CAT" + kName, "PROCEDURE_SCHEM" + kName, "PROCEDURE_NAME" + kName, "NUM_INPUT_PARAMS INTEGER",
          "NUM_OUTPUT_PARAMS INTEGER", "NUM_RESULT_SETS INTEGER", "REMARKS" + kName, "PROCEDURE_TYPE SMALLINT"}},
        {Call(
             [&](SQLHSTMT s)
             { return SQLProcedureColumns(s, nullptr, 0, T("QGPL"), SQL_NTS, T("PRICEP"), SQL_NTS, T("%"), SQL_NTS); },
             {3, 4, 5, 6, 7, 8, 10, 18}),
         {"PROCEDURE_CAT" + kName, "PROCEDURE_SCHEM" + kName, "PROCEDURE_NAME" + kName, "COLUMN_NAME" + kName,
          "COLUMN_TYPE SMALLINT", "DATA_TYPE SMALLINT", "TYPE_NAME" + kName, "COLUMN_SIZE INTEGER",
          "BUFFER_LENGTH INTEGER", "DECIMAL_DIGITS SMALLINT", "NUM_PREC_RADIX SMALLINT", "NULLABLE SMALLINT",
          "REMARKS" + kName, "COLUMN_DEF" + kName, "SQL_DATA_TYPE SMALLINT", "SQL_DATETIME_SUB SMALLINT",
          "CHAR_OCTET_LENGTH INTEGER", "ORDINAL_POSITION INTEGER", "IS_NULLABLE" + kName}},
        {Call([&](SQLHSTMT s) { return SQLGetTypeInfo(s, SQL_DECIMAL); }, {1, 2, 3, 6}),
         {"TYPE_NAME" + kName, "DATA_TYPE SMALLINT", "COLUMN_SIZE INTEGER", "LITERAL_PREFIX" + kName,
          "LITERAL_SUFFIX" + kName, "CREATE_PARAMS" + kName, "NULLABLE SMALLINT", "CASE_SENSITIVE SMALLINT",
          "SEARCHABLE SMALLINT", "UNSIGNED_ATTRIBUTE SMALLINT", "FIXED_PREC_SCALE SMALLINT",
          "AUTO_UNIQUE_VALUE SMALLINT", "LOCAL_TYPE_NAME" + kName, "MINIMUM_SCALE SMALLINT", "MAXIMUM_SCALE SMALLINT",
          "SQL_DATA_TYPE SMALLINT", "SQL_DATETIME_SUB SMALLINT", "NUM_PREC_RADIX INTEGER",
          "INTERVAL_PRECISION SMALLINT"}},
    };
    const char* const rows[] = {
        "PARTS,SITE,1;PARTS,PARTNO,2",  "-,-,0,-,-,-;1,PARTSNAME,3,1,NAME,D;1,PARTSNAME,3,2,PRICE,A",
        "PARTNO,4,INTEGER;SITE,1,CHAR", "PARTSP,1,0,1;PRICEP,2,2,1",
        "PRICEP,K,1,4,INTEGER,10,0,1;PRICEP,P,2,3,DECIMAL,9,2,2;PRICEP,N,4,12,VARCHAR,30,-,3",
        "DECIMAL,3,63,precision,scale",
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].second.empty() ? "" : cases[i].second.front());
        EXPECT_EQ(cases[i].first.columns, cases[i].second);
        EXPECT_EQ(cases[i].first.rows, rows[i]);
    }
    // Every type sorts by its ODBC type; a type the host has not is an empty set, an unknown one an error.
    const Result types = Call([&](SQLHSTMT s) { return SQLGetTypeInfo(s, SQL_ALL_TYPES); }, {2});
    EXPECT_EQ(types.rows, "-5;-4;-3;-2;-1;1;2;3;4;5;7;8;12;91;92;93");
    EXPECT_EQ(Call([&](SQLHSTMT s) { return SQLGetTypeInfo(s, 1234); }, {1}).columns.front().substr(0, 11),
              "error HY004");
    EXPECT_EQ(Call([&](SQLHSTMT s) { return SQLPrimaryKeys(s, nullptr, 0, T("QGPL"), SQL_NTS, nullptr, 0); }, {1})
                  .columns.front()
                  .substr(0, 11),
              "error HY009");
}

// SQLForeignKeys answers ODBC's 14 columns for the keys that refer to a PK table, ordered by
// the dependent table, or for a FK table's keys, ordered by the parent, or for the one pair.
TEST_F(CatalogueFunctionsOdbcTest, SQLForeignKeysAnswersTheKeysOfEitherTableInOdbcsOrder)
{
    const auto keys = [&](const char* pkTable, const char* fkTable)
    {
        return Call(
            [&](SQLHSTMT s)
            {
                return SQLForeignKeys(s, nullptr, 0, T("QGPL"), SQL_NTS, pkTable ? T(pkTable) : nullptr,
                                      pkTable ? SQL_NTS : 0, nullptr, 0, T("QGPL"), SQL_NTS,
                                      fkTable ? T(fkTable) : nullptr, fkTable ? SQL_NTS : 0);
            },
            {3, 4, 7, 8, 9, 10, 11, 12, 13, 14});
    };
    const Result parts = keys("PARTS", nullptr);
    EXPECT_EQ(parts.columns,
              (Columns{"PKTABLE_CAT" + kName, "PKTABLE_SCHEM" + kName, "PKTABLE_NAME" + kName, "PKCOLUMN_NAME" + kName,
                       "FKTABLE_CAT" + kName, "FKTABLE_SCHEM" + kName, "FKTABLE_NAME" + kName, "FKCOLUMN_NAME" + kName,
                       "KEY_SEQ SMALLINT", "UPDATE_RULE SMALLINT", "DELETE_RULE SMALLINT", "FK_NAME" + kName,
                       "PK_NAME" + kName, "DEFERRABILITY SMALLINT"}));
    const std::string partsRows = "PARTS,SITE,ORDLINES,SITE,1,3,0,ORDLINES_PART,Q_QGPL_PARTS_SITE_00001,7;"
                                  "PARTS,PARTNO,ORDLINES,PARTNO,2,3,0,ORDLINES_PART,Q_QGPL_PARTS_SITE_00001,7";
    EXPECT_EQ(parts.rows, partsRows);
    EXPECT_EQ(keys("ORDERS", nullptr).rows,
              "ORDERS,ORDNO,ORDARCH,ORDNO,1,3,2,Q_QGPL_ORDARCH_ORDNO_00001,Q_QGPL_ORDERS_ORDNO_00001,7;"
              "ORDERS,ORDNO,ORDLINES,ORDNO,1,3,3,Q_QGPL_ORDLINES_ORDNO_00001,Q_QGPL_ORDERS_ORDNO_00001,7");
    EXPECT_EQ(keys(nullptr, "ORDLINES").rows,
              "ORDERS,ORDNO,ORDLINES,ORDNO,1,3,3,Q_QGPL_ORDLINES_ORDNO_00001,Q_QGPL_ORDERS_ORDNO_00001,7;" +
                  partsRows);
    EXPECT_EQ(keys("PARTS", "ORDLINES").rows, partsRows);
    EXPECT_EQ(keys("PARTS", "ORDARCH").rows, "");
    EXPECT_EQ(keys(nullptr, nullptr).columns.front().substr(0, 11), "error HY009");
    // The wide form answers the same.
    const std::u16string schema = u"QGPL", table = u"ORDARCH";
    const Result wide = Call(
        [&](SQLHSTMT s)
        {
            return SQLForeignKeysW(s, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                   reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(schema.c_str())), SQL_NTS,
                                   reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(table.c_str())), SQL_NTS);
        },
        {3, 7, 12});
    EXPECT_EQ(wide.rows, "ORDERS,ORDARCH,Q_QGPL_ORDARCH_ORDNO_00001");
}

// SQLGetFunctions says yes to a function exactly when the driver library exports it.
TEST_F(CatalogueFunctionsOdbcTest, SQLGetFunctionsAnswersTrueExactlyForTheExportedFunctions)
{
    const std::pair<SQLUSMALLINT, const char*> functions[] = {
        {SQL_API_SQLCOLUMNS, "SQLColumns"},
        {SQL_API_SQLTABLES, "SQLTables"},
        {SQL_API_SQLGETTYPEINFO, "SQLGetTypeInfo"},
        {SQL_API_SQLSTATISTICS, "SQLStatistics"},
        {SQL_API_SQLSPECIALCOLUMNS, "SQLSpecialColumns"},
        {SQL_API_SQLPRIMARYKEYS, "SQLPrimaryKeys"},
        {SQL_API_SQLFOREIGNKEYS, "SQLForeignKeys"},
        {SQL_API_SQLPROCEDURES, "SQLProcedures"},
        {SQL_API_SQLPROCEDURECOLUMNS, "SQLProcedureColumns"},
        {SQL_API_SQLDESCRIBEPARAM, "SQLDescribeParam"},
        {SQL_API_SQLPARAMDATA, "SQLParamData"},
        {SQL_API_SQLPUTDATA, "SQLPutData"},
        {SQL_API_SQLNATIVESQL, "SQLNativeSql"},
        {SQL_API_SQLGETCURSORNAME, "SQLGetCursorName"},
        {SQL_API_SQLSETCURSORNAME, "SQLSetCursorName"},
        {SQL_API_SQLGETDESCFIELD, "SQLGetDescField"},
        {SQL_API_SQLCOPYDESC, "SQLCopyDesc"},
        {SQL_API_SQLSETDESCFIELD, "SQLSetDescField"},
        {SQL_API_SQLGETDESCREC, "SQLGetDescRec"},
        {SQL_API_SQLSETDESCREC, "SQLSetDescRec"},
        {SQL_API_SQLEXECDIRECT, "SQLExecDirect"},
        {SQL_API_SQLFETCHSCROLL, "SQLFetchScroll"},
    };
    // The driver the manager loaded: the first driver file of the fixture's odbcinst.ini.
    std::ifstream ini(s_host->OdbcDirectory().toStdString() + "/odbcinst.ini");
    std::string line, path;
    while (path.empty() && std::getline(ini, line))
        if (line.rfind("Driver = ", 0) == 0)
            path = line.substr(9);
    void* driver = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(driver, nullptr) << "the driver manager has loaded the driver";
    SQLUSMALLINT all[SQL_API_ODBC3_ALL_FUNCTIONS_SIZE] = {};
    ASSERT_EQ(SQLGetFunctions(m_connection.dbc, SQL_API_ODBC3_ALL_FUNCTIONS, all), SQL_SUCCESS);
    for (const auto& [id, name] : functions)
    {
        SCOPED_TRACE(name);
        const bool exported = dlsym(driver, name) != nullptr;
        EXPECT_EQ(SQL_FUNC_EXISTS(all, id) == SQL_TRUE, exported);
        SQLUSMALLINT one = SQL_FALSE;
        ASSERT_EQ(SQLGetFunctions(m_connection.dbc, id, &one), SQL_SUCCESS);
        EXPECT_EQ(one == SQL_TRUE, exported);
    }
    dlclose(driver);

    // The conformance the driver claims: every function of ODBC's Core level is there.
    SQLUINTEGER conformance = 0;
    ASSERT_EQ(SQLGetInfo(m_connection.dbc, SQL_ODBC_INTERFACE_CONFORMANCE, &conformance, sizeof conformance, nullptr),
              SQL_SUCCESS);
    EXPECT_EQ(conformance, static_cast<SQLUINTEGER>(SQL_OIC_CORE));
    const SQLUSMALLINT core[] = {
        SQL_API_SQLALLOCHANDLE,   SQL_API_SQLBINDCOL,        SQL_API_SQLBINDPARAMETER,  SQL_API_SQLCANCEL,
        SQL_API_SQLCLOSECURSOR,   SQL_API_SQLCOLATTRIBUTE,   SQL_API_SQLCOLUMNS,        SQL_API_SQLCONNECT,
        SQL_API_SQLCOPYDESC,      SQL_API_SQLDESCRIBECOL,    SQL_API_SQLDISCONNECT,     SQL_API_SQLDRIVERCONNECT,
        SQL_API_SQLENDTRAN,       SQL_API_SQLEXECDIRECT,     SQL_API_SQLEXECUTE,        SQL_API_SQLFETCH,
        SQL_API_SQLFETCHSCROLL,   SQL_API_SQLFREEHANDLE,     SQL_API_SQLFREESTMT,       SQL_API_SQLGETCONNECTATTR,
        SQL_API_SQLGETCURSORNAME, SQL_API_SQLGETDATA,        SQL_API_SQLGETDESCFIELD,   SQL_API_SQLGETDESCREC,
        SQL_API_SQLGETDIAGFIELD,  SQL_API_SQLGETDIAGREC,     SQL_API_SQLGETENVATTR,     SQL_API_SQLGETFUNCTIONS,
        SQL_API_SQLGETINFO,       SQL_API_SQLGETSTMTATTR,    SQL_API_SQLGETTYPEINFO,    SQL_API_SQLNATIVESQL,
        SQL_API_SQLNUMPARAMS,     SQL_API_SQLNUMRESULTCOLS,  SQL_API_SQLPARAMDATA,      SQL_API_SQLPREPARE,
        SQL_API_SQLPUTDATA,       SQL_API_SQLROWCOUNT,       SQL_API_SQLSETCONNECTATTR, SQL_API_SQLSETCURSORNAME,
        SQL_API_SQLSETDESCFIELD,  SQL_API_SQLSETDESCREC,     SQL_API_SQLSETENVATTR,     SQL_API_SQLSETSTMTATTR,
        SQL_API_SQLSPECIALCOLUMNS, SQL_API_SQLSTATISTICS,    SQL_API_SQLTABLES,
    };
    for (const SQLUSMALLINT id : core)
        EXPECT_TRUE(SQL_FUNC_EXISTS(all, id)) << id;
}

// SQLNativeSql gives the text the host runs, which is the text given, cut with 01004 to a
// short buffer; a statement's cursor name is its own or the driver's, and a name the driver
// gives, one too long or one another statement has is refused.
TEST_F(CatalogueFunctionsOdbcTest, NativeSqlAndCursorNamesAsOdbcDefinesThem)
{
    const char* sql = "SELECT PARTNO FROM QGPL/PARTS WHERE SITE = ?";
    SQLCHAR native[128] = {};
    SQLINTEGER length = 0;
    ASSERT_EQ(SQLNativeSql(m_connection.dbc, T(sql), SQL_NTS, native, sizeof native, &length), SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(native), sql);
    EXPECT_EQ(length, static_cast<SQLINTEGER>(std::string(sql).size()));
    SQLCHAR shortBuffer[7] = {};
    EXPECT_EQ(SQLNativeSql(m_connection.dbc, T(sql), SQL_NTS, shortBuffer, sizeof shortBuffer, &length),
              SQL_SUCCESS_WITH_INFO);
    EXPECT_STREQ(reinterpret_cast<char*>(shortBuffer), "SELECT");
    EXPECT_EQ(m_connection.Diag().state, "01004");

    OdbcStatement first(m_connection.dbc);
    OdbcStatement second(m_connection.dbc);
    SQLCHAR name[64] = {};
    SQLSMALLINT nameLength = 0;
    ASSERT_EQ(SQLGetCursorName(first.stmt, name, sizeof name, &nameLength), SQL_SUCCESS);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name)).rfind("SQL_CUR", 0), 0u) << name;
    ASSERT_EQ(SQLSetCursorName(first.stmt, T("PARTCURSOR"), SQL_NTS), SQL_SUCCESS) << first.Diag().text;
    ASSERT_EQ(SQLGetCursorName(first.stmt, name, sizeof name, &nameLength), SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "PARTCURSOR");
    const std::pair<const char*, const char*> refused[] = {
        {"partcursor", "3C000"}, {"SQL_CUR9", "34000"}, {"SQLCURSOR", "34000"}, {"", "34000"}};
    for (const auto& [refusedName, state] : refused)
    {
        EXPECT_EQ(SQLSetCursorName(second.stmt, T(refusedName), SQL_NTS), SQL_ERROR) << refusedName;
        EXPECT_EQ(second.Diag().state, state) << refusedName;
    }
    // A name cut to the buffer says so.
    SQLCHAR cut[5] = {};
    EXPECT_EQ(SQLGetCursorName(first.stmt, cut, sizeof cut, &nameLength), SQL_SUCCESS_WITH_INFO);
    EXPECT_STREQ(reinterpret_cast<char*>(cut), "PART");
    EXPECT_EQ(nameLength, 10);
}

// Data at execution: a long text and a binary value given in parts by SQLPutData after
// SQLParamData named each by its bound pointer, for a prepared and a direct statement; a
// null given so, and SQLPutData outside the phase, as ODBC says.
TEST_F(CatalogueFunctionsOdbcTest, LongTextsAndBinariesAreGivenAtExecutionInParts)
{
    std::string error;
    ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                              {"CREATE TABLE QGPL/LONGS (K INTEGER, T CLOB(200000), B BLOB(1000))"}, error))
        << error;
    const std::string text(70000, 'x');
    const std::string binary = std::string("\x00\x01\xfe\xff", 4) + std::string(96, '\x7f');
    for (const bool direct : {false, true})
    {
        SCOPED_TRACE(direct ? "direct" : "prepared");
        OdbcStatement insert(m_connection.dbc);
        const char* sql = "INSERT INTO QGPL/LONGS VALUES(?, ?, ?)";
        if (!direct)
        {
            ASSERT_EQ(SQLPrepare(insert.stmt, T(sql), SQL_NTS), SQL_SUCCESS) << insert.Diag().text;
        }
        SQLINTEGER key = direct ? 2 : 1;
        char textToken = 0, binaryToken = 0;
        SQLLEN keyLength = 0, textLength = SQL_LEN_DATA_AT_EXEC(static_cast<SQLLEN>(text.size())),
               binaryLength = SQL_DATA_AT_EXEC;
        SQLBindParameter(insert.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &key, 0, &keyLength);
        SQLBindParameter(insert.stmt, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_LONGVARCHAR, text.size(), 0, &textToken, 0,
                         &textLength);
        SQLBindParameter(insert.stmt, 3, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY, binary.size(), 0,
                         &binaryToken, 0, &binaryLength);
        EXPECT_EQ(SQLPutData(insert.stmt, T("early"), SQL_NTS), SQL_ERROR);
        ASSERT_EQ(direct ? insert.Exec(sql) : SQLExecute(insert.stmt), SQL_NEED_DATA) << insert.Diag().text;
        SQLPOINTER token = nullptr;
        ASSERT_EQ(SQLParamData(insert.stmt, &token), SQL_NEED_DATA);
        EXPECT_EQ(token, &textToken);
        for (size_t at = 0; at < text.size(); at += 30000)
            ASSERT_EQ(SQLPutData(insert.stmt, const_cast<char*>(text.data() + at),
                                 static_cast<SQLLEN>(std::min<size_t>(30000, text.size() - at))),
                      SQL_SUCCESS);
        ASSERT_EQ(SQLParamData(insert.stmt, &token), SQL_NEED_DATA);
        EXPECT_EQ(token, &binaryToken);
        if (direct)
        {
            ASSERT_EQ(SQLPutData(insert.stmt, nullptr, SQL_NULL_DATA), SQL_SUCCESS);
        }
        else
        {
            ASSERT_EQ(SQLPutData(insert.stmt, const_cast<char*>(binary.data()), 4), SQL_SUCCESS);
            ASSERT_EQ(SQLPutData(insert.stmt, const_cast<char*>(binary.data() + 4), 96), SQL_SUCCESS);
        }
        ASSERT_EQ(SQLParamData(insert.stmt, &token), SQL_SUCCESS) << insert.Diag().text;
    }
    EXPECT_EQ(
        RowsText(m_connection.dbc, "SELECT K, LENGTH(T), LENGTH(B), HEX(SUBSTR(B, 1, 4)) FROM QGPL/LONGS ORDER BY K"),
        "1,70000,100,0001FEFF;2,70000,null,null");
}

// The descriptors: a result's implementation row descriptor describes its columns and may
// not be changed; columns bound by SQLSetDescRec on the row descriptor, or through an
// application descriptor copied from another statement's, are filled by the fetch; a
// parameter described only by descriptor fields runs; the handles are refused where ODBC
// refuses them.
TEST_F(CatalogueFunctionsOdbcTest, DescriptorsDescribeBindAndAreSharedAsOdbcDefines)
{
    std::string error;
    ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                              {"CREATE TABLE QGPL/DESCS (K INTEGER NOT NULL, SITE CHAR(4), NAME VARCHAR(30), "
                               "MADE TIMESTAMP)",
                               "INSERT INTO QGPL/DESCS VALUES(1, 'NORD', 'bolt', '2026-01-02-03.04.05.000000')",
                               "INSERT INTO QGPL/DESCS VALUES(2, 'SUD', 'nut', NULL)"},
                              error))
        << error;
    auto handle = [](SQLHSTMT stmt, SQLINTEGER attribute)
    {
        SQLHDESC desc = SQL_NULL_HDESC;
        EXPECT_EQ(SQLGetStmtAttr(stmt, attribute, &desc, 0, nullptr), SQL_SUCCESS);
        return desc;
    };
    auto small = [](SQLHDESC desc, SQLSMALLINT record, SQLSMALLINT field)
    {
        SQLSMALLINT value = -1;
        EXPECT_TRUE(SQL_SUCCEEDED(SQLGetDescField(desc, record, field, &value, 0, nullptr))) << field;
        return value;
    };
    auto state = [](SQLHDESC desc)
    {
        SQLCHAR sqlState[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_DESC, desc, 1, sqlState, &native, nullptr, 0, &length);
        return std::string(reinterpret_cast<char*>(sqlState));
    };

    OdbcStatement first(m_connection.dbc);
    ASSERT_EQ(SQLPrepare(first.stmt, T("SELECT K, NAME, MADE FROM QGPL/DESCS ORDER BY K"), SQL_NTS), SQL_SUCCESS)
        << first.Diag().text;
    const SQLHDESC ird = handle(first.stmt, SQL_ATTR_IMP_ROW_DESC);
    EXPECT_EQ(small(ird, 0, SQL_DESC_COUNT), 3);
    EXPECT_EQ(small(ird, 0, SQL_DESC_ALLOC_TYPE), SQL_DESC_ALLOC_AUTO);
    SQLCHAR name[32] = {};
    SQLSMALLINT nameLength = 0, type = 0, subType = 0, precision = 0, scale = 0, nullable = 0;
    SQLLEN octets = 0;
    ASSERT_EQ(SQLGetDescRec(ird, 2, name, sizeof name, &nameLength, &type, &subType, &octets, &precision, &scale,
                            &nullable),
              SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "NAME");
    EXPECT_EQ(type, SQL_VARCHAR);
    EXPECT_EQ(octets, 30);
    EXPECT_EQ(nullable, SQL_NULLABLE);
    EXPECT_EQ(small(ird, 3, SQL_DESC_TYPE), SQL_DATETIME);
    EXPECT_EQ(small(ird, 3, SQL_DESC_CONCISE_TYPE), SQL_TYPE_TIMESTAMP);
    EXPECT_EQ(small(ird, 3, SQL_DESC_DATETIME_INTERVAL_CODE), SQL_CODE_TIMESTAMP);
    EXPECT_EQ(small(ird, 1, SQL_DESC_NULLABLE), SQL_NO_NULLS);
    EXPECT_EQ(SQLGetDescRec(ird, 4, name, sizeof name, &nameLength, &type, &subType, &octets, &precision, &scale,
                            &nullable),
              SQL_NO_DATA);
    EXPECT_EQ(SQLSetDescField(ird, 1, SQL_DESC_CONCISE_TYPE, reinterpret_cast<SQLPOINTER>(SQL_C_CHAR), 0),
              SQL_ERROR);
    EXPECT_EQ(state(ird), "HY016");

    // Columns 1 and 2 bound through the row descriptor's records, 3 by SQLBindCol.
    const SQLHDESC ard = handle(first.stmt, SQL_ATTR_APP_ROW_DESC);
    SQLINTEGER key = 0;
    SQLLEN keyIndicator = 0, nameIndicator = 0, madeIndicator = 0;
    char text[31] = {}, made[32] = {};
    ASSERT_EQ(SQLSetDescRec(ard, 1, SQL_C_SLONG, 0, sizeof key, 0, 0, &key, &keyIndicator, &keyIndicator),
              SQL_SUCCESS);
    ASSERT_EQ(SQLSetDescRec(ard, 2, SQL_C_CHAR, 0, sizeof text, 0, 0, text, &nameIndicator, &nameIndicator),
              SQL_SUCCESS);
    ASSERT_EQ(SQLBindCol(first.stmt, 3, SQL_C_CHAR, made, sizeof made, &madeIndicator), SQL_SUCCESS);
    EXPECT_EQ(small(ard, 0, SQL_DESC_COUNT), 3);
    EXPECT_EQ(small(ard, 3, SQL_DESC_CONCISE_TYPE), SQL_C_CHAR);
    SQLPOINTER bound = nullptr;
    ASSERT_EQ(SQLGetDescField(ard, 3, SQL_DESC_DATA_PTR, &bound, 0, nullptr), SQL_SUCCESS);
    EXPECT_EQ(bound, made);
    // A buffer of no type the driver converts to fails the consistency check.
    EXPECT_EQ(SQLSetDescField(ard, 4, SQL_DESC_CONCISE_TYPE, reinterpret_cast<SQLPOINTER>(999), 0), SQL_SUCCESS);
    EXPECT_EQ(SQLSetDescField(ard, 4, SQL_DESC_DATA_PTR, text, 0), SQL_ERROR);
    EXPECT_EQ(state(ard), "HY021");
    ASSERT_EQ(SQLSetDescField(ard, 0, SQL_DESC_COUNT, reinterpret_cast<SQLPOINTER>(3), 0), SQL_SUCCESS);
    ASSERT_EQ(SQLExecute(first.stmt), SQL_SUCCESS) << first.Diag().text;
    ASSERT_EQ(SQLFetch(first.stmt), SQL_SUCCESS) << first.Diag().text;
    EXPECT_EQ(key, 1);
    EXPECT_STREQ(text, "bolt");
    EXPECT_EQ(std::string(made).substr(0, 19), "2026-01-02-03.04.05");

    // An application descriptor made from the first statement's bindings fills the same
    // buffers from a second statement.
    SQLHDESC mine = SQL_NULL_HDESC;
    ASSERT_EQ(SQLAllocHandle(SQL_HANDLE_DESC, m_connection.dbc, &mine), SQL_SUCCESS);
    EXPECT_EQ(small(mine, 0, SQL_DESC_ALLOC_TYPE), SQL_DESC_ALLOC_USER);
    ASSERT_EQ(SQLCopyDesc(ard, mine), SQL_SUCCESS);
    EXPECT_EQ(SQLCopyDesc(ard, ird), SQL_ERROR);
    EXPECT_EQ(state(ird), "HY016");
    OdbcStatement second(m_connection.dbc);
    EXPECT_EQ(SQLSetStmtAttr(second.stmt, SQL_ATTR_APP_ROW_DESC, ard, 0), SQL_ERROR);
    EXPECT_EQ(second.Diag().state, "HY017");
    EXPECT_EQ(SQLSetStmtAttr(second.stmt, SQL_ATTR_IMP_ROW_DESC, mine, 0), SQL_ERROR);
    ASSERT_EQ(SQLSetStmtAttr(second.stmt, SQL_ATTR_APP_ROW_DESC, mine, 0), SQL_SUCCESS) << second.Diag().text;
    ASSERT_EQ(second.Exec("SELECT K, NAME, MADE FROM QGPL/DESCS WHERE K = 2"), SQL_SUCCESS) << second.Diag().text;
    ASSERT_EQ(SQLFetch(second.stmt), SQL_SUCCESS) << second.Diag().text;
    EXPECT_EQ(key, 2);
    EXPECT_STREQ(text, "nut");
    EXPECT_EQ(madeIndicator, SQL_NULL_DATA);
    EXPECT_EQ(SQLFreeHandle(SQL_HANDLE_DESC, ard), SQL_ERROR);
    ASSERT_EQ(SQLFreeHandle(SQL_HANDLE_DESC, mine), SQL_SUCCESS);
    // Freed, it leaves the second statement with its own row descriptor, which binds nothing.
    EXPECT_EQ(small(handle(second.stmt, SQL_ATTR_APP_ROW_DESC), 0, SQL_DESC_COUNT), 0);

    // A parameter described by descriptor fields alone; SQLBindParameter fills both records.
    OdbcStatement third(m_connection.dbc);
    ASSERT_EQ(SQLPrepare(third.stmt, T("SELECT K FROM QGPL/DESCS WHERE SITE = ?"), SQL_NTS), SQL_SUCCESS);
    const SQLHDESC apd = handle(third.stmt, SQL_ATTR_APP_PARAM_DESC);
    const SQLHDESC ipd = handle(third.stmt, SQL_ATTR_IMP_PARAM_DESC);
    char site[5] = "SUD";
    SQLLEN siteLength = SQL_NTS;
    ASSERT_EQ(SQLSetDescField(ipd, 1, SQL_DESC_CONCISE_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CHAR), 0),
              SQL_SUCCESS);
    ASSERT_EQ(SQLSetDescField(ipd, 1, SQL_DESC_LENGTH, reinterpret_cast<SQLPOINTER>(4), 0), SQL_SUCCESS);
    ASSERT_EQ(SQLSetDescField(apd, 1, SQL_DESC_CONCISE_TYPE, reinterpret_cast<SQLPOINTER>(SQL_C_CHAR), 0),
              SQL_SUCCESS);
    ASSERT_EQ(SQLSetDescField(apd, 1, SQL_DESC_OCTET_LENGTH_PTR, &siteLength, 0), SQL_SUCCESS);
    ASSERT_EQ(SQLSetDescField(apd, 1, SQL_DESC_DATA_PTR, site, 0), SQL_SUCCESS);
    ASSERT_EQ(SQLExecute(third.stmt), SQL_SUCCESS) << third.Diag().text;
    SQLINTEGER found = 0;
    SQLLEN foundIndicator = 0;
    SQLBindCol(third.stmt, 1, SQL_C_SLONG, &found, 0, &foundIndicator);
    ASSERT_EQ(SQLFetch(third.stmt), SQL_SUCCESS);
    EXPECT_EQ(found, 2);
    SQLCloseCursor(third.stmt);
    // The parameters' bind offset moves the parameters' buffers, and the rows' does not.
    OdbcStatement fourth(m_connection.dbc);
    SQLINTEGER wanted[2] = {2, 1};
    SQLLEN parameterOffset = sizeof(SQLINTEGER), rowOffset = 4096;
    ASSERT_EQ(SQLBindParameter(fourth.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, wanted, 0, nullptr),
              SQL_SUCCESS);
    const SQLHDESC ipd4 = handle(fourth.stmt, SQL_ATTR_IMP_PARAM_DESC);
    const SQLHDESC apd4 = handle(fourth.stmt, SQL_ATTR_APP_PARAM_DESC);
    EXPECT_EQ(small(ipd4, 1, SQL_DESC_PARAMETER_TYPE), SQL_PARAM_INPUT);
    EXPECT_EQ(small(ipd4, 1, SQL_DESC_CONCISE_TYPE), SQL_INTEGER);
    EXPECT_EQ(small(apd4, 1, SQL_DESC_CONCISE_TYPE), SQL_C_SLONG);
    ASSERT_EQ(SQLSetStmtAttr(fourth.stmt, SQL_ATTR_PARAM_BIND_OFFSET_PTR, &parameterOffset, 0), SQL_SUCCESS);
    ASSERT_EQ(SQLSetStmtAttr(fourth.stmt, SQL_ATTR_ROW_BIND_OFFSET_PTR, &rowOffset, 0), SQL_SUCCESS);
    ASSERT_EQ(fourth.Exec("SELECT NAME FROM QGPL/DESCS WHERE K = ?"), SQL_SUCCESS) << fourth.Diag().text;
    ASSERT_EQ(SQLFetch(fourth.stmt), SQL_SUCCESS);
    char fetched[31] = {};
    SQLLEN fetchedLength = 0;
    SQLGetData(fourth.stmt, 1, SQL_C_CHAR, fetched, sizeof fetched, &fetchedLength);
    EXPECT_STREQ(fetched, "bolt");
    EXPECT_EQ(SQLGetDescField(apd, 1, SQL_DESC_PARAMETER_TYPE, &found, 0, nullptr), SQL_ERROR);
    EXPECT_EQ(state(apd), "HY091");
}

// A prepared statement's markers take the types of the columns they are compared with,
// inserted into or set to; a marker the statement does not type is described as unknown.
TEST_F(CatalogueFunctionsOdbcTest, SQLDescribeParamAnswersTheTypeOfTheColumnEachMarkerMeets)
{
    struct Case
    {
        const char* sql;
        const char* described; // per marker "type,size,digits,nullable", ";" between
    } cases[] = {
        {"SELECT NAME FROM QGPL/PARTS WHERE PARTNO = ? AND ? < PRICE AND PARTNO + ? > 0", "4,10,0,0;3,9,2,1;0,0,0,2"},
        {"INSERT INTO QGPL/PARTS (SITE, PARTNO, NAME) VALUES(?, ?, ?)", "1,4,0,0;4,10,0,0;12,30,0,1"},
        {"UPDATE QGPL/PARTS SET MADE = ? WHERE SITE = ?", "93,26,6,1;1,4,0,0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sql);
        OdbcStatement statement(m_connection.dbc);
        ASSERT_EQ(SQLPrepare(statement.stmt, T(c.sql), SQL_NTS), SQL_SUCCESS) << statement.Diag().text;
        SQLSMALLINT count = 0;
        ASSERT_EQ(SQLNumParams(statement.stmt, &count), SQL_SUCCESS);
        std::string described;
        for (SQLUSMALLINT n = 1; n <= count; ++n)
        {
            SQLSMALLINT type = -1, digits = -1, nullable = -1;
            SQLULEN size = 99;
            ASSERT_EQ(SQLDescribeParam(statement.stmt, n, &type, &size, &digits, &nullable), SQL_SUCCESS)
                << statement.Diag().text;
            described += (described.empty() ? "" : ";") + std::to_string(type) + "," + std::to_string(size) + "," +
                         std::to_string(digits) + "," + std::to_string(nullable);
        }
        EXPECT_EQ(described, c.described);
        SQLSMALLINT type = 0;
        for (const SQLUSMALLINT outside : {SQLUSMALLINT{0}, static_cast<SQLUSMALLINT>(count + 1)})
        {
            EXPECT_EQ(SQLDescribeParam(statement.stmt, outside, &type, nullptr, nullptr, nullptr), SQL_ERROR);
            EXPECT_EQ(statement.Diag().state, "07009");
        }
    }
    char answer[4] = {};
    ASSERT_EQ(SQLGetInfo(m_connection.dbc, SQL_DESCRIBE_PARAMETER, answer, sizeof answer, nullptr), SQL_SUCCESS);
    EXPECT_STREQ(answer, "Y");
    OdbcStatement unprepared(m_connection.dbc);
    SQLSMALLINT type = 0;
    EXPECT_EQ(SQLDescribeParam(unprepared.stmt, 1, &type, nullptr, nullptr, nullptr), SQL_ERROR);
    EXPECT_EQ(unprepared.Diag().state, "HY010");
}
