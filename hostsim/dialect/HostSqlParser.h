#pragma once
// The rewriting behind HostSqlTranslator: walks the tokens of one statement and builds
// the SQLite text, resolving host names through the context as it meets them.
#include "HostSqlLexer.h"
#include "HostSqlTranslator.h"

#include <QtCore/QSet>

#include <map>
#include <vector>

class HostSqlParser
{
public:
    HostSqlParser(const HostSqlContext& context, const QString& statement, std::vector<HostSqlToken> tokens);

    bool Run(HostSqlResult& result, HostSqlError& error);

private:
    enum class ItemKind
    {
        Operand,
        Arith, // + - * / ||
        Other  // keywords, commas, comparisons
    };
    struct Item
    {
        QString text;
        ItemKind kind;
    };
    using Items = std::vector<Item>;

    const HostSqlToken& Tok(int ahead = 0) const;
    const HostSqlToken& At(int index) const;
    bool Syntax(int index, const QString& validTokens);
    bool Expect(const char* word, const QString& validTokens);
    static QString Join(const Items& items);
    // A '…' literal not yet given a collation.
    static bool IsCharacterLiteral(const Item& item)
    {
        return item.kind == ItemKind::Operand && item.text.startsWith(QLatin1Char('\'')) &&
               !item.text.endsWith(QLatin1String(" COLLATE HOSTTEXT"));
    }

    // What a comparison's operand is, as far as the statement shows it.
    enum class ValueClass
    {
        NumberLiteral,
        CharacterLiteral,
        Number,    // a column declared numeric
        Character, // a column declared character
        Other,     // a marker, NULL, a date or time column, a value already cast
        Unknown    // an expression, or a column no file of the statement declares
    };
    static ValueClass ClassOfDeclaration(const QString& declaration);
    // The declarations of a column in the statement's files, each file's once.
    std::vector<const HostTableColumn*> DeclaredColumns(const QString& column);
    ValueClass ColumnClass(const QString& column);
    // The declaration of a column of the statement's files; empty when unknown or when two
    // files declare it differently.
    QString ColumnDeclaration(const QString& column);
    // A column's type as a marker that meets it takes it.
    static QString MarkerDeclaration(const HostTableColumn& column);
    // Records the declared type of host marker `marker` (1 …) once.
    void NoteMarkerType(int marker, const QString& declaration);
    // A lone marker item's number ("?3" is 3); 0 for anything else.
    static int MarkerNumber(const Items& items, size_t begin, size_t end);
    // The markers of a comparison of a lone marker with a lone column take the column's type.
    void NoteComparedMarker(const Items& items, size_t leftBegin, size_t leftEnd, size_t rightBegin, size_t rightEnd);
    // The lone markers of VALUES rows take the types of the columns they go into.
    void NoteInsertedMarkers(const QStringList& named, const std::vector<HostTableColumn>& declared);
    ValueClass OperandClass(const Items& items, size_t begin, size_t end);
    static bool CastsToNumber(ValueClass cls);
    static size_t OperandStart(const Items& items, size_t end);
    static bool IsWholeOperand(const Items& items, size_t begin, size_t end);
    static size_t OperandEnd(const Items& items, size_t begin);
    static void CastOperand(Items& items, size_t begin, size_t& end);
    bool CastPair(Items& items, size_t leftBegin, size_t& leftEnd, size_t rightBegin, size_t& rightEnd);
    // Comparisons, IN lists of numbers, BETWEEN and simple CASE between character and
    // numeric values: the character side cast to a number, as the host does.
    void HostCasts(Items& items);
    // ORDER BY, GROUP BY, MIN and MAX of character expressions, and concatenations with a
    // character literal, in the host's collation.
    void HostCollations(Items& items);
    void OrderByResultNames(Items& items);

