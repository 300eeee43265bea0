// RUNSQLSTM: a script's statements, split at the semicolons of its code, run one by one
// in the job through the database engine; a listing of them goes to QSYSPRT. RUNSQL and the
// product library's RUNMYSQL run the one statement they are given.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostJobTable.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "SqlTokenizer.h"
#include "WireProtocol.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace
{
// The severity of a statement the database refuses, and of one it warns about.
constexpr int kErrorSeverity = 30;
constexpr int kWarningSeverity = 10;
constexpr int kDefaultErrorLevel = 10;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// DECMPT(*COMMA): in code, a comma between the digits of a number is its decimal point
// ("1,5"); a comma that separates is followed by a blank or stands after a name.
std::string WithPeriodDecimals(const std::string& code)
{
    std::string text = code;
    for (size_t i = 1; i + 1 < text.size(); ++i)
    {
        if (text[i] != ',' || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1]))
            continue;
        size_t start = i;
        while (start > 0 && IsDigit(text[start - 1]))
            --start;
        const char before = start > 0 ? text[start - 1] : ' ';
        if (!std::isalpha(static_cast<unsigned char>(before)) && before != '_' && before != '#' && before != '@' &&
            before != '$' && before != '.')
            text[i] = '.';
    }
    return text;
}

// The statements of a script: split at ";" outside literals, identifiers and comments;
// a piece of nothing but blanks and comments is no statement.
std::vector<std::string> Statements(const std::string& script, bool commaDecimals)
{
    const CString text = CString(QString::fromUtf8(script.c_str(), static_cast<qsizetype>(script.size())));
    std::vector<std::string> statements;
    std::string current;
    bool hasCode = false;
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(text))
    {
        const CString piece = text.Mid(span.start, span.length);
        if (span.kind != CSqlTokenizer::Kind::Code)
        {
            if (span.kind != CSqlTokenizer::Kind::LineComment && span.kind != CSqlTokenizer::Kind::BlockComment)
            {
                current += piece.ToStdString();
                hasCode = true;
            }
            else
                current += " ";
            continue;
        }
        const std::string code = commaDecimals ? WithPeriodDecimals(piece.ToStdString()) : piece.ToStdString();
        for (char c : code)
        {
            if (c == ';')
            {
                if (hasCode)
                    statements.push_back(current);
                current.clear();
                hasCode = false;
                continue;
            }
            current += c;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                hasCode = true;
        }
    }
    if (hasCode)
        statements.push_back(current);
    for (std::string& statement : statements)
    {
        const size_t first = statement.find_first_not_of(" \t\r\n");
        const size_t last = statement.find_last_not_of(" \t\r\n");
        statement = statement.substr(first, last - first + 1);
    }
    return statements;
}

