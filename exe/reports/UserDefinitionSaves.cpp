#include "UserDefinitionSaves.h"

#include "ComponentTypes.h"
#include "HostNames.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionLink.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindow.h"
#include "MainFrameLink.h"
#include "Workstation.h"

#include <QtCore/QDateTime>

#include <functional>
#include <memory>

namespace
{
constexpr const char* kQueryFailure = "Cannot save query definition; ";
constexpr const char* kGraphFailure = "Cannot save graph definition; ";
// A duplicate number takes the next one this many times more.
constexpr int kDuplicateRetries = 2;

// Where the rows go and the manager that writes them.
struct SaveTarget
{
    CString system;
    CString reportTable;
    CString graphTable;
    bool local = false;
    std::unique_ptr<CVantrelQueryDefinition> definition;
    std::unique_ptr<CODBCDataManager> manager;
};

void PostFailure(IVantrelWindow* parent, const CString& text)
{
    HWND target = nullptr;
    if (parent)
    {
        CMainFrameLink* frame = parent->GetOwnerFrame();
        target = frame ? frame->GetWindowHandle() : parent->GetWindowHandle();
    }
    PostMessageBarText(text, target, 0);
}

bool CheckParent(IVantrelWindow* parent, const char* prefix)
{
    if (!parent)
    {
        PostFailure(nullptr, CString(prefix) + "parent window is NULL");
        return false;
    }
    const HWND handle = parent->GetWindowHandle();
    if (!handle || !IsWindow(handle))
    {
        PostFailure(parent, CString(prefix) + "parent window is invalid");
        return false;
    }
    return true;
}

void OpenTarget(IVantrelWindow* parent, const CVantrelQueryDefinition& definition, SaveTarget& target)
{
    if (!definition.m_strUserDBLibrary.IsEmpty())
    {
        target.system = definition.m_strSystemName;
        target.reportTable = definition.m_strUserDBLibrary + "/QAZKMSQL";
        target.graphTable = definition.m_strUserDBLibrary + "/QAZKMGPH";
    }
    else
    {
        target.system = GetUserDBSystemName();
        target.reportTable = "QAZKMSQL";
        target.graphTable = "QAZKMGPH";
        QualifyUserDBTable(target.reportTable);
        QualifyUserDBTable(target.graphTable);
    }
    // Only a local data source is a file: a host library is reached as a host.
    target.local = target.system.Left(6).CompareNoCase("LOCAL_") == 0;
    target.definition = std::make_unique<CVantrelQueryDefinition>(target.system, CString(), CString(), CString());
    target.manager = std::make_unique<CODBCDataManager>(target.definition.get(), parent, FALSE,
                                                        target.local ? 5 : 0, CString(), FALSE, FALSE, nullptr,
                                                        nullptr, TRUE);
}

// MAX + 1 of the column in the category; 1 when the statement fails or the table is empty.
int NextNumber(SaveTarget& target, const CString& table, const char* column, const CString& category)
{
    target.definition->SetSQL("SELECT MAX(" + CString(column) + ") + 1 AS NEXTID FROM " + table +
                              " WHERE SQRYCAT = " + SqlLiteral(category));
    if (!target.manager->RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
        return 1;
    target.manager->MoveFirstRow();
    if (target.manager->IsEOF())
        return 1;
    CString value;
    target.manager->GetFieldValue("NEXTID", value);
    value.Trim();
    const int number = value.IsEmpty() ? 1 : TextToInt(value);
    return number < 1 ? 1 : number;
}

CString TimestampSQL(const SaveTarget& target)
{
    // SQLite has no NOW(): a local file gets the program's own time.
    if (target.local)
        return SqlLiteral(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz000"));
    return "NOW()";
}

bool IsDuplicateKey(const CString& error)
{
    CString upper = error;
    upper.MakeUpper();
    return upper.Find("UNIQUE") >= 0 || upper.Find("23505") >= 0 || upper.Find("DUPLICATE") >= 0;
}

// Runs the INSERT the builder makes for a number, taking the next number on a duplicate
// key; the number used, -1 after a failure with its error text, or 0 when exhausted.
int InsertNumbered(SaveTarget& target, int number, const std::function<CString(int)>& build, CString& error)
{
    for (int attempt = 0; attempt <= kDuplicateRetries; ++attempt, ++number)
    {
        if (number >= CUserDefinitionSaves::kNumberLimit)
        {
            error = CUserDefinitionSaves::kNumbersExhausted;
            return 0;
        }
        if (target.manager->ExecuteSQLStatement(build(number), TRUE))
            return number;
        error = target.manager->GetLastErrorText();
        if (!IsDuplicateKey(error))
            return -1;
    }
    return -1;
}

CString HostValue(const CVantrelQueryDefinition& definition)
{
    const auto found = definition.m_mapParameterizedSQLValues.find("<<HOST>>");
    return found == definition.m_mapParameterizedSQLValues.end() ? CString() : found->second;
}

CString Creator(const CVantrelQueryDefinition& definition)
{
    if (!definition.m_strCreatedBy.IsEmpty())
        return definition.m_strCreatedBy;
    const CString user = GetWindowsUserName();
    return user.IsEmpty() ? CString(" ") : user;
}

// A user-defined report keeps the release window its properties hold; a new save starts at
// 710 with no maximum.
CString ReleaseOf(const CVantrelQueryDefinition& definition, const CString& text, const char* fallback)
{
    CString value = text;
    value.Trim();
    if (!definition.m_bIsUserDefined || value.IsEmpty() || value.GetLength() > 4)
        return fallback;
    for (int i = 0; i < value.GetLength(); ++i)
        if (value[i] < '0' || value[i] > '9')
            return fallback;
    return value;
}

CString ReportRow(CVantrelQueryDefinition& definition, const SaveTarget& target, const CString& category,
                  int number)
{
    CString description = definition.m_strDescription;
    if (const CString host = HostValue(definition); !host.IsEmpty())
        description.Replace(host, "<<HOST>>");
    CString file = CUserDefinitionSaves::ReportFile(definition, false);
    if (file.IsEmpty())
        file = " ";
    // The SQL's apostrophes are doubled by its parameterisation.
    return SqlLiteral(GetComponentCode(definition.m_iComponentType)) + ", " + SqlLiteral(category) + ", " +
           CString::Formatted("%d", number) + ", " +
           ReleaseOf(definition, definition.m_ReportRecord.m_strMinVRM, "710") + ", " + SqlLiteral(file) + ", " +
           ReleaseOf(definition, definition.m_ReportRecord.m_strMaxVRM, "0") + ", 0, 0, '" +
           CUserDefinitionSaves::ParameterizeSQL(definition) + "', " + SqlLiteral(description) + ", ' ', 0, " +
           TimestampSQL(target) + ", " + SqlLiteral(Creator(definition)) + ", ' ', ' ', ' ', ' '";
}

CReportCatalogEntry OldRows(const SaveTarget& target, const CVantrelQueryDefinition& definition,
                            const CString& category)
{
    CReportCatalogEntry entry;
    entry.m_strDataSource = target.system;
    entry.m_strUserLibrary = definition.m_strUserDBLibrary;
    entry.m_strComponent = GetComponentCode(definition.m_iComponentType);
    entry.m_strReportCategory = category;
    return entry;
}

// The report row of a save; the number used, 0 after a failure that was posted.
int StoreReportRow(IVantrelWindow* parent, CVantrelQueryDefinition& definition, SaveTarget& target,
                   const CString& category)
{
    const int first = NextNumber(target, target.reportTable, "SREFNO", category);
    CString error;
    const int number =
        InsertNumbered(target, first,
                       [&](int n)
                       {
                           return "INSERT INTO " + target.reportTable + " VALUES(" +
                                  ReportRow(definition, target, category, n) + ")";
                       },
                       error);
    if (number <= 0)
    {
        PostFailure(parent, kQueryFailure + error);
        return 0;
    }
    return number;
}
} // namespace

CString CUserDefinitionSaves::ReportFile(const CVantrelQueryDefinition& definition, bool graphRow)
{
    if (!definition.m_strMainFile.IsEmpty())
        return definition.m_strMainFile;
    const auto& refs = definition.GetTableRefs();
    if (refs.size() != 1)
        return graphRow ? CString(" ") : CString();
    const CTableRef& ref = refs.front();
    const int underscore = ref.m_strTable.Find('_');
    if (ref.m_strTableLibrary.CompareNoCase("QTEMP") != 0 || underscore < 0)
        return CString();
    return ref.m_strTable.Left(underscore);
}

CString CUserDefinitionSaves::ParameterizeSQL(CVantrelQueryDefinition& definition)
{
    CString sql = definition.m_strSQL;
    // 1.
    CString lib = definition.GetLibraryName();
    lib.Trim();
    lib.MakeUpper();
    const CString sep = definition.m_strNamingSeparator;
    // 2. Blanks, tabs and line starts before the library all count as a blank.
    if (!lib.IsEmpty())
    {
        CString upper = sql;
        upper.MakeUpper();
        upper.Replace("\v" + lib + sep, " " + lib + sep);
        upper.Replace("\t" + lib + sep, " " + lib + sep);
        upper.Replace("\r\n", "\r\n ");
        sql.Replace("\r\n", "\r\n ");
        const CString needle = " " + lib + sep;
        std::vector<int> hits;
        for (int at = upper.Find(needle); at >= 0; at = upper.Find(needle, at + 1))
            hits.push_back(at);
        for (auto it = hits.rbegin(); it != hits.rend(); ++it)
            sql = sql.Left(*it) + " <<LIBNAME>>" + sep + sql.Mid(*it + needle.GetLength());
    }
    // 3.
    else
        lib = definition.m_strCollectionLib;
    // 4.
    CString member = definition.GetMemberName();
    member.MakeUpper();
    if (!member.IsEmpty())
    {
        if (!definition.m_strRunNumber.IsEmpty())
            sql.Replace(member + "_" + definition.m_strRunNumber, "<<MBRNAME>>_<<RUN#>>");
        sql.Replace("_" + member, "_<<MBRNAME>>");
        sql.Replace("'" + member + "'", "'<<MBRNAME>>'");
        sql.Replace("(" + member + ")", "(<<MBRNAME>>)");
    }
    // 5.
    if (!lib.IsEmpty())
    {
        sql.Replace("_" + lib + "_", "_<<LIBNAME>>_");
        sql.Replace(" " + lib + "/", " <<LIBNAME>>/");
    }
    // 6.
    for (const auto& [token, value] : definition.m_mapParameterizedSQLValues)
    {
        if (value.IsEmpty())
            continue;
        if (token == "<<MAXDTETIM>>" || token == "<<MINDTETIM>>")
            sql.Replace(value, token);
        else if (token == "<<TIMERANGEX>>")
            sql.Replace(value + " AS TIMEINT", "<<TIMERANGEX>> AS TIMEINT");
        else if (token == "<<TIMERANGEGRPBY>>")
            sql.Replace("GROUP BY " + value, "GROUP BY <<TIMERANGEGRPBY>>");
    }
    // 7.
    if (!definition.IsVorskerComponent() && !definition.m_strFileName.IsEmpty())
    {
        if (definition.IsNesquorComponent())
            sql.Replace("<<LIBNAME>>/" + definition.m_strFileName, "<<LIBNAME>>/<<PCTABLE>>");
        else if (definition.IsRAZOVComponent())
            sql.Replace("<<LIBNAME>>/" + definition.m_strFileName, "<<LIBNAME>>/<<DBMONTABLE>>");
    }
    // 8. and 9.
    sql.Replace(" \r\n ", "\r\n");
    sql.Replace("'", "''");
    return sql;
}

bool CUserDefinitionSaves::SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition,
                                               bool replace, bool summary)
{
    if (!CheckParent(parent, kQueryFailure))
        return false;
    SaveTarget target;
    OpenTarget(parent, definition, target);
    const CString category = summary ? "SUM" : "DTL";
    const int number = StoreReportRow(parent, definition, target, category);
    if (number == 0)
        return false;
    // The old row goes only once the new one is stored.
    if (replace && !definition.m_strReportID.IsEmpty())
    {
        CReportCatalogEntry old = OldRows(target, definition, category);
        old.m_strReportID = definition.m_strReportID;
        CReportCatalog::DeleteUserReportDefinition(old, true);
    }
    definition.m_strReportID = CString::Formatted("%d", number);
    return true;
}

bool CUserDefinitionSaves::SaveGraphDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition,
                                               bool replace)
{
    if (!CheckParent(parent, kGraphFailure))
        return false;
    const std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    CVantrelGraphDefinition* graph = definition.m_pGraphDefinition;
    if (!graph || !link)
    {
        PostFailure(parent, CString(kGraphFailure) + "the report has no graph");
        return false;
    }
    SaveTarget target;
    OpenTarget(parent, definition, target);
    const CString oldReport = definition.m_strReportID;
    const int oldGraph = link->GetIds(graph).graphID;
    definition.SetReportDesc(link->GetText(graph, "m_strGraphDesc"));
    const int report = StoreReportRow(parent, definition, target, "SUM");
    if (report == 0)
        return false;
    CUserGraphRowValues values;
    values.m_strComponent = GetComponentCode(definition.m_iComponentType);
    values.m_iReportID = report;
    values.m_strFile = CUserDefinitionSaves::ReportFile(definition, true);
    values.m_strHost = HostValue(definition);
    values.m_strTimestampSQL = TimestampSQL(target);
    values.m_strCreatedBy = definition.m_strCreatedBy;
    CString error;
    const int number = InsertNumbered(
        target, NextNumber(target, target.graphTable, "GRAPHID", "SUM"),
        [&](int n)
        {
            values.m_iGraphID = n;
            return "INSERT INTO " + target.graphTable + " VALUES(" + link->BuildUserGraphRow(graph, values) + ")";
        },
        error);
    if (number <= 0)
    {
        // The report row of a graph that could not be stored goes with it.
        CReportCatalogEntry stored = OldRows(target, definition, "SUM");
        stored.m_strReportID = CString::Formatted("%d", report);
        CReportCatalog::DeleteUserReportDefinition(stored, true);
        definition.m_strReportID = oldReport;
        PostFailure(parent, kGraphFailure + error);
        return false;
    }
    definition.m_strReportID = CString::Formatted("%d", report);
    if (replace && oldGraph > 0 && oldGraph != number)
    {
        CReportCatalogEntry old =
            OldRows(target, definition, definition.m_strReportCategory.IsEmpty() ? CString("SUM")
                                                                                 : definition.m_strReportCategory);
        old.m_strGraphID = CString::Formatted("%d", oldGraph);
        old.m_strReportID = oldReport;
        CReportCatalog::DeleteUserGraphDefinition(old, true);
    }
    link->SetUserGraphID(graph, number);
    return true;
}
