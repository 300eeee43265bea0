#include "HostSqlTranslator.h"
#include "DialectFixture.h"

#include <gtest/gtest.h>

namespace
{
struct RowCase
{
    const char* sql;
    const char* rows;
};

class HostSqlQueries : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(HostSqlQueries, GiveTheHostsRows)
{
    DialectFixture fixture;
    QString rows;
    const bool ok = fixture.Run(QString::fromUtf8(GetParam().sql), rows);
    ASSERT_TRUE(ok) << fixture.error.messageId.toStdString() << " " << fixture.error.messageText.toStdString() << " "
                    << fixture.sqliteError.toStdString() << "\n"
                    << fixture.result.sqlite.toStdString();
    EXPECT_EQ(rows.toStdString(), GetParam().rows) << fixture.result.sqlite.toStdString();
}

const RowCase kRowCases[] = {
    {"SELECT NAME FROM LIB1/T1 ORDER BY ID FETCH FIRST 2 ROWS ONLY", "ONE;TWO"},
    {"select name from lib1 / t1 where id = 3", "THREE"},
    {"SELECT NAME FROM LIB1.T1 WHERE ID = 1", "ONE"},
    // The library list: QTEMP, LIB1, LIB2 — LIB1's T1 hides LIB2's.
    {"SELECT NAME FROM T1 WHERE ID = 1", "ONE"},
    {"SELECT COUNT(*) FROM T2", "2"},
    {"SELECT A.NAME, B.V FROM LIB1/T1 A INNER JOIN LIB2/T2 AS B ON A.ID = B.ID ORDER BY A.ID", "ONE,a;TWO,b"},
    {"SELECT X.NAME, T2.V FROM LIB1/T1 X, LIB2/T2 WHERE X.ID = T2.ID AND T2.V = 'b'", "TWO,b"},
    {"SELECT T1.NAME FROM LIB1/T1 WHERE T1.ID = 2", "TWO"},
    {"SELECT LIB1.T1.NAME FROM LIB1.T1 WHERE LIB1.T1.ID = 2", "TWO"},
    {"WITH X AS (SELECT ID FROM LIB1/T1 WHERE ID > 1), Y (N) AS (SELECT COUNT(*) FROM X) SELECT N FROM Y", "2"},
    {"SELECT 'a--b', '/* LIB9/X */' /* FROM LIB9/X */ FROM LIB1/T1 WHERE ID = 1 -- FROM LIB9/Y", "a--b,/* LIB9/X */"},
    {"SELECT 'FROM NOPE/NOPE' FROM SYSKVD/SYSDUMMY1", "FROM NOPE/NOPE"},
    {"SELECT NAME FROM (SELECT NAME, ID FROM LIB1/T1) AS S WHERE ID IN (SELECT ID FROM LIB2/T2) ORDER BY 1", "ONE;TWO"},
    {"SELECT NAME FROM LIB1/T1 ORDER BY ID OFFSET 1 ROWS FETCH FIRST 1 ROW ONLY", "TWO"},
    {"SELECT NAME FROM LIB1/T1 ORDER BY ID OFFSET 2 ROWS", "THREE"},
    {"SELECT NAME FROM LIB1/T1 WHERE ID = 1 OPTIMIZE FOR 10 ROWS FOR READ ONLY WITH NC", "ONE"},
    {"SELECT NAME FROM LIB1/T1 WHERE ID = 1 FOR FETCH ONLY;", "ONE"},
    {"SELECT RRN(A), A.NAME FROM LIB1/T1 A WHERE A.ID = 2", "2,TWO"},
    {"SELECT NAME CONCAT '-' CONCAT CHAR(ID) FROM LIB1/T1 WHERE ID = 1", "ONE-1"},
    {"SELECT CASE WHEN(ID < 2) THEN 'low' ELSE 'high' END FROM LIB1/T1 ORDER BY ID", "low;high;high"},
    {"VALUES (1, 'x')", "1,x"},
    {"SELECT L1.LV FROM LIB1/T1 IAD RIGHT OUTER JOIN (SELECT '00' AS LV, 1 AS KEY FROM LIB2/T2 WHERE ID = 1 "
     "UNION ALL SELECT '01' AS LV, 2 AS KEY FROM LIB2/T2 WHERE ID = 2) L1 ON IAD.ID = L1.KEY WHERE KEY <> 0 "
     "ORDER BY 1",
     "00;01"},
    // Labelled durations: month ends clamp, hours roll the date over.
    {"SELECT TS - 1 MONTH FROM LIB1/T1 WHERE ID = 1", "2026-02-28-10.00.00.000000"},
    {"SELECT TS + 1 HOUR FROM LIB1/T1 WHERE ID = 2", "2027-01-01-00.30.00.000000"},
    {"SELECT TS + 1 YEAR - 2 DAYS FROM LIB1/T1 WHERE ID = 3", "2025-02-26-00.00.00.000000"},
    {"SELECT TS - (ID * 30) MINUTES FROM LIB1/T1 WHERE ID = 2", "2026-12-31-22.30.00.000000"},
    {"SELECT COUNT(*) FROM LIB1/T1 WHERE TS < CURRENT TIMESTAMP - 12 MONTHS", "1"},
    {"SELECT CASE WHEN CURRENT DATE > CURRENT_DATE - 1 DAY THEN 1 ELSE 0 END FROM SYSKVD/SYSDUMMY1", "1"},
    {"SELECT DATE(TS) FROM LIB1/T1 WHERE DATE(TS) = '2024-02-29'", "2024-02-29"},
    {"SELECT INT(MONTHS_BETWEEN(CURRENT TIMESTAMP, CURRENT TIMESTAMP - 12 MONTHS)) FROM SYSKVD/SYSDUMMY1", "12"},
    {"SELECT TRIM(LEADING '0' FROM '00120'), TRIM(TRAILING FROM 'ab  ') CONCAT '|' FROM SYSKVD/SYSDUMMY1", "120,ab|"},
    {"SELECT CAST(NAME AS CHAR(5) CCSID 37) CONCAT '|', CAST('12' AS INTEGER) + 1 FROM LIB1/T1 WHERE ID = 1",
     "ONE  |,13"},
    {"SELECT V FROM LIB2/T2 ORDER BY V DESC FETCH FIRST ROW ONLY", "b"},
    // ORDER BY names a result column: the joined table's column of that name is not asked.
    {"SELECT A.ID, A.NAME FROM LIB1/T1 A INNER JOIN LIB2/T2 B ON A.ID = B.ID ORDER BY ID DESC", "2,TWO;1,ONE"},
    {"SELECT A.ID, B.ID AS OTHER FROM LIB1/T1 A INNER JOIN LIB2/T2 B ON A.ID = B.ID ORDER BY OTHER, ID", "1,1;2,2"},
    // LOB lengths with a unit are lengths, not a one-character limit.
    {"SELECT LENGTH(CAST('abcde' AS CLOB(1K))), LENGTH(CAST('abcde' AS CHARACTER LARGE OBJECT (2 M))), "
     "LENGTH(CAST('abc' AS DBCLOB(2G))), LENGTH(CAST(X'0102' AS BLOB(1M))) FROM SYSKVD/SYSDUMMY1",
     "5,5,3,2"},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostSqlQueries, ::testing::ValuesIn(kRowCases));

// The count of a derived table: its select list and order are not computed (a division
// by zero in the list raises nothing, an ORDER BY on a list name goes with it) unless the
// list or the table's clauses decide how many rows there are.
struct CountCase
{
    const char* sql;
    const char* count;
    const char* translatedHas; // in the SQLite text, or null
    const char* translatedLacks;
};

class HostSqlDerivedCounts : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(HostSqlDerivedCounts, CountTheRowsTheTableHas)
{
    DialectFixture fixture;
    QString rows;
    ASSERT_TRUE(fixture.Run(QString::fromUtf8(GetParam().sql), rows))
        << fixture.error.messageId.toStdString() << " " << fixture.sqliteError.toStdString() << "\n"
        << fixture.result.sqlite.toStdString();
    EXPECT_EQ(rows.toStdString(), GetParam().count);
    const std::string translated = fixture.result.sqlite.toUpper().toStdString();
    if (GetParam().translatedHas)
    {
        EXPECT_NE(translated.find(GetParam().translatedHas), std::string::npos) << translated;
    }
    if (GetParam().translatedLacks)
    {
        EXPECT_EQ(translated.find(GetParam().translatedLacks), std::string::npos) << translated;
    }
}

const CountCase kCountCases[] = {
    {"SELECT COUNT(*) FROM (SELECT NAME, ID / 0 AS Z FROM LIB1/T1 WHERE ID > 0 ORDER BY Z) RECCOUNT", "3", nullptr,
     "HOST_DIVISOR"},
    {"WITH C AS (SELECT ID FROM LIB1/T1) SELECT count(*) from (SELECT C.*, CASE WHEN C.ID > 1 THEN 'x' END AS K "
     "FROM C LEFT OUTER JOIN LIB2/T2 B ON B.ID = C.ID ORDER BY K) RECCOUNT OPTIMIZE FOR 1 ROW",
     "3", nullptr, "ORDER BY"},
    {"SELECT COUNT(*) FROM (SELECT DISTINCT 'k' FROM LIB1/T1) X", "1", "DISTINCT", nullptr},
    {"SELECT COUNT(*) FROM (SELECT MAX(ID) FROM LIB1/T1) X", "1", "MAX(", nullptr},
    {"SELECT COUNT(*) FROM (SELECT NAME FROM LIB1/T1 ORDER BY ID FETCH FIRST 2 ROWS ONLY) X", "2", "NAME", nullptr},
    {"SELECT COUNT(*) FROM (SELECT ID FROM LIB1/T1 UNION SELECT ID FROM LIB2/T2) X", "3", nullptr, nullptr},
    {"SELECT COUNT(*) FROM (SELECT SUBSTR(NAME, 1, 1) AS P FROM LIB1/T1 GROUP BY SUBSTR(NAME, 1, 1)) X", "2",
     "SUBSTR", nullptr},
    {"SELECT COUNT(*) FROM (SELECT NAME FROM LIB1/T1) X WHERE NAME <> 'ONE'", "2", "NAME", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostSqlDerivedCounts, ::testing::ValuesIn(kCountCases));

TEST(HostSqlTranslator, NamingModesAndTheCurrentSchema)
{
    DialectFixture fixture;
    QString rows;
    fixture.currentSchema = QStringLiteral("LIB2");
    // SQL naming looks in the current schema only; system naming uses the list.
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT NAME FROM T1"), rows, {}, HostNaming::Sql));
    EXPECT_EQ(rows, "SHADOWED");
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT NAME FROM T1 WHERE ID = 1"), rows, {}, HostNaming::System));
    EXPECT_EQ(rows, "ONE");
    EXPECT_EQ(fixture.result.tables.size(), 1u);
    EXPECT_EQ(fixture.result.tables[0].library, "LIB1");
    // After SET SCHEMA, system naming looks in that schema too, and a missing file is missing there.
    fixture.schemaSet = true;
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT NAME FROM T1"), rows, {}, HostNaming::System));
    EXPECT_EQ(rows, "SHADOWED");
    ASSERT_FALSE(fixture.Run(QStringLiteral("SELECT * FROM T2X"), rows, {}, HostNaming::System));
    EXPECT_EQ(fixture.error.messageId, "SQL0204");
    EXPECT_TRUE(fixture.error.messageText.contains(QStringLiteral("LIB2"))) << fixture.error.messageText.toStdString();
}

TEST(HostSqlTranslator, ClausesAreReported)
{
    DialectFixture fixture;
    QString rows;
    ASSERT_TRUE(fixture.Run(
        QStringLiteral("SELECT * FROM LIB1/T1 FETCH FIRST 2 ROWS ONLY OPTIMIZE FOR 20 ROWS FOR READ ONLY"), rows));
    EXPECT_EQ(fixture.result.kind, HostStatementKind::Query);
    EXPECT_EQ(fixture.result.fetchFirstRows, 2);
    EXPECT_EQ(fixture.result.optimizeForRows, 20);
    EXPECT_TRUE(fixture.result.readOnly);
    // A subquery's FETCH FIRST limits the subquery only.
    ASSERT_TRUE(
        fixture.Run(QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM LIB1/T1 FETCH FIRST 2 ROWS ONLY) X"), rows));
    EXPECT_EQ(rows, "2");
    EXPECT_EQ(fixture.result.fetchFirstRows, -1);
    EXPECT_FALSE(fixture.result.readOnly);
}

TEST(HostSqlTranslator, MarkersAreNumberedAndTheRowsMarkerIsNoParameter)
{
    DialectFixture fixture;
    QString rows;
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT NAME FROM LIB1/T1 WHERE ID = ? OR NAME = ?"), rows,
                            {QStringLiteral("1"), QStringLiteral("THREE")}));
    EXPECT_EQ(fixture.result.parameterCount, 2);
    EXPECT_EQ(rows, "ONE;THREE");

    ASSERT_TRUE(fixture.Run(QStringLiteral("INSERT INTO LIB2/T2 ? ROWS VALUES(?, ?)"), rows,
                            {QStringLiteral("7"), QStringLiteral("'?'")}));
    EXPECT_EQ(fixture.result.kind, HostStatementKind::Insert);
    EXPECT_TRUE(fixture.result.blockedInsert);
    EXPECT_EQ(fixture.result.blockedRowsText, "?");
    EXPECT_EQ(fixture.result.parameterCount, 2);
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT V FROM LIB2/T2 WHERE ID = 7"), rows));
    EXPECT_EQ(rows, "'?'");
}

TEST(HostSqlTranslator, MarkersTakeTheTypesOfTheColumnsTheyAreComparedWithInsertedIntoOrSetTo)
{
    DialectFixture fixture;
    HostSqlTranslator translator(fixture.Context());
    struct Case
    {
        const char* sql;
        const char* types; // per marker, "|" between; empty where the statement shows none
    } cases[] = {
        {"SELECT NAME FROM LIB1/T1 WHERE ID = ? AND ? < AMOUNT AND ID + ? > 0", "INTEGER|DECIMAL(7,2)|"},
        {"SELECT A.NAME FROM LIB1/T1 A WHERE A.ID = ? AND NAME IN (SELECT V FROM LIB2/T2 WHERE V <> ?)",
         "INTEGER|TEXT"},
        {"INSERT INTO LIB1/T1 (AMOUNT, ID) VALUES(?, ? + 1)", "DECIMAL(7,2)|"},
        {"INSERT INTO LIB2/T2 VALUES(?, ?), (?, ?)", "INTEGER|TEXT|INTEGER|TEXT"},
        {"INSERT INTO LIB2/T2 ? ROWS VALUES(?, ?)", "INTEGER|TEXT"},
        {"UPDATE LIB1/T1 SET AMOUNT = ?, NAME = TRIM(?) WHERE ID = ?", "DECIMAL(7,2)||INTEGER"},
        {"SELECT ID FROM LIB1/T1 WHERE AMOUNT NOT BETWEEN ? AND ? OR ? BETWEEN ID AND 9",
         "DECIMAL(7,2)|DECIMAL(7,2)|INTEGER"},
        {"SELECT ? FROM LIB1/T1", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sql);
        HostSqlResult result;
        HostSqlError error;
        ASSERT_TRUE(translator.Translate(QString::fromLatin1(c.sql), result, error)) << error.messageText.toStdString();
        QStringList types;
        for (int marker = 0; marker < result.parameterCount; ++marker)
            types << (static_cast<size_t>(marker) < result.markerTypes.size()
                          ? result.markerTypes[static_cast<size_t>(marker)]
                          : QString());
        EXPECT_EQ(types.join(QLatin1Char('|')), c.types);
    }
}

TEST(HostSqlTranslator, UpdateDeleteAndCreate)
{
    DialectFixture fixture;
    QString rows;
    ASSERT_TRUE(fixture.Run(QStringLiteral("UPDATE LIB2/T2 SET V = 'z' WHERE T2.ID = 1"), rows))
        << fixture.sqliteError.toStdString();
    EXPECT_EQ(fixture.result.kind, HostStatementKind::Update);
    ASSERT_TRUE(fixture.Run(QStringLiteral("DELETE FROM LIB2/T2 X WHERE X.ID = 2"), rows));
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT ID, V FROM LIB2/T2"), rows));
    EXPECT_EQ(rows, "1,z");

    ASSERT_TRUE(fixture.Run(QStringLiteral("CREATE TABLE QTEMP/NEWT (A INTEGER NOT NULL WITH DEFAULT, "
                                           "B CHAR(10) CCSID 37 NOT NULL WITH DEFAULT, C DECIMAL(5, 0), "
                                           "D DATE NOT NULL WITH DEFAULT, E TIMESTAMP DEFAULT CURRENT TIMESTAMP, "
                                           "F INT NOT NULL WITH DEFAULT 7)"),
                            rows))
        << fixture.sqliteError.toStdString() << fixture.result.sqlite.toStdString();
    EXPECT_EQ(fixture.result.kind, HostStatementKind::CreateTable);
    EXPECT_EQ(fixture.result.createdObject.library, "QTEMP");
    EXPECT_EQ(fixture.result.createdObject.file, "NEWT");
    fixture.files.insert(QStringLiteral("QTEMP/NEWT"));
    ASSERT_TRUE(fixture.Run(QStringLiteral("INSERT INTO NEWT (C) VALUES(5)"), rows));
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT A, '[' CONCAT B CONCAT ']', C, F, D = CURRENT DATE, "
                                           "LENGTH(E) FROM NEWT"),
                            rows));
    EXPECT_EQ(rows, "0,[          ],5,7,1,26");

    ASSERT_TRUE(fixture.Run(QStringLiteral("CREATE TABLE COPY AS (SELECT ID FROM LIB1/T1) WITH NO DATA"), rows));
    EXPECT_EQ(fixture.result.createdObject.library, "QGPL");
    fixture.files.insert(QStringLiteral("QGPL/COPY"));
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT COUNT(*) FROM QGPL/COPY"), rows));
    EXPECT_EQ(rows, "0");

    ASSERT_TRUE(fixture.Run(QStringLiteral("CREATE UNIQUE INDEX LIB1/T1IX ON LIB1/T1 (ID)"), rows))
        << fixture.sqliteError.toStdString() << fixture.result.sqlite.toStdString();
    EXPECT_EQ(fixture.result.kind, HostStatementKind::CreateIndex);
    ASSERT_TRUE(fixture.Run(QStringLiteral("DROP TABLE QGPL/COPY"), rows));
    EXPECT_EQ(fixture.result.kind, HostStatementKind::Drop);
    EXPECT_EQ(fixture.result.dropKind, "TABLE");
}

