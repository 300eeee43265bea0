#pragma once
// Turns one statement of the host's SQL dialect into SQLite text. Pure text work: the
// storage side tells, through the context's callbacks, which SQLite table a host file
// is, so the translator assumes nothing about how libraries are stored.
//
// Value forms on the SQLite side: a timestamp is the text "YYYY-MM-DD-HH.MM.SS.ffffff",
// a date "YYYY-MM-DD", a time "HH.MM.SS". The host functions also read ISO forms
// ("YYYY-MM-DD HH:MM:SS[.f]").
//
// Parameter markers: the host's n-th marker (1-based, in text order) becomes "?n" in the
// SQLite text, so a marker that moves out of the statement (into a table function or a
// CALL argument) leaves a gap and the executor binds host parameter n to SQLite index n.
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

enum class HostNaming
{
    System, // LIB/FILE; unqualified names go through the library list
    Sql     // LIB.FILE; unqualified names are in the current schema
};

// A host object name as the statement gives it, in upper case unless it was quoted.
struct HostObjectName
{
    QString library; // empty when unqualified
    QString file;
    QString member; // empty unless the statement names one: FILE(MEMBER)
};

// What the storage side answers for a host file: the text that stands for it in the
// SQLite statement, put in as it is (already quoted by the storage side).
struct HostTableRef
{
    QString sqliteName;    // e.g. "QGPL"."T" or main."QGPL/T(T)"
    QString library;       // the library it was found in (the list search fills it in)
    int statementPos = -1; // where the statement names it (0-based character offset), -1 when it does not
};

// (library, file, member) -> the table, or nullopt when it does not exist. The library
// is never empty: the translator searches the library list itself and asks once per
// library. The member is empty for the file's first member. Without a resolver a name
// stands for the SQLite table of the same (quoted) name, its library dropped.
using HostTableResolver =
    std::function<std::optional<HostTableRef>(const QString& library, const QString& file, const QString& member)>;

// (library, object) -> the SQLite name a statement creates or drops (CREATE TABLE, VIEW,
// INDEX, ALIAS, DROP); nullopt when the library does not exist (SQL0204 *LIB).
using HostCreateNamer = std::function<std::optional<HostTableRef>(const QString& library, const QString& object)>;

// A column of a file as stored: its name and its host declaration ("CHAR(10)").
struct HostTableColumn
{
    QString name;
    QString type;
    bool blankPadded = false; // compares blank-padded (HOSTTEXT), so a CHAR value is stored padded
    bool nullable = true;
};

// The columns of a resolved file in their order; empty when they are not known. INSERT
// and UPDATE store character values through them: no value longer than its column, and a
// CHAR(n) value of a blank-padded column padded to n.
using HostColumnLister = std::function<std::vector<HostTableColumn>(const HostTableRef& table)>;

// Objects an unqualified CREATE makes go to the current schema, else to QGPL.
struct HostSqlContext
{
    HostNaming naming = HostNaming::System;
    QStringList libraryList; // the job's list in search order, QTEMP where the job puts it
    QString currentSchema;   // default library (DBQ or SET SCHEMA); empty = none
    // The job ran SET SCHEMA: under system naming too, unqualified names are then in the
    // current schema, not found through the library list.
    bool schemaSet = false;
    QString currentServer; // CURRENT SERVER: the host's relational database name
    HostTableResolver resolve;
    HostCreateNamer createName;
    HostColumnLister columns;
};

enum class HostStatementKind
{
    Query, // SELECT, WITH … SELECT, VALUES … (a result set)
    Insert,
    Update,
    Delete,
    CreateTable,
    CreateView,
    CreateIndex,
    CreateAlias,
    CreateProcedure, // an external procedure bound to a program
    Drop,
    AlterTable, // ADD COLUMN or DROP COLUMN, applied to every member of the file
    CommentOn,  // COMMENT ON and LABEL ON
    SetSchema,
    CreateSchema, // CREATE SCHEMA or COLLECTION: a library with its journal and catalogue views
    DropSchema,   // DROP SCHEMA or COLLECTION: the library with everything in it
    Call,
    Values, // reserved: a top-level VALUES (…) is a Query
    Other   // passed through as it stands (COMMIT, ROLLBACK, …)
};

// One argument of a CALL or a table function.
struct HostArgument
{
    QString name;           // "NAME" of NAME => value; empty when positional
    QString hostText;       // the argument as the statement wrote it
    QString sqliteText;     // the same, translated: "SELECT <sqliteText>" evaluates it
    int markerIndex = 0;    // the host marker number when the argument is a lone "?", else 0
    bool isLiteral = false; // a string or number constant
    QString literalValue;   // its value (string quotes removed, '' undone) when isLiteral
};