    bool Statement();
    bool Query(int end, Items& items);
    bool Sequence(int end, Items& items);
    bool Word(int end, Items& items, bool& inFromList, QString& pendingOffset);
    bool CommonTableExpressions(int end, Items& items);
    bool TableReference(int end, Items& items, bool withAlias);
    bool TableFunction(int end, Items& items);
    bool Correlation(int end, Items& items, const QString& defaultName);
    // Where a join's ON condition that starts at `from` ends: at the next join, clause or `end`.
    int JoinConditionEnd(int from, int end) const;
    bool FunctionCall(const QString& library, const QString& name, Items& items);
    bool Arguments(int open, std::vector<HostArgument>& arguments);
    bool ListAggregate(int open, int close, Items& items);
    bool Translate(int from, int to, QString& out);
    bool CastCall(int open, int close, Items& items);
    int LobType(int index, QString& type) const;
    int LobLength(int open, qint64& length) const;
    bool TrimCall(const QString& name, int open, int close, Items& items);
    void Duration(Items& items, const QString& unitWord);
    static void RewriteMinus(Items& items);

    // RRN(X) where X names a nested select in FROM: the row number of the first file of
    // its outer select, which the nested select carries as a hidden column.
    enum class RrnSource
    {
        File,    // X is a file (or anything this does not place): its rowid
        Derived, // X is a nested select whose body opens at `open`
        Refused  // a nested select the host takes no row number of
    };
    RrnSource DerivedRrn(const QString& correlation, int& open) const;
    // Notes every nested select an RRN reads, with the expression of its first file's row number.
    void NoteRrnSelects();
    static QString RrnColumn(int open) { return QStringLiteral("\"HOST_RRN_%1\"").arg(open); }

    bool IsNameToken(int index) const;
    // LIB/FILE.COLUMN at `index` under system naming, where the statement reads LIB/FILE.
    bool IsQualifiedColumn(int index) const;
    QString NamePart(int index) const;
    bool ObjectName(HostObjectName& name, bool allowMember);
    bool CreateProcedure();
    bool Resolve(const HostObjectName& name, int tokenIndex, HostTableRef& ref,
                 const QString& type = QStringLiteral("*FILE"));
    bool CreateName(HostObjectName& name, HostTableRef& ref);
    QString CreationLibrary() const;

    static QString Stored(const QString& value, const QString& column, const std::vector<HostTableColumn>& columns);
    std::vector<HostTableColumn> WrittenColumns(size_t resolvedBefore) const;
    bool Insert();
    bool InsertWithDefaults(int tableAt, int tableEnd, const QStringList& named, bool& handled);
    bool Update();
    bool Delete();
    // CREATE [OR REPLACE] [UNIQUE] of an alias, index, procedure, table or view.
    bool Create();
    bool SchemaStatement(HostStatementKind kind);
    bool CreateAlias();
    bool CreateIndex(bool unique);
    bool CreateView();
    bool CreateTable();
    // CREATE TABLE t AS (SELECT …) WITH [NO] DATA.
    bool CreateTableAsQuery(const QString& head);
    // CREATE TABLE t (column definitions) with the host's NOT NULL WITH DEFAULT, CCSID and FOR BIT DATA.
    bool CreateTableColumns(const QString& head);
    // ( name, … ): the columns of a key, each once.
    bool KeyColumns(QStringList& names);
    // REFERENCES parent [(columns)] [ON DELETE rule] [ON UPDATE rule].
    bool References(HostForeignKey& key);
    bool Drop();
    bool AlterTable();
    bool CommentOn(bool isLabel);
    bool SetStatement();
    bool DeclareTemporaryTable();
    bool Call();

    const HostSqlContext& m_context;
    QString m_statement;
    std::vector<HostSqlToken> m_tokens;
    std::vector<int> m_match; // for each "(" the index of its ")", else -1
    int m_i = 0;
    int m_depth = 0;
    int m_markers = 0;
    int m_tableFunctions = 0;
    QSet<QString> m_cteNames;
    // The statement's common table expressions as SQLite reads them, "WITH ...".
    QString m_cteText;
    std::map<int, QString> m_rrnSelects;
    std::map<QString, std::vector<HostTableColumn>>
        m_columnCache; // a resolved file's columns // body "(" of a nested select -> its first file's row number
    HostSqlResult m_result;
    HostSqlError m_error;
    bool m_failed = false;
};