struct LobCase
{
    const char* type;     // as the host writes it
    const char* declared; // the column's type in SQLite
    const char* value;
    const char* rows;
};

class HostSqlLobColumns : public ::testing::TestWithParam<LobCase>
{
};

QString DeclaredType(sqlite3* db, const char* table, const char* column)
{
    sqlite3_stmt* statement = nullptr;
    QString type;
    if (sqlite3_prepare_v2(db, "SELECT type FROM pragma_table_info(?1) WHERE name = ?2", -1, &statement, nullptr) ==
        SQLITE_OK)
    {
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, column, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW)
            type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return type;
}

TEST_P(HostSqlLobColumns, CreateInsertAndSelect)
{
    DialectFixture fixture;
    QString rows;
    const QString create = QStringLiteral("CREATE TABLE QTEMP/LOBS (K INT, C %1 NOT NULL WITH DEFAULT)")
                               .arg(QString::fromUtf8(GetParam().type));
    ASSERT_TRUE(fixture.Run(create, rows))
        << fixture.error.messageText.toStdString() << " " << fixture.sqliteError.toStdString() << "\n"
        << fixture.result.sqlite.toStdString();
    EXPECT_EQ(DeclaredType(fixture.db, "QTEMP/LOBS", "C").toStdString(), GetParam().declared);
    fixture.files.insert(QStringLiteral("QTEMP/LOBS"));
    ASSERT_TRUE(fixture.Run(
        QStringLiteral("INSERT INTO LOBS (K, C) VALUES (1, %1)").arg(QString::fromUtf8(GetParam().value)), rows))
        << fixture.sqliteError.toStdString();
    ASSERT_TRUE(fixture.Run(QStringLiteral("INSERT INTO LOBS (K) VALUES (2)"), rows))
        << fixture.sqliteError.toStdString();
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT K, LENGTH(C) FROM LOBS ORDER BY K"), rows))
        << fixture.sqliteError.toStdString();
    EXPECT_EQ(rows.toStdString(), GetParam().rows);
}