// TABLE(LIB.FUNC(args)) AS T: the SQL reads the temp table `tempTable` in its place; the
// executor fills that table (CREATE TEMP TABLE) before it runs the statement. Arguments
// are evaluated once. A lateral call, whose arguments name columns of an earlier FROM item,
// is joined ON its arguments: the executor fills the table once per distinct argument row
// of `lateralFrom` and notes in `lateralArgsTable` (hostsim_row, hostsim_a1, hostsim_a2, …)
// the argument row of each row it added.
struct HostTableFunctionCall
{
    QString library; // empty when unqualified
    QString name;
    std::vector<HostArgument> arguments;
    QString tempTable;        // the SQLite name used in the statement, e.g. temp."hostsim_tf_1"
    QString lateralFrom;      // a lateral call: the SQLite text of the FROM items before it
    QString lateralWith;      // and the statement's common table expressions they may name
    QString lateralArgsTable; // and the table of its rows' arguments
};

struct HostCallTarget
{
    QString library; // empty when unqualified
    QString procedure;
    std::vector<HostArgument> arguments;
};

// CREATE [OR REPLACE] ALIAS LIB/NAME FOR LIB/FILE(MEMBER)
struct HostAliasDefinition
{
    bool orReplace = false;
    HostObjectName alias;   // library filled in (explicit or by naming rules)
    HostObjectName target;  // library filled in where it resolved
    HostTableRef aliasRef;  // from HostCreateNamer
    HostTableRef targetRef; // from HostTableResolver
};

// COMMENT ON / LABEL ON: the executor records the text in the host's metadata.
struct HostCommentDefinition
{
    bool isLabel = false;  // LABEL ON rather than COMMENT ON
    bool textIs = false;   // LABEL ON … TEXT IS: the text, not the column heading
    QString objectKind;    // TABLE, COLUMN, INDEX, VIEW, ALIAS, …
    HostObjectName object; // library filled in
    HostTableRef objectRef;
    QString column; // for COLUMN
    QString text;   // the literal's value
};

// CREATE [OR REPLACE] PROCEDURE|FUNCTION name (parameters) … EXTERNAL NAME program.
// A parameter CREATE PROCEDURE declares: IN, OUT or INOUT, its name and its type as written
// ("DECIMAL(9,2)", "CHAR(10) FOR BIT DATA").
struct HostRoutineParameter
{
    QString mode;
    QString name;
    QString type;
};

struct HostProcedureDefinition
{
    HostObjectName name;
    int parameters = 0;
    std::vector<HostRoutineParameter> declared;
    HostObjectName program; // empty file when the statement names none (an SQL procedure)
    bool function = false;  // CREATE FUNCTION: bound to a service program's entry
};

// FOREIGN KEY (columns) REFERENCES parent (columns) ON DELETE … ON UPDATE …: a referential
// constraint of CREATE TABLE or ALTER TABLE … ADD, which the executor keeps and enforces.
struct HostForeignKey
{
    QString name;          // CONSTRAINT name; empty when the host names it
    QStringList columns;   // the dependent columns
    HostObjectName parent; // library filled in
    QStringList parentColumns; // empty: the parent's primary key
    QString deleteRule = QStringLiteral("NO ACTION"); // CASCADE, RESTRICT, SET NULL, SET DEFAULT
    QString updateRule = QStringLiteral("NO ACTION"); // RESTRICT
};

// [CONSTRAINT name] PRIMARY KEY | UNIQUE (columns): a key whose name the host keeps; one that
// ALTER TABLE adds without a name gets the host's own.
struct HostNamedKey
{
    QString name;
    bool primary = false;
    QStringList columns;
};

struct HostSqlResult
{
    HostStatementKind kind = HostStatementKind::Other;
    // The SQLite statement; empty for SET SCHEMA, CALL, COMMENT ON and SET PATH/OPTION. For an
    // alias it is "CREATE VIEW <alias> AS SELECT * FROM <target>", for COMMIT/ROLLBACK the word.
    QString sqlite;
    int parameterCount = 0; // host markers, not counting the "?" of "? ROWS"
    // Per host marker, in order: the declared type of the column it is compared with,
    // inserted into or set to, with " NOT NULL" where the column takes no nulls; empty where
    // the statement does not show one.
    std::vector<QString> markerTypes;

    // INSERT INTO t n ROWS VALUES(…) / ? ROWS: the executor runs `sqlite` once per row.
    bool blockedInsert = false;
    QString blockedRowsText; // "?" or the number the statement gave

    int fetchFirstRows = -1;  // FETCH FIRST n ROWS ONLY (also put into the SQLite text as LIMIT)
    int optimizeForRows = -1; // OPTIMIZE FOR n ROWS (a hint only)
    bool readOnly = false;    // FOR READ ONLY / FOR FETCH ONLY

