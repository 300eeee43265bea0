#pragma once
// One statement of the Ferrolink ODBC driver: execution, the result's description,
// bound columns and parameters, and a static scrollable read-only cursor whose rows
// come from the server job in blocks.
#include "DriverConnection.h"
#include "DriverDescriptor.h"
#include "DriverDiagnostics.h"
#include "WireProtocol.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

constexpr SQLINTEGER kAttrSyntaxErrorOffset = 2114;

class DriverStatement
{
public:
    explicit DriverStatement(DriverConnection& connection);
    ~DriverStatement();

    DriverDiagnostics diagnostics;
    std::mutex lock;
    DriverConnection& Connection() { return m_connection; }

    SQLRETURN ExecDirect(const std::string& sql);
    SQLRETURN Prepare(const std::string& sql);
    SQLRETURN Execute();
    SQLRETURN NumResultCols(SQLSMALLINT* count);
    SQLRETURN NumParams(SQLSMALLINT* count);
    // A prepared statement's marker as the host types it: SQL_UNKNOWN_TYPE for one the
    // statement does not type.
    SQLRETURN DescribeParam(SQLUSMALLINT number, SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* digits,
                            SQLSMALLINT* nullable);
    // A wide form also names character columns by their Unicode types (SQL_WCHAR, …),
    // as a Unicode application binds them.
    SQLRETURN DescribeCol(SQLUSMALLINT column, SQLPOINTER name, SQLSMALLINT nameLength, SQLSMALLINT* nameOut,
                          SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* digits, SQLSMALLINT* nullable,
                          TextForm form = TextForm::Narrow);
    // report: where its diagnostics go (the statement's when null).
    SQLRETURN ColAttribute(SQLUSMALLINT column, SQLUSMALLINT field, SQLPOINTER text, SQLSMALLINT textLength,
                           SQLSMALLINT* textOut, SQLLEN* number, TextForm form = TextForm::Narrow,
                           DriverDiagnostics* report = nullptr);
    size_t ColumnCount() const { return m_columns.size(); }
    std::string ColumnName(SQLUSMALLINT column) const
    {
        return column >= 1 && column <= m_columns.size() ? m_columns[column - 1u].name : std::string();
    }
    // Whether the result's columns are known (prepared or run).
    bool HasColumns() const { return m_prepared || !m_columns.empty(); }
    // An application's descriptor that is freed stops being this statement's.
    void ForgetDescriptor(const DriverDescriptor* descriptor);
    SQLRETURN BindCol(SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER data, SQLLEN bufferLength, SQLLEN* indicator);
    SQLRETURN BindParameter(SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType, SQLSMALLINT sqlType,
                            SQLULEN size, SQLSMALLINT digits, SQLPOINTER data, SQLLEN bufferLength, SQLLEN* indicator);
    SQLRETURN FetchScroll(SQLSMALLINT orientation, SQLLEN offset);
    SQLRETURN GetData(SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER data, SQLLEN bufferLength, SQLLEN* indicator);
    SQLRETURN RowCount(SQLLEN* count);
    SQLRETURN MoreResults();
    SQLRETURN CloseCursor(bool mustBeOpen);
    SQLRETURN FreeStmt(SQLUSMALLINT option);
    SQLRETURN SetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length);
    SQLRETURN GetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length, SQLINTEGER* outLength);
    // The catalogue functions (DriverCatalogue.cpp), each with ODBC's result set.
    SQLRETURN Tables(const std::string& catalog, const std::string& schema, const std::string& table,
                     const std::string& types);
    SQLRETURN Columns(const std::string& schema, const std::string& table, const std::string& column);
    SQLRETURN GetTypeInfo(SQLSMALLINT dataType);
    SQLRETURN PrimaryKeys(const std::string& schema, const std::string& table);
    // The foreign keys of the FK table, or those that refer to the PK table's key, or the
    // one pair's; the names are ordinary arguments, an empty schema any schema.
    SQLRETURN ForeignKeys(const std::string& pkSchema, const std::string& pkTable, const std::string& fkSchema,
                          const std::string& fkTable);
    SQLRETURN Statistics(const std::string& schema, const std::string& table, SQLUSMALLINT unique);
    SQLRETURN SpecialColumns(SQLUSMALLINT identifier, const std::string& schema, const std::string& table);
    SQLRETURN Procedures(const std::string& schema, const std::string& procedure);
    SQLRETURN ProcedureColumns(const std::string& schema, const std::string& procedure, const std::string& column);
    // The statement's cursor name: the application's, else "SQL_CUR" and the statement's
    // number. The host positions no updates by it; the names stay apart per connection.
    SQLRETURN SetCursorName(const std::string& name);
    SQLRETURN GetCursorName(SQLPOINTER name, SQLSMALLINT length, SQLSMALLINT* outLength,
                            TextForm form = TextForm::Narrow);
    std::string CursorName() const;
    // Data at execution: a statement whose bound input parameters' lengths say
    // SQL_DATA_AT_EXEC answers SQL_NEED_DATA; SQLParamData names each such parameter in turn
    // by its bound data pointer, SQLPutData gives its value in parts, and the last
    // SQLParamData runs the statement.
    SQLRETURN ParamData(SQLPOINTER* token);
    SQLRETURN PutData(SQLPOINTER data, SQLLEN length);
    // From any thread: the request that runs ends with HY008.
    void Cancel();
    SQLLEN DiagRowCount() const { return m_affectedRows; }