const LobCase kLobCases[] = {
    {"CLOB(1M)", "CLOB(1048576)", "'some text'", "1,9;2,0"},
    {"CLOB(1048576)", "CLOB(1048576)", "'some text'", "1,9;2,0"},
    {"clob(64 k) CCSID 1208", "CLOB(65536)", "'abc'", "1,3;2,0"},
    {"BLOB(500K)", "BLOB(512000)", "X'00FF10'", "1,3;2,0"},
    {"DBCLOB(2G)", "DBCLOB(2147483647)", "'abc'", "1,3;2,0"},
    {"CHARACTER LARGE OBJECT (1 M)", "CLOB(1048576)", "'abcd'", "1,4;2,0"},
    {"CHAR LARGE OBJECT", "CLOB", "'abcd'", "1,4;2,0"},
    {"BINARY LARGE OBJECT(2G)", "BLOB(2147483647)", "X'0102'", "1,2;2,0"},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostSqlLobColumns, ::testing::ValuesIn(kLobCases));

TEST(HostSqlTranslator, AliasOverAMember)
{
    DialectFixture fixture;
    QString rows;
    fixture.files.insert(QStringLiteral("LIB1/MBRS(M2)"));
    ASSERT_TRUE(fixture.Exec(
        QStringLiteral("CREATE TABLE \"LIB1/MBRS(M2)\" (K TEXT); INSERT INTO \"LIB1/MBRS(M2)\" VALUES ('m2')")));
    ASSERT_TRUE(fixture.Run(QStringLiteral("CREATE OR REPLACE ALIAS QTEMP/X FOR LIB1/MBRS(M2)"), rows))
        << fixture.sqliteError.toStdString();
    const HostAliasDefinition& alias = fixture.result.alias;
    EXPECT_EQ(fixture.result.kind, HostStatementKind::CreateAlias);
    EXPECT_TRUE(alias.orReplace);
    EXPECT_EQ(alias.alias.library, "QTEMP");
    EXPECT_EQ(alias.alias.file, "X");
    EXPECT_EQ(alias.target.library, "LIB1");
    EXPECT_EQ(alias.target.file, "MBRS");
    EXPECT_EQ(alias.target.member, "M2");
    fixture.files.insert(QStringLiteral("QTEMP/X"));
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT K FROM X"), rows));
    EXPECT_EQ(rows, "m2");
}