    QString schema;                // SET [CURRENT] SCHEMA: the new default library; CREATE and DROP SCHEMA: the library
    HostCallTarget call;           // kind == Call
    HostAliasDefinition alias;     // kind == CreateAlias
    HostProcedureDefinition procedure; // kind == CreateProcedure
    HostCommentDefinition comment; // kind == CommentOn
    bool orReplace = false;        // CREATE OR REPLACE: the executor drops the old object first
    HostObjectName createdObject;  // CREATE …/DROP: the object, library filled in
    HostTableRef createdRef;       // its SQLite name from HostCreateNamer
    QString dropKind;              // DROP TABLE/VIEW/INDEX/ALIAS/…
    // ALTER TABLE: the SQLite action that follows "ALTER TABLE <member's table>", and the
    // column it drops (empty for ADD). ALTER COLUMN … SET DATA TYPE has no SQLite action: the
    // column it changes and its new definition in CREATE TABLE terms, for a rebuild of each table.
    QString alterAction;
    QString droppedColumn;
    QString alteredColumn;
    QString alteredDefinition;
    // CREATE TABLE and ALTER TABLE … ADD: the referential constraints. ALTER TABLE … ADD
    // PRIMARY KEY | UNIQUE: the key as a table constraint in CREATE TABLE terms, for a
    // rebuild; the keys given a name. DROP FOREIGN KEY | UNIQUE | CONSTRAINT name and DROP
    // PRIMARY KEY: the constraint dropped, its kind ("FOREIGN KEY", "UNIQUE", "PRIMARY KEY",
    // empty for any), and whether RESTRICT keeps it while foreign keys refer to it.
    std::vector<HostForeignKey> foreignKeys;
    QString addedKey;
    std::vector<HostNamedKey> namedKeys;
    QString droppedConstraint;
    QString droppedConstraintKind;
    bool dropRestrict = false;
    // CREATE TABLE … AS (query) WITH [NO] DATA: the query in SQLite terms, and where it
    // stands in the host statement ([from, to) characters); empty for any other statement.
    QString createQuery;
    int createQueryFrom = 0;
    int createQueryTo = 0;
    bool createWithData = false;

    std::vector<HostTableFunctionCall> tableFunctions;
    bool countsDerivedTable = false;  // SELECT COUNT(*) FROM (…) X
    std::vector<HostTableRef> tables; // every resolved table the statement reads or writes
};

// An error as the host reports it. The text is the message's own wording without the
// "SQLnnnn - " prefix, which the server puts before it together with the driver prefixes.
struct HostSqlError
{
    int sqlCode = 0;     // -104, -204, …
    QString sqlState;    // "42601", "42704", …
    QString messageId;   // "SQL0104"
    QString messageText; // "Token X was not valid. Valid tokens: …"
    int offset = 0;      // SQL0104: 1-based character offset of the bad token; 0 = none
};

// The deepest nesting of parentheses (sub-selects, function calls, groups) a statement may
// have; deeper answers SQL0101. CASE and set operations nest without parentheses and meet
// SQLite's own limits, which answer SQL0101 too.
constexpr int kMaxHostSqlNesting = 128;
// The longest CHAR column the host makes, in characters (CCSID 37: one byte each).
constexpr int kMaxHostCharLength = 32766;

// The stack every thread that translates and runs statements gets, the daemon's job
// threads and the fuzz targets alike.
constexpr size_t kHostSqlStackBytes = 8u * 1024 * 1024;

class HostSqlTranslator
{
public:
    explicit HostSqlTranslator(HostSqlContext context);

    // True with `result` filled, or false with `error` filled. One statement; a trailing
    // ";" is allowed.
    bool Translate(const QString& statement, HostSqlResult& result, HostSqlError& error) const;

private:
    HostSqlContext m_context;
};

// Where QSYS2.GET_CLOB_FROM_FILE reads: paths are taken below `ifsRoot` and a path
// that leaves it (.., symbolic links out of it) is refused. Empty = no IFS.
struct HostFunctionEnvironment
{
    QString ifsRoot;
};

// The collation HOSTTEXT of the character columns that host statements create: blank-padded
// comparison in CCSID 37 order. Every connection to host files must have it.
bool RegisterHostCollation(sqlite3* db);

// Registers the host's scalar functions (under SQLite names the translator uses) on
// one connection. False when SQLite refused one; the error is logged.
bool RegisterHostFunctions(sqlite3* db, const HostFunctionEnvironment& environment = {});

// An SQLite failure of a translated statement in the host's terms: a host function's own
// "SQLnnnn SQLSTATE text" as itself, a syntax error SQL0104 with the offset of its token in
// `hostStatement`, SQLite's limits of depth and size SQL0101, a missing column SQL0206, a
// missing table SQL0204, a missing function SQL0204 type *N, a wrong argument count SQL0440,
// NULL into NOT NULL SQL0407, a duplicate key SQL0803, an existing object SQL0601; anything
// else SQL0901 (SQLSTATE 58004) without SQLite's wording, which the caller logs.
HostSqlError HostSqlErrorFromSqlite(int sqliteCode, const QString& sqliteMessage, const QString& hostStatement);
