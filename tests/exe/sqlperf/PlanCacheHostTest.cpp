// Plan-cache snapshots on the demo host (seed 1): the full statement texts of report rows
// with their values put in, on the clipboard and in Run SQL Scripts, and the extract
// statement run on the host against the rows it must copy.
#include "PlanCacheHostSuite.h"

#include "ClientAccessInstall.h"
#include "CodeLookups.h"
#include "ODBCDataManager.h"
#include "PCExtractFields.h"
#include "PlanCacheDataDefinition.h"
#include "PumpUntil.h"
#include "ReportDefinitionServices.h"
#include "RunSQLScripts.h"
#include "SqlDataManagerFactory.h"
#include "SqlPerf.h"
#include "TextHelpers.h"
#include "VantrelReg.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr const char* kOpenCommandKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";

// The rows a statement report of the snapshot lists: its text cut short, its number and
// whether the execution logged host-variable values.
const char kStatementList[] =
    "SELECT CHAR(SUBSTR(B.QQ1000L, 1, 20), 20) AS SQLSTMT, B.QQUCNT, COALESCE(E.QQ1000, '') AS HOSTVARS "
    "FROM SQLPERF/PCSNAP1 B LEFT OUTER JOIN SQLPERF/PCSNAP1 E ON B.QQUCNT = E.QQUCNT AND B.QQJNUM = E.QQJNUM "
    "AND E.QQRID = 3010 WHERE B.QQRID = 1000 ORDER BY B.QQUCNT";

class PlanCacheHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        m_definition = std::make_unique<CPlanCacheDataDefinition>(kSystem, "SQLPERF", "PCSNAP1", "");
        m_definition->SetSnapshotName("PCSNAP1");
        m_definition->SetOwnerWnd(m_window.get());
        m_definition->SetSQL(kStatementList);
        m_list = std::make_unique<CODBCDataManager>(m_definition.get(), m_window.get(), FALSE, 0, CString(), FALSE,
                                                    TRUE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(m_list->RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << m_list->GetLastErrorText().GetString();
    }
    void TearDown() override
    {
        m_list.reset();
        m_definition.reset();
        AppHostSuite::TearDown();
    }

    CString Count(const CString& sql) { return Query(sql).Value(0, "N").Trim(); }
    // The list row of the first execution of the statement, -1 when none.
    int RowOf(const CString& statementStart)
    {
        for (int row = 0; row < m_list->GetCachedRowCount(); ++row)
        {
            CString text;
            m_list->GetFieldValue("SQLSTMT", text, row);
            if (text.Left(statementStart.GetLength()) == statementStart)
                return row;
        }
        return -1;
    }
    std::unique_ptr<CPlanCacheDataDefinition> m_definition;
    std::unique_ptr<CODBCDataManager> m_list;
};
} // namespace

TEST_F(PlanCacheHostTest, StatementTextsComeWholeFromTheSnapshotWithTheirValuesInPlace)
{
    struct Case
    {
        const char* listed;
        const char* whole;
        const char* substituted;
    } cases[] = {
        {"SELECT ORDNO, TOTAL", "SELECT ORDNO, TOTAL FROM APPLIB/ORDERS WHERE CUSTNO = : H AND STATUS = : H",
         "SELECT ORDNO, TOTAL FROM APPLIB/ORDERS WHERE CUSTNO = 1042 AND STATUS = 'OPEN'"},
        {"UPDATE APPLIB/STOCK", "UPDATE APPLIB/STOCK SET QTY = QTY - ? WHERE ITEM = ?",
         "UPDATE APPLIB/STOCK SET QTY = QTY - 3 WHERE ITEM = 'A-100'"},
        // Without values the statement is fetched without the join and stays as it is.
        {"SELECT COUNT(*) FROM", "SELECT COUNT(*) FROM APPLIB/CUSTOMERS", "SELECT COUNT(*) FROM APPLIB/CUSTOMERS"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.listed);
        const int row = RowOf(c.listed);
        ASSERT_GE(row, 0);
        EXPECT_EQ(m_definition->GetStatementText({row}, m_list.get(), false), c.whole);
        EXPECT_EQ(m_definition->GetStatementText({row}, m_list.get(), true), c.substituted);
    }
    EXPECT_EQ(m_definition->GetStatementText({0, 1}, m_list.get(), true), "");
}