TEST(HostSqlTranslator, StatementsForTheExecutor)
{
    DialectFixture fixture;
    HostSqlTranslator translator(fixture.Context());
    HostSqlResult result;
    HostSqlError error;

    ASSERT_TRUE(translator.Translate(QStringLiteral("SET CURRENT SCHEMA = lib2"), result, error));
    EXPECT_EQ(result.kind, HostStatementKind::SetSchema);
    EXPECT_EQ(result.schema, "LIB2");
    ASSERT_TRUE(translator.Translate(QStringLiteral("SET SCHEMA 'Lib3'"), result, error));
    EXPECT_EQ(result.schema, "Lib3");

    ASSERT_TRUE(translator.Translate(QStringLiteral("CALL QSYS/QCMDEXC('DLTF FILE(QTEMP/X)', 0000000019.00000)"),
                                     result, error));
    EXPECT_EQ(result.kind, HostStatementKind::Call);
    EXPECT_EQ(result.call.library, "QSYS");
    EXPECT_EQ(result.call.procedure, "QCMDEXC");
    ASSERT_EQ(result.call.arguments.size(), 2u);
    EXPECT_TRUE(result.call.arguments[0].isLiteral);
    EXPECT_EQ(result.call.arguments[0].literalValue, "DLTF FILE(QTEMP/X)");
    EXPECT_EQ(result.call.arguments[1].literalValue, "0000000019.00000");

    ASSERT_TRUE(translator.Translate(QStringLiteral("CALL MYLIB.PROC(?, 'a', ?)"), result, error));
    EXPECT_EQ(result.parameterCount, 2);
    EXPECT_EQ(result.call.arguments[0].markerIndex, 1);
    EXPECT_EQ(result.call.arguments[2].markerIndex, 2);
    EXPECT_EQ(result.call.arguments[2].sqliteText, "?2");

    ASSERT_TRUE(
        translator.Translate(QStringLiteral("COMMENT ON COLUMN LIB1/T1.NAME IS 'The name''s text'"), result, error));
    EXPECT_EQ(result.kind, HostStatementKind::CommentOn);
    EXPECT_EQ(result.comment.objectKind, "COLUMN");
    EXPECT_EQ(result.comment.object.library, "LIB1");
    EXPECT_EQ(result.comment.object.file, "T1");
    EXPECT_EQ(result.comment.column, "NAME");
    EXPECT_EQ(result.comment.text, "The name's text");
    ASSERT_TRUE(translator.Translate(QStringLiteral("LABEL ON TABLE T2 IS 'Two'"), result, error));
    EXPECT_TRUE(result.comment.isLabel);
    EXPECT_EQ(result.comment.object.library, "LIB2");
}