private:
    // A parameter as its application and implementation records describe it.
    struct Parameter
    {
        SQLSMALLINT ioType = SQL_PARAM_INPUT;
        SQLSMALLINT cType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLPOINTER data = nullptr;
        SQLLEN bufferLength = 0;
        SQLLEN* indicator = nullptr;
    };

    SQLRETURN RunRequest(const std::vector<uint8_t>& payload);
    // False, with the host's SQL0101, for a statement longer than the host takes.
    bool StatementFits(const std::string& sql);
    // An execute request with its parameter array, in several requests when one would
    // pass the request cap; the affected rows add up.
    SQLRETURN SendRows(uint8_t type, const std::string* sql, const wire::ParameterSet& parameters);
    SQLRETURN TakeResult(const std::vector<uint8_t>& reply);
    bool BuildParameters(wire::ParameterSet& parameters);
    void WriteOutputParameters(const std::vector<wire::Value>& values);
    bool EnsureRows(int64_t first, int64_t count);
    // Takes the count the server job reports (-1 while it has rows left to read).
    void NoteTotal(int64_t total);
    // Has the server job read to the end, for moves that count from the last row.
    bool LearnTotal();
    SQLRETURN ServerError(WireReader& reader);
    // A catalogue statement run with the texts as its parameters, the application's own
    // parameters kept.
    SQLRETURN CatalogueQuery(const std::string& sql, std::vector<std::string> arguments);
    // A QSYS2 catalogue view named as the connection's naming names it.
    std::string CatalogueView(const char* view) const;
    void ResetCursor();
    const wire::Column* ColumnAt(SQLUSMALLINT column);

    DriverConnection& m_connection;
    uint32_t m_id;
    std::atomic<uint32_t> m_runningSequence{0};
    std::atomic<bool> m_cancelRequested{false};

    bool m_prepared = false;
    bool m_cursorOpen = false;
    std::vector<wire::Column> m_columns;
    uint32_t m_parameterCount = 0;
    std::vector<wire::Column> m_parameterTypes;
    // The row count; while the server job has not read to the end, the most there can be.
    int64_t m_totalRows = 0;
    bool m_totalKnown = false;
    SQLLEN m_affectedRows = -1;
    int64_t m_syntaxOffset = 0;

    // Rows held from the server job: [m_cacheFirst, m_cacheFirst + m_cacheRows), as the
    // answers that brought them and where each cell stands in them; a cell is read out only
    // when the application takes it.
    struct CachedCells
    {
        std::vector<std::vector<uint8_t>> answers;
        std::vector<std::pair<const uint8_t*, uint32_t>> cells;
        void clear()
        {
            answers.clear();
            cells.clear();
        }
    };
    CachedCells m_cache;
    wire::Value m_cell; // the cell last read out
    const wire::Value& Cell(size_t index);
    int64_t m_cacheFirst = 0;
    int64_t m_cacheRows = 0;
    // The cursor's first fetch has been asked for: later ones ask for every row left.
    bool m_firstFetchDone = false;
    int64_t m_rowsetStart = -1; // -1 before the first row, m_totalRows after the last
    int64_t m_rowsetSize = 0;
    SQLUSMALLINT m_getDataColumn = 0;
    size_t m_getDataOffset = 0;
    bool m_getDataDone = false;

    Parameter ParameterAt(SQLUSMALLINT number);
    // The number of the highest parameter the application bound.
    SQLUSMALLINT BoundParameters() const;
    // SQLSetStmtAttr of a descriptor handle: the statement's own, or one the application allocated.
    SQLRETURN UseDescriptor(DriverDescriptor*& slot, DriverDescriptor& own, SQLPOINTER handle);

    SQLULEN m_cursorType = SQL_CURSOR_FORWARD_ONLY;
    SQLULEN m_scrollable = SQL_NONSCROLLABLE;
    SQLULEN m_maxRows = 0;
    SQLULEN m_queryTimeout = 0;
    // The put-data phase: the parameters still to ask for, the one being given, the values
    // given, and the statement to run once all are there.
    struct PutValue
    {
        std::string bytes;
        bool null = false;
        int parts = 0;
    };
    bool AtExecution(const Parameter& parameter) const;
    // SQL_NEED_DATA when parameters wait for their data (the phase begins), else SQL_SUCCESS.
    SQLRETURN BeginPutData(const std::string* sql);
    void EndPutData();
    bool m_putPhase = false;
    bool m_putReady = false;
    bool m_putDirect = false;
    std::string m_putSql;
    std::vector<SQLUSMALLINT> m_putWaiting;
    SQLUSMALLINT m_putParameter = 0;
    std::map<SQLUSMALLINT, PutValue> m_putValues;
    mutable std::mutex m_nameLock;
    std::string m_cursorName;

    // Bound columns and their row arrays (the row descriptor), bound parameters and their
    // sets (the parameter descriptors), and where fetches and executes report.
    DriverDescriptor m_ard{m_connection, DescriptorKind::AppRow, this};
    DriverDescriptor m_apd{m_connection, DescriptorKind::AppParameter, this};
    DriverDescriptor m_ird{m_connection, DescriptorKind::ImpRow, this};
    DriverDescriptor m_ipd{m_connection, DescriptorKind::ImpParameter, this};
    DriverDescriptor* m_appRow = &m_ard;
    DriverDescriptor* m_appParam = &m_apd;
};