TEST_F(PlanCacheHostTest, CopyPutsTheWholeStatementOnTheClipboard)
{
    const int row = RowOf("UPDATE APPLIB/STOCK");
    ASSERT_GE(row, 0);
    CString error = "stale";
    ASSERT_TRUE(m_definition->CopyStatementText({row}, m_list.get(), true, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "UPDATE APPLIB/STOCK SET QTY = QTY - 3 WHERE ITEM = 'A-100'");
    EXPECT_FALSE(m_definition->CopyStatementText({row, row + 1}, m_list.get(), true, error));
    EXPECT_EQ(error, "Unable to retrieve SQL statement(s)");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "UPDATE APPLIB/STOCK SET QTY = QTY - 3 WHERE ITEM = 'A-100'");
}

TEST_F(PlanCacheHostTest, RunSQLScriptsGetsAScriptHoldingTheStatement)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.path() + "/started.sql";
    const QString launcher = folder.path() + "/launcher";
    QFile file(launcher);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in /FILE=*) cp \"${a#/FILE=}\" '" + copy + ".tmp';; esac; done\n"
                "mv '" + copy + ".tmp' '" + copy + "'\n")
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    LONG status = 0;
    CVantrelReg::WriteString(HKEY_CURRENT_USER, kOpenCommandKey, "", "\"" + CString(launcher) + "\" \"%1\"", status);
    ResetWorkstationRegistryFacts();

    const int row = RowOf("SELECT ORDNO, TOTAL");
    ASSERT_GE(row, 0);
    EXPECT_TRUE(m_definition->OpenInRunSQLScripts({row}, m_list.get(), true));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(copy); }, 15000));
    QFile script(copy);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_TRUE(CString(QString::fromUtf8(script.readAll()))
                    .Find("SELECT ORDNO, TOTAL FROM APPLIB/ORDERS WHERE CUSTNO = 1042 AND STATUS = 'OPEN'") >= 0);
    CVantrelReg::WriteString(HKEY_CURRENT_USER, kOpenCommandKey, "", "", status);
    ResetWorkstationRegistryFacts();
}

TEST_F(PlanCacheHostTest, TheExtractCopiesTheFilterRowsAndExactlyTheMatchingExecutions)
{
    struct Case
    {
        const char* name;
        int kind;
        const char* values;
        const char* match; // the rows of C (3014) or B (1000) of a matching execution
    } cases[] = {
        {"a QRO hash", CPCExtractFields::kQROHashes, "3c2b9e41", "C.QQRID = 3014 AND C.QQC83 = '3C2B9E41'"},
        {"generic job names", CPCExtractFields::kJobNames, "NIGHTLY, QZDA*",
         "C.QQRID = 3014 AND (C.QQJOB = 'NIGHTLY' OR C.QQJOB LIKE 'QZDA%')"},
        {"a program", CPCExtractFields::kPrograms, "custrpt", "C.QQRID = 1000 AND C.QQC103 = 'CUSTRPT'"},
        // Short names are listed with their member, as the advice rows name them.
        {"an advised index", CPCExtractFields::kIndexAdviceTables, "APPLIB/ORDERS (ORDERS)",
         "C.QQRID = 3020 AND C.QQPTLN = 'APPLIB' AND C.QVPTBL = 'ORDERS'"},
    };
    int made = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPCExtractFields fields;
        fields.m_strSourceLibrary = "SQLPERF";
        fields.m_strSourceFile = "PCSNAP1";
        fields.m_strLibrary = "SQLPERF";
        fields.m_strTable.Format("PCSPLIT%d", ++made);
        fields.m_strVRM = "750";
        fields.m_iFilterKind = c.kind;
        fields.ValueList(c.kind) = c.values;
        ASSERT_TRUE(Execute(fields.BuildExtractSQL()));
        const CString expected =
            Count(CString("SELECT COUNT(*) AS N FROM SQLPERF/PCSNAP1 A WHERE A.QQRID = 3018 OR EXISTS (SELECT 1 FROM "
                          "SQLPERF/PCSNAP1 C WHERE C.QQUCNT = A.QQUCNT AND C.QQJNUM = A.QQJNUM AND ") +
                  c.match + ")");
        EXPECT_GT(TextToInt(expected), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM SQLPERF/" + fields.m_strTable), expected);
        EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM SQLPERF/" + fields.m_strTable + " WHERE QQRID = 3018"), "1");
    }
}