TEST(HostSqlTranslator, TableFunctionsBecomeTempTables)
{
    DialectFixture fixture;
    QString rows;
    const QString sql = QStringLiteral("SELECT T.V, L.NAME FROM TABLE(QSYS2.MYFUNC(NAME => 'v''1', COUNT => ?)) AS T "
                                       "INNER JOIN LIB1/T1 L ON L.ID = T.ID WHERE L.NAME <> ?");
    HostSqlTranslator translator(fixture.Context());
    ASSERT_TRUE(translator.Translate(sql, fixture.result, fixture.error));
    ASSERT_EQ(fixture.result.tableFunctions.size(), 1u);
    const HostTableFunctionCall& call = fixture.result.tableFunctions[0];
    EXPECT_EQ(call.library, "QSYS2");
    EXPECT_EQ(call.name, "MYFUNC");
    ASSERT_EQ(call.arguments.size(), 2u);
    EXPECT_EQ(call.arguments[0].name, "NAME");
    EXPECT_EQ(call.arguments[0].literalValue, "v'1");
    EXPECT_EQ(call.arguments[1].name, "COUNT");
    EXPECT_EQ(call.arguments[1].markerIndex, 1);
    EXPECT_EQ(fixture.result.parameterCount, 2);

    // The executor's part: fill the temp table, bind the statement's own marker (?2).
    ASSERT_TRUE(fixture.Exec(QStringLiteral("CREATE TEMP TABLE %1 (ID INTEGER, V TEXT); INSERT INTO %1 VALUES (2, 'x')")
                                 .arg(call.tempTable)));
    ASSERT_TRUE(fixture.Run(sql, rows, {QStringLiteral("5"), QStringLiteral("ONE")}))
        << fixture.sqliteError.toStdString() << fixture.result.sqlite.toStdString();
    EXPECT_EQ(rows, "x,TWO");

    // System naming, positional arguments, no correlation name.
    ASSERT_TRUE(translator.Translate(QStringLiteral("SELECT * FROM TABLE (QSYS2/OBJECT_STATISTICS('QSYS', '*LIB')) X"),
                                     fixture.result, fixture.error));
    ASSERT_EQ(fixture.result.tableFunctions.size(), 1u);
    EXPECT_EQ(fixture.result.tableFunctions[0].arguments.size(), 2u);
    EXPECT_TRUE(fixture.result.tableFunctions[0].arguments[1].name.isEmpty());
}