// The stream file's text; false when the path leaves the file system or is no file.
bool ReadStreamFile(const std::string& root, const std::string& path, std::string& text)
{
    if (path.empty() || path[0] != '/')
        return false;
    const std::filesystem::path full = std::filesystem::path(root + path).lexically_normal();
    const std::string base = std::filesystem::path(root).lexically_normal().string();
    if (full.string().compare(0, base.size(), base) != 0)
        return false;
    std::error_code failed;
    if (!std::filesystem::is_regular_file(full, failed))
        return false;
    std::ifstream in(full, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

std::string MessageIdOf(const std::string& text)
{
    const size_t at = text.find("SQL");
    return at != std::string::npos && at + 7 <= text.size() ? text.substr(at, 7) : std::string("SQL0901");
}
} // namespace

CommandOutcome CommandInterpreter::Runsqlstm(const ClCommand& command)
{
    if (!m_job.store)
        return EscapeOutcome("SQL9010", {});
    HostStore& store = *m_job.store;
    const std::string streamFile = command.Value("SRCSTMF");
    const std::string sourceFile = command.Value("SRCFILE");
    if (streamFile.empty() == sourceFile.empty())
        return ParameterError("CPD0074", {"SRCSTMF"});
    const std::string commit = command.Value("COMMIT");
    if (!commit.empty() && commit != "*NONE" && commit != "*NC")
        return ParameterError("CPD0071", {commit, "COMMIT"});
    const std::string naming = command.Value("NAMING");
    if (!naming.empty() && naming != "*SYS" && naming != "*SQL")
        return ParameterError("CPD0071", {naming, "NAMING"});
    const std::string levelText = command.Value("ERRLVL");
    const int errorLevel = levelText.empty() ? kDefaultErrorLevel : std::atoi(levelText.c_str());
    if (!levelText.empty() &&
        (levelText.find_first_not_of("0123456789") != std::string::npos || errorLevel < 0 || errorLevel > 40))
        return ParameterError("CPD0071", {levelText, "ERRLVL"});
    const std::string decimalPoint = command.Value("DECMPT");
    if (!decimalPoint.empty() && decimalPoint != "*PERIOD" && decimalPoint != "*COMMA" && decimalPoint != "*SYSVAL" &&
        decimalPoint != "*JOB")
        return ParameterError("CPD0071", {decimalPoint, "DECMPT"});

    std::string script;
    std::string source;
    if (!streamFile.empty())
    {
        source = streamFile;
        if (!ReadStreamFile(store.IfsRoot(), streamFile, script))
            return EscapeOutcome("SQL9010", {}, {Diagnostic("CPFA0A9", {streamFile})});
    }
    else
    {
        const ClQualifiedName file = ParseQualifiedName(sourceFile);
        const std::string library = FindObject(file, "*FILE");
        std::string member = command.Value("SRCMBR");
        if (member.empty())
            member = "*FIRST";
        const auto found = library.empty() ? std::nullopt : HostMembers::Find(m_job.db, library, file.name, member);
        if (!found)
            return EscapeOutcome("SQL9010", {}, {Diagnostic("CPF9815", {file.name, file.library, member})});
        source = library + "/" + file.name + "(" + found->name + ")";
        // A source member's text is its SRCDTA; a program-described member's its one field.
        const auto entry = HostCatalog::FindFile(m_job.db, library, file.name);
        std::string column = "SRCDTA";
        bool hasSource = false;
        if (entry)
            for (const HostCatalog::HostColumn& described : HostCatalog::Columns(m_job.db, *entry))
                hasSource = hasSource || described.name == "SRCDTA";
        if (!hasSource && entry)
            column = HostCatalog::Columns(m_job.db, *entry).front().name;
        HostSql lines(m_job.db, ("SELECT " + HostCatalog::QuoteIdentifier(column) + " FROM " + found->SqliteName() +
                                 " ORDER BY rowid")
                                    .c_str());
        while (lines.Step())
            script += lines.Text(0) + "\n";
    }

    JobDatabase database(store);
    std::string failure;
    if (!database.Open(naming != "*SQL", std::string(), true, failure, 0))
        return EscapeOutcome("SQL9010", {}, {Diagnostic("CPF9898", {failure})});
    database.SetJobName(m_job.Qualified());
    std::string listing = "RUNSQLSTM of " + source + "\n";
    std::vector<wire::HostMessageRecord> messages;
    int number = 0;
    int highest = 0;
    bool stopped = false;
    for (const std::string& statement : Statements(script, decimalPoint == "*COMMA"))
    {
        ++number;
        listing += std::to_string(number) + "  " + statement + "\n";
        const std::vector<uint8_t> reply = database.ExecDirect(static_cast<uint32_t>(number), statement, {});
        database.CloseCursor(static_cast<uint32_t>(number));
        if (reply.empty() || reply[0] != wire::kError)
            continue;
        WireReader reader(reply);
        reader.GetU8();
        const wire::ErrorReply error = wire::GetError(reader);
        const int severity = error.native < 0 ? kErrorSeverity : kWarningSeverity;
        highest = std::max(highest, severity);
        listing += "   " + MessageIdOf(error.text) + "  " + std::to_string(severity) + "  " + error.text + "\n";
        messages.push_back(Diagnostic(
            "CPF9898", {MessageIdOf(error.text) + " in statement " + std::to_string(number) + ": " + error.text}));
        if (severity > errorLevel)
        {
            stopped = true;
            break;
        }
    }
    listing += stopped ? "Processing ended: a statement's severity passed ERRLVL.\n"
                       : std::to_string(number) + " statements processed.\n";
    // The listing is a spooled file of the job.
    HostSpooledFile printed;
    HostJobTable::SplitQualified(m_job.Qualified(), printed.jobName, printed.jobUser, printed.jobNumber);
    printed.owner = HostBytes::TrimRight(m_job.ActingUser());
    printed.file = "QSYSPRT";
    printed.number = static_cast<int>(HostJobTable::SpooledFiles(store, m_job.Qualified(), "", "", "", "").size()) + 1;
    printed.created = HostJobTable::NowText();
    printed.data = listing;
    HostJobTable::AddSpooledFile(store, printed);
    if (stopped)
        return EscapeOutcome("SQL9010", {}, std::move(messages));
    CommandOutcome outcome = Completed("SQL9008", {std::to_string(number), std::to_string(highest)});
    outcome.messages.insert(outcome.messages.begin(), messages.begin(), messages.end());
    return outcome;
}

namespace
{
// One statement on the session: its failure as the escape message the command sends.
std::optional<std::string> RunOneStatement(JobDatabase& database, const std::string& statement)
{
    const std::vector<uint8_t> reply = database.ExecDirect(1, statement, {});
    database.CloseCursor(1);
    if (!reply.empty() && reply[0] == wire::kError)
    {
        WireReader reader(reply);
        reader.GetU8();
        const wire::ErrorReply error = wire::GetError(reader);
        if (error.native < 0)
            return MessageIdOf(error.text) + ": " + error.text;
    }
    return std::nullopt;
}
} // namespace

CommandOutcome CommandInterpreter::Runmysql(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "STMT")
            return ParameterError("CPD0043", {keyword});
    const std::string statement = command.Value("STMT", 0);
    if (statement.empty())
        return ParameterError("CPD0074", {"STMT"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Database not available"});
    JobDatabase database(*m_job.store);
    std::string failure;
    if (!database.Open(true, std::string(), true, failure, 0))
        return EscapeOutcome("CPF9898", {failure});
    database.SetJobName(m_job.Qualified());
    if (const auto refused = RunOneStatement(database, statement))
        return EscapeOutcome("CPF9898", {*refused});
    return Completed("CPF9897", {"Statement completed"});
}

CommandOutcome CommandInterpreter::Qrunsql(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "SQL")
            return ParameterError("CPD0043", {keyword});
    const std::string statement = command.Value("SQL", 0);
    if (statement.empty())
        return ParameterError("CPD0074", {"SQL"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Database not available"});
    if (!m_job.sqlSession)
    {
        auto session = std::make_shared<JobDatabase>(*m_job.store);
        std::string failure;
        if (!session->Open(true, std::string(), true, failure, 0))
            return EscapeOutcome("CPF9898", {failure});
        session->SetJobName(m_job.Qualified());
        session->SetEndingFlag(m_job.ending);
        m_job.sqlSession = std::move(session);
    }
    if (const auto refused = RunOneStatement(*m_job.sqlSession, statement))
        return EscapeOutcome("CPF9898", {*refused});
    return Completed("CPF9897", {"Statement completed"});
}

CommandOutcome CommandInterpreter::Runsql(const ClCommand& command)
{
    const std::string statement = command.Value("SQL");
    if (statement.empty())
        return ParameterError("CPD0074", {"SQL"});
    const std::string commit = command.Value("COMMIT");
    if (!commit.empty() && commit != "*NONE" && commit != "*NC" && commit != "*CHG" && commit != "*CS" &&
        commit != "*ALL" && commit != "*RR")
        return ParameterError("CPD0071", {commit, "COMMIT"});
    const std::string naming = command.Value("NAMING");
    if (!naming.empty() && naming != "*SYS" && naming != "*SQL")
        return ParameterError("CPD0071", {naming, "NAMING"});
    if (!m_job.store)
        return EscapeOutcome("SQL9010", {});
    JobDatabase database(*m_job.store);
    std::string failure;
    if (!database.Open(naming != "*SQL", std::string(), true, failure, 0))
        return EscapeOutcome("SQL9010", {}, {Diagnostic("CPF9898", {failure})});
    database.SetJobName(m_job.Qualified());
    database.SetEndingFlag(m_job.ending);
    if (const auto refused = RunOneStatement(database, statement))
        return EscapeOutcome("SQL9010", {}, {Diagnostic("CPF9898", {*refused})});
    return Completed("SQL9008", {"1", "0"});
}