struct ErrorCase
{
    const char* sql;
    const char* messageId;
    int offset; // 1-based; 0 = none
    const char* text;
};

class HostSqlErrorsTest : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(HostSqlErrorsTest, AreWordedAsTheHostDoes)
{
    DialectFixture fixture;
    HostSqlTranslator translator(fixture.Context());
    HostSqlResult result;
    HostSqlError error;
    const QString sql = QString::fromUtf8(GetParam().sql);
    ASSERT_FALSE(translator.Translate(sql, result, error)) << result.sqlite.toStdString();
    EXPECT_EQ(error.messageId.toStdString(), GetParam().messageId);
    EXPECT_EQ(error.offset, GetParam().offset);
    if (*GetParam().text)
    {
        EXPECT_EQ(error.messageText.toStdString(), GetParam().text);
    }
    EXPECT_FALSE(error.sqlState.isEmpty());
    EXPECT_LT(error.sqlCode, 0);
}

const ErrorCase kErrorCases[] = {
    {"SELCT * FROM LIB1/T1", "SQL0104", 1, ""},
    {"SELECT * FROM", "SQL0104", 14, ""},
    {"SELECT * FROM LIB1/T1 WHERE (ID = 1", "SQL0104", 36, "Token <END-OF-STATEMENT> was not valid. Valid tokens: )."},
    {"SELECT * FROM LIB1/T1 WHERE ID = 1)", "SQL0104", 35, ""},
    {"SELECT * FROM LIB1/T1 FETCH FIRST 5 ROWZ ONLY", "SQL0104", 37, ""},
    {"SELECT * FROM LIB1/T1; SELECT 1", "SQL0104", 22, ""},
    {"SELECT * FROM LIB1/NOPE", "SQL0204", 0, "NOPE in LIB1 type *FILE not found."},
    {"SELECT * FROM NOPE", "SQL0204", 0, "NOPE in *LIBL type *FILE not found."},
    {"SELECT * FROM LIB1/T1 A JOIN LIB9/T2 B ON 1=1", "SQL0204", 0, "T2 in LIB9 type *FILE not found."},
    {"CREATE TABLE NOLIB/X (A INT)", "SQL0204", 0, "NOLIB in QSYS type *LIB not found."},
    {"SELECT 'abc FROM LIB1/T1", "SQL0010", 8, ""},
    {"SELECT * FROM LIB1/T1 /* open", "SQL0104", 23, ""},
    {"SELECT { FROM LIB1/T1", "SQL0007", 8, ""},
};

INSTANTIATE_TEST_SUITE_P(Dialect, HostSqlErrorsTest, ::testing::ValuesIn(kErrorCases));

TEST(HostSqlErrorFromSqlite, MapsSqliteFailuresToHostMessages)
{
    DialectFixture fixture;
    QString rows;
    const QString bad = QStringLiteral("SELECT NAME, FROM LIB1/T1");
    ASSERT_FALSE(fixture.Run(bad, rows));
    HostSqlError error = HostSqlErrorFromSqlite(SQLITE_ERROR, fixture.sqliteError, bad);
    EXPECT_EQ(error.messageId, "SQL0104");
    EXPECT_EQ(error.offset, 14);
    EXPECT_EQ(error.messageText, "Token FROM was not valid. Valid tokens: <END-OF-STATEMENT>.");

    ASSERT_FALSE(fixture.Run(QStringLiteral("SELECT NOCOL FROM LIB1/T1"), rows));
    error = HostSqlErrorFromSqlite(SQLITE_ERROR, fixture.sqliteError, QString());
    EXPECT_EQ(error.messageId, "SQL0206");
    EXPECT_EQ(error.messageText, "Column or global variable NOCOL not found.");

    ASSERT_FALSE(fixture.Run(QStringLiteral("SELECT INT('x') FROM SYSKVD/SYSDUMMY1"), rows));
    error = HostSqlErrorFromSqlite(SQLITE_ERROR, fixture.sqliteError, QString());
    EXPECT_EQ(error.messageId, "SQL0420");
    EXPECT_EQ(error.sqlState, "22018");
    EXPECT_EQ(error.sqlCode, -420);

    // A function the host does not have is refused before SQLite sees it.
    ASSERT_FALSE(fixture.Run(QStringLiteral("SELECT NOSUCHFN(1) FROM SYSKVD/SYSDUMMY1"), rows));
    EXPECT_EQ(fixture.error.messageText, "NOSUCHFN in *LIBL type *N not found.");

    // SQLite's limits and its internal failures in the host's words, without SQLite's.
    error = HostSqlErrorFromSqlite(SQLITE_ERROR, QStringLiteral("parser stack overflow"), QString());
    EXPECT_EQ(error.messageId, "SQL0101");
    EXPECT_EQ(error.sqlState, "54001");
    error = HostSqlErrorFromSqlite(SQLITE_CORRUPT, QStringLiteral("database disk image is malformed"), QString());
    EXPECT_EQ(error.messageId, "SQL0901");
    EXPECT_EQ(error.messageText, "SQL system error.");
    error = HostSqlErrorFromSqlite(SQLITE_ERROR, QStringLiteral("wrong number of arguments to function substr()"),
                                   QString());
    EXPECT_EQ(error.messageId, "SQL0440");
    EXPECT_EQ(error.messageText, "Routine SUBSTR in *LIBL not found with specified parameters.");
}
} // namespace

namespace
{
// A native function the executor registers: the library's text from "LIB       QSYS".
void LibraryDescription(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    const QByteArray text = (QStringLiteral("desc ") + key.left(10).trimmed()).toUtf8();
    sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The collections list as the workbench asks for it: a cache CTE over the collections
// file, a second CTE, a comment line, durations, MONTHS_BETWEEN and native functions.
TEST(HostSqlTranslator, CollectionLibraryListStatement)
{
    DialectFixture fixture;
    ASSERT_TRUE(fixture.Exec(QStringLiteral(R"(
        CREATE TABLE "QSYS2/SYSTABLES" (SYSTEM_TABLE_SCHEMA TEXT, TABLE_OWNER TEXT, TABLE_DEFINER TEXT, TABLE_NAME TEXT);
        INSERT INTO "QSYS2/SYSTABLES" VALUES ('COLLIB1', 'USR1', 'USR1', 'QAPMCONF'), ('COLLIB2', 'USR2', 'USR2', 'QAPMCONF'),
            ('COLLIB3', 'USR3', 'USR3', 'QAPMCONF'), ('OTHER', 'X', 'X', 'OTHERT');
        CREATE TABLE "QSYS2/COLLECTION_SERVICES_INFO" (CURCOL_LIB TEXT, CURCOL TEXT);
        INSERT INTO "QSYS2/COLLECTION_SERVICES_INFO" VALUES ('COLLIB1', 'Q001');
        CREATE TABLE "QUSRSYS/QAZKMCOLS" (LIBNAME TEXT, COLTYPE TEXT, COLNAME TEXT, SYSNAME TEXT, SYSOSVRM TEXT,
            STARTTOD TEXT, ENDTOD TEXT, COLDESC TEXT, FLAGS TEXT);
        INSERT INTO "QUSRSYS/QAZKMCOLS" VALUES ('COLLIB1', 'CS', 'Q001', 'SYS1', 'V7R5M0',
            host_add_duration(host_current_timestamp(), -2, 'MONTHS'), host_add_duration(host_current_timestamp(), -1, 'MONTHS'), '*BLANK', 'F');
        INSERT INTO "QUSRSYS/QAZKMCOLS" VALUES ('COLLIB3', 'CS', 'Q009', 'SYS1', 'V7R4M0',
            host_add_duration(host_current_timestamp(), -7, 'MONTHS'), host_add_duration(host_current_timestamp(), -6, 'MONTHS'), 'old', 'F');
    )")))
        << fixture.sqliteError.toStdString();
    for (const char* name : {"QSYS2/SYSTABLES", "QSYS2/COLLECTION_SERVICES_INFO", "QUSRSYS/QAZKMCOLS"})
        fixture.files.insert(QString::fromLatin1(name));
    sqlite3_create_function_v2(fixture.db, "GETLIBDESC", 1, SQLITE_UTF8, nullptr, LibraryDescription, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(
        fixture.db, "GETLIBASP", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, 1); }, nullptr, nullptr, nullptr);

    const QString sql = QStringLiteral(
        "WITH CACHEDLIBS AS (\nSELECT LIBNAME, \nSUM(CASE WHEN COLTYPE = 'CS' THEN 1 ELSE 0 END) AS COLCOUNT, \n"
        "MAX(CASE WHEN COLTYPE  = 'VK' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT \n"
        "MAX(CASE WHEN COLTYPE  = 'CS' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT \n"
        "MAX(CASE WHEN COLTYPE  = 'QX' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT \n"
        "MAX(CASE WHEN COLTYPE  = 'GV' THEN COLTYPE CONCAT ', ' ELSE '' END) AS TYPES, \n"
        "MAX(CASE WHEN COLTYPE = 'CS' THEN SYSNAME END) AS SYSNAME, \n"
        "MAX(CASE WHEN COLTYPE = 'CS' THEN SUBSTR(SYSOSVRM, 2, 1) CONCAT SUBSTR(SYSOSVRM, 4, 1) END) CONCAT '0' AS "
        "SYSOSVRM, \n"
        "MIN(CASE WHEN COLTYPE = 'CS' THEN STARTTOD END) AS STARTTIME, \n"
        "MAX(CASE WHEN COLTYPE = 'CS' THEN ENDTOD END) AS ENDTIME, \n"
        "MAX(CASE WHEN COLTYPE = 'CS' THEN case when TRIM(COLDESC) = '*BLANK' THEN '' ELSE TRIM(COLDESC) END END) AS "
        "COLDESC, \n"
        "MAX(CASE WHEN COLTYPE = 'CS' THEN FLAGS END) AS FLAGS FROM QUSRSYS/QAZKMCOLS \nGROUP BY LIBNAME )\n"
        ", CSINFO AS (SELECT CURCOL_LIB AS CSLIB, CURCOL AS CSCOL FROM qsys2/collection_services_info)\n"
        "--ENDWITH\n"
        "SELECT X.*, CSLIB, CSCOL, CASE WHEN(ENDTIME < CURRENT TIMESTAMP - 3 MONTHS) THEN 'Old' WHEN ENDTIME IS NULL "
        "THEN 'N/A' ELSE '' END AS LIBSTATUS, case when ENDTIME is null then NULL else "
        "INT(MONTHS_BETWEEN(CURRENT TIMESTAMP, ENDTIME)) end AS AGE, COLCOUNT, TYPES, SYSNAME, SYSOSVRM, STARTTIME, "
        "ENDTIME, COLDESC, '' AS STATUS, '' AS ANALYSES, FLAGS FROM("
        "SELECT LIB, GETLIBDESC(LIB CONCAT REPEAT(' ', 10 - LENGTH(TRIM(LIB))) CONCAT 'QSYS') AS DESC, OWNER, "
        "CREATEDBY, GETLIBASP(LIB CONCAT REPEAT(' ', 10 - LENGTH(TRIM(LIB))) CONCAT 'QSYS') AS ASP \nFROM (\n"
        "SELECT SYSTEM_TABLE_SCHEMA AS LIB, MAX(TABLE_OWNER) as OWNER, MAX(TABLE_DEFINER) AS CREATEDBY FROM "
        "QSYS2/SYSTABLES \n WHERE TABLE_NAME = 'QAPMCONF' \nGROUP BY SYSTEM_TABLE_SCHEMA) MYLIBS \n) X "
        "LEFT OUTER JOIN CACHEDLIBS Y ON Y.LIBNAME = LIB \n LEFT OUTER JOIN CSINFO ON 1=1 \n WHERE 1=1 "
        " AND ((ENDTIME >= CURRENT TIMESTAMP - 3 MONTHS) OR ENDTIME IS NULL) ");
    QString rows;
    ASSERT_TRUE(fixture.Run(sql, rows)) << fixture.error.messageText.toStdString() << fixture.sqliteError.toStdString()
                                        << "\n"
                                        << fixture.result.sqlite.toStdString();
    QStringList sorted = rows.split(QLatin1Char(';'));
    sorted.sort();
    ASSERT_EQ(sorted.size(), 2) << rows.toStdString();
    // LIB, DESC, OWNER, CREATEDBY, ASP, CSLIB, CSCOL, LIBSTATUS, AGE, COLCOUNT, TYPES, SYSNAME, SYSOSVRM, …
    const QStringList first = sorted[0].split(QLatin1Char(','));
    EXPECT_EQ(first.mid(0, 10).join(QLatin1Char('|')).toStdString(),
              "COLLIB1|desc COLLIB1|USR1|USR1|1|COLLIB1|Q001||1|1");
    // TYPES is "CS, ": its comma splits it in two here.
    EXPECT_EQ(first.mid(10, 4).join(QLatin1Char('|')).toStdString(), "CS| |SYS1|750");
    const QStringList second = sorted[1].split(QLatin1Char(','));
    EXPECT_EQ(second.mid(0, 9).join(QLatin1Char('|')).toStdString(),
              "COLLIB2|desc COLLIB2|USR2|USR2|1|COLLIB1|Q001|N/A|-");
}
} // namespace

namespace
{
// VALUES (…, DEFAULT, …) of one row gives those columns their defaults; RRN of a common
// table expression is the host's refusal, with no word of the engine beneath.
TEST(HostSqlTranslator, InsertDefaultsAndRowNumbersOfCommonTables)
{
    DialectFixture fixture;
    ASSERT_TRUE(fixture.Exec(QStringLiteral(R"(CREATE TABLE "LIB1/D" (ID INTEGER, V TEXT DEFAULT 'dflt');)")));
    fixture.files.insert(QStringLiteral("LIB1/D"));
    QString rows;
    for (const char* sql : {"INSERT INTO LIB1/D VALUES(1, DEFAULT)", "INSERT INTO LIB1/D (V, ID) VALUES(DEFAULT, 2)",
                            "INSERT INTO LIB1/D VALUES(DEFAULT, DEFAULT)"})
        ASSERT_TRUE(fixture.Run(QString::fromUtf8(sql), rows))
            << sql << ": " << fixture.sqliteError.toStdString() << fixture.error.messageText.toStdString() << " "
            << fixture.result.sqlite.toStdString();
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT ID, V FROM LIB1/D ORDER BY ID"), rows));
    EXPECT_EQ(rows.toStdString(), "1,dflt;2,dflt;-,dflt"); // the null last, as the host orders
    EXPECT_FALSE(fixture.Run(QStringLiteral("INSERT INTO LIB1/D VALUES(DEFAULT)"), rows));
    EXPECT_EQ(fixture.error.messageId, "SQL0117");

    for (const char* sql : {"WITH C AS (SELECT ID FROM LIB1/T1) SELECT RRN(C) FROM C",
                            "WITH C AS (SELECT ID FROM LIB1/T1) SELECT RRN(X), X.ID FROM C X"})
    {
        EXPECT_FALSE(fixture.Run(QString::fromUtf8(sql), rows)) << sql;
        EXPECT_EQ(fixture.error.messageId, "SQL0255") << sql << ": " << fixture.sqliteError.toStdString();
    }
}
} // namespace

// A subselect in parentheses right after the table name is the rows to insert, not a column list.
TEST(HostSqlTranslatorInsert, AParenthesisedSelectAfterTheTableIsTheInsertedRows)
{
    DialectFixture fixture;
    QString rows;
    ASSERT_TRUE(fixture.Run(QStringLiteral("insert into lib2/t2(SELECT 9, NAME  FROM LIB1/T1 where ID = 1)"), rows))
        << fixture.error.messageText.toStdString() << " / " << fixture.sqliteError.toStdString() << " / "
        << fixture.result.sqlite.toStdString();
    QString name;
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT NAME FROM LIB1/T1 WHERE ID = 1"), name));
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(fixture.Run(QStringLiteral("SELECT ID, V FROM LIB2/T2 WHERE ID = 9"), rows));
    EXPECT_EQ(rows, QStringLiteral("9,") + name);
}
