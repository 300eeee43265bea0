// The commands on links of the integrated file system and on database files: DSPLNK,
// CRTPF of program-described files, CRTSRCPF of source files, CPYSPLF into one or into a
// stream file (text or PDF) and DLTF.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostJobTable.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostReferences.h"
#include "HostSaveFiles.h"
#include "HostSql.h"
#include "HostStore.h"
#include "QshInterpreter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
constexpr int kLongestRecord = 32766;

std::vector<std::string> Lines(const std::string& data)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < data.size())
    {
        const size_t end = data.find('\n', start);
        lines.push_back(data.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? data.size() : end + 1;
    }
    return lines;
}

// A PDF of the spooled file's lines in a fixed-width font, 60 lines a page.
std::string PdfOfLines(const std::vector<std::string>& lines)
{
    constexpr size_t kLinesPerPage = 60;
    const size_t pages = std::max<size_t>(1, (lines.size() + kLinesPerPage - 1) / kLinesPerPage);
    std::vector<std::string> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (size_t page = 0; page < pages; ++page)
        kids += std::to_string(4 + 2 * page) + " 0 R ";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>");
    for (size_t page = 0; page < pages; ++page)
    {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " +
                          std::to_string(5 + 2 * page) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
        std::string text = "BT /F1 10 Tf 12 TL 36 756 Td\n";
        for (size_t i = page * kLinesPerPage; i < std::min(lines.size(), (page + 1) * kLinesPerPage); ++i)
        {
            std::string escaped;
            for (const char c : lines[i])
            {
                if (c == '(' || c == ')' || c == '\\')
                    escaped += '\\';
                if (c != '\r')
                    escaped += c;
            }
            text += "(" + escaped + ") Tj T*\n";
        }
        text += "ET\n";
        objects.push_back("<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "endstream");
    }
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets)
    {
        std::string number = std::to_string(offset);
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}
} // namespace

CommandOutcome CommandInterpreter::Dsplnk(const ClCommand& command)
{
    // OBJ is a path: the element keeps its case only when quoted.
    const ClValue* value = command.Find("OBJ");
    if (!value && !command.positional.empty())
        value = &command.positional.front();
    if (value && value->elements.size() > 1)
        return ParameterError("CPD0071", {value->raw, "OBJ"});
    const std::string path = value && !value->elements.empty() ? value->elements.front() : std::string("*");
    QshInterpreter shell(m_job.store ? m_job.store->IfsRoot() : std::string());
    std::string local;
    std::string error;
    std::error_code ignored;
    if (!m_job.store || !shell.LocalPath(path == "*" ? "." : path, local, error) ||
        !std::filesystem::exists(std::filesystem::symlink_status(local, ignored)))
        return EscapeOutcome("CPFA0A9", {path});
    return {};
}

CommandOutcome CommandInterpreter::Crtpf(const ClCommand& command)
{
    return CreatePhysicalFile(command, false);
}

// A source file's records: sequence number, date and the line, which takes the record
// length less the twelve bytes of the other two.
CommandOutcome CommandInterpreter::Crtsrcpf(const ClCommand& command)
{
    return CreatePhysicalFile(command, true);
}

CommandOutcome CommandInterpreter::CreatePhysicalFile(const ClCommand& command, bool source)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("FILE", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"FILE"});
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "FILE"});
    const std::string library = name.library == "*LIBL" || name.library == "*CURLIB" ? "QGPL" : name.library;
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "FILE"});
    std::string lengthText = command.Value("RCDLEN");
    if (lengthText.empty() && source)
        lengthText = "92";
    const int length = std::atoi(lengthText.c_str());
    if (lengthText.empty())
        return ParameterError("CPD0074", {"RCDLEN"});
    if (lengthText.find_first_not_of("0123456789") != std::string::npos || length < (source ? 13 : 1) ||
        length > kLongestRecord)
        return ParameterError("CPD0071", {lengthText, "RCDLEN"});
    // The first member: *FILE names it as the file, *NONE makes a file without members
    // (a source file's default).
    std::string member = command.Value("MBR");
    if (member.empty())
        member = source ? "*NONE" : "*FILE";
    if (member == "*FILE")
        member = name.name;
    if (member != "*NONE" && !IsValidName(member))
        return ParameterError("CPD0071", {member, "MBR"});
    const std::string maximumText = command.Value("MAXMBRS");
    int maximum = source ? 0 : 1;
    if (maximumText == "*NOMAX")
        maximum = 0;
    else if (!maximumText.empty())
    {
        maximum = std::atoi(maximumText.c_str());
        if (maximumText.find_first_not_of("0123456789") != std::string::npos || maximum < 1 || maximum > 32767)
            return ParameterError("CPD0071", {maximumText, "MAXMBRS"});
    }
    const bool temporary = library == "QTEMP";
    if (!temporary && !HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF7302", {name.name, library}, {Diagnostic("CPF9810", {library})});
    if (HostCatalog::FindFile(m_job.db, library, name.name) ||
        (m_job.store && HostSaveFiles::Exists(*m_job.store, library, name.name)))
        return EscapeOutcome("CPF7302", {name.name, library}, {Diagnostic("CPF5813", {name.name, library})});
    // A program-described file has one field, named as the file, as long as its record.
    const std::string columns =
        source ? HostMembers::SourceFileColumns(length)
               : HostCatalog::QuoteIdentifier(name.name) + " CHAR(" + std::to_string(length) + ") NOT NULL DEFAULT '" +
                     std::string(static_cast<size_t>(length), ' ') + "' COLLATE HOSTTEXT";
    std::string error;
    if (temporary)
    {
        // The job's own file, gone with the job: one member, named as the file.
        if (source || (member != "*NONE" && member != name.name))
            return EscapeOutcome("CPF7302", {name.name, library},
                                 {Diagnostic("CPF9898", {"A file in QTEMP has one member named as the file on this host"})});
        if (!HostSqlExec(m_job.db,
                         ("CREATE TABLE qtemp." + HostCatalog::QuoteIdentifier(name.name) + "(" + columns + ")").c_str(),
                         error))
            return EscapeOutcome("CPF7302", {name.name, library}, {Diagnostic("CPF9898", {error})});
        return Completed("CPC7301", {name.name, library});
    }
    const std::string table = HostCatalog::TableNameFor(library, name.name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!HostSqlExec(m_job.db, ("CREATE TABLE " + reference + "(" + columns + ")").c_str(), error) ||
        !HostCatalog::AddObject(m_job.db, {library, name.name, "", "TABLE", reference, table}, error))
        return EscapeOutcome("CPF7302", {name.name, library}, {Diagnostic("CPF9898", {error})});
    HostCatalog::SetOwner(m_job.db, library, name.name, HostBytes::TrimRight(m_job.ActingUser()));
    const std::string description = command.Value("TEXT");
    HostCatalog::SetText(m_job.db, library, name.name, "", description);
    HostMembers::SetMaxMembers(m_job.db, library, name.name, maximum);
    if (const auto first = HostMembers::Find(m_job.db, library, name.name, "*FIRST"))
    {
        if (member == "*NONE")
            HostMembers::Remove(m_job.db, *first, error);
        else
        {
            HostMembers::Rename(m_job.db, *first, member);
            HostMembers::SetText(m_job.db, *first, description);
        }
    }
    return Completed("CPC7301", {name.name, library});
}

CommandOutcome CommandInterpreter::Cpysplf(const ClCommand& command)
{
    const std::string file = command.Value("FILE", 0);
    if (file.empty())
        return ParameterError("CPD0074", {"FILE"});
    const std::string target = command.Value("TOFILE", 1);
    if (target.empty())
        return ParameterError("CPD0074", {"TOFILE"});
    const bool toStream = target == "*TOSTMF";
    if (target[0] == '*' && !toStream)
        return ParameterError("CPD0071", {target, "TOFILE"});
    const std::string streamFile = command.Value("TOSTMF");
    const std::string conversion = command.Value("WSCST");
    const std::string streamOption = command.Value("STMFOPT");
    if (toStream && streamFile.empty())
        return ParameterError("CPD0074", {"TOSTMF"});
    if (!conversion.empty() && conversion != "*NONE" && conversion != "*PDF")
        return ParameterError("CPD0071", {conversion, "WSCST"});
    if (!streamOption.empty() && streamOption != "*NONE" && streamOption != "*REPLACE")
        return ParameterError("CPD0071", {streamOption, "STMFOPT"});
    const std::string job = command.Value("JOB", 2);
    const std::string qualified = QualifiedJob(job.empty() ? "*" : job);
    if (qualified.empty())
        return ParameterError("CPD0071", {job, "JOB"});
    const std::string numberText = command.Value("SPLNBR", 3);
    const bool last = numberText == "*LAST";
    const bool only = numberText.empty() || numberText == "*ONLY";
    if (!last && !only && numberText.find_first_not_of("0123456789") != std::string::npos)
        return ParameterError("CPD0071", {numberText, "SPLNBR"});
    const int number = last || only ? 0 : std::atoi(numberText.c_str());
    const std::string option = command.Value("MBROPT");
    if (!option.empty() && option != "*REPLACE" && option != "*ADD")
        return ParameterError("CPD0071", {option, "MBROPT"});
    std::vector<HostSpooledFile> matching;
    if (m_job.store)
        for (HostSpooledFile& spooled : HostJobTable::SpooledFiles(*m_job.store, qualified, "", "", "", ""))
            if (spooled.file == file && (number == 0 || spooled.number == number))
                matching.push_back(std::move(spooled));
    if (matching.empty() || (only && matching.size() > 1))
        return EscapeOutcome("CPF3303", {file, HostBytes::TrimRight(qualified.substr(0, 10))});

    if (toStream)
    {
        std::string local;
        std::string error;
        std::error_code failure;
        if (!m_job.store || !QshInterpreter(m_job.store->IfsRoot()).LocalPath(streamFile, local, error) ||
            !fs::is_directory(fs::path(local).parent_path(), failure))
            return EscapeOutcome("CPFA0A9", {streamFile});
        if (streamOption != "*REPLACE" && fs::exists(fs::symlink_status(local, failure)))
            return EscapeOutcome("CPFA0A0", {streamFile});
        const std::vector<std::string> lines = Lines(matching.back().data);
        std::string content;
        if (conversion == "*PDF")
            content = PdfOfLines(lines);
        else
            for (const std::string& line : lines)
                content += line + "\r\n";
        std::ofstream out(local, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush())
            return EscapeOutcome("CPF9898", {"Stream file " + streamFile + " not written"});
        return {};
    }
    const ClQualifiedName name = ParseQualifiedName(target);
    const std::string library = FindObject(name, "*FILE");
    const auto toFile = library.empty() ? std::nullopt : HostCatalog::FindFile(m_job.db, library, name.name);
    if (!toFile || toFile->kind != "TABLE")
        return EscapeOutcome("CPF9812", {name.name, name.library});
    std::string member = command.Value("TOMBR");
    if (member.empty() || member == "*FIRST")
        member = "*FIRST";
    else if (!IsValidName(member))
        return ParameterError("CPD0071", {member, "TOMBR"});
    const auto entry =
        HostCatalog::Resolve(m_job.db, library, toFile->name, member == "*FIRST" ? std::string() : member);
    if (!entry)
        return EscapeOutcome("CPF9815", {name.name, library, member});
    const std::vector<HostCatalog::HostColumn> columns = HostCatalog::Columns(m_job.db, *entry);
    const size_t open = columns.empty() ? std::string::npos : columns.front().type.find('(');
    if (columns.size() != 1 || open == std::string::npos)
        return EscapeOutcome("CPF9898", {"File " + name.name + " is not a program-described file"});
    const size_t recordLength = static_cast<size_t>(std::atoi(columns.front().type.c_str() + open + 1));

    // The copy holds whole or not at all, and only where the file's constraints still hold.
    std::string error;
    HostSqlSavepoint savepoint(m_job.db, "copy_spooled_file");
    if (option != "*ADD" &&
        !HostSqlExec(m_job.db, ("DELETE FROM " + entry->sqliteName).c_str(), error))
        return EscapeOutcome("CPF9898", {error});
    for (std::string line : Lines(matching.back().data))
    {
        line.resize(recordLength, ' ');
        if (!HostSql(m_job.db, ("INSERT INTO " + entry->sqliteName + " VALUES(?)").c_str()).Bind(1, line).Run())
            return EscapeOutcome("CPF9898", {sqlite3_errmsg(m_job.db)});
    }
    if (HostReferences::Broken(m_job.db, library, toFile->name))
        return EscapeOutcome("CPF3220", {toFile->name, library});
    savepoint.Release();
    return {};
}

// The records of a program-described file into a stream file of the IFS, each without
// its trailing blanks and ended by the record delimiter.
CommandOutcome CommandInterpreter::Cpytoimpf(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("FROMFILE", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"FROMFILE"});
    const std::string streamFile = command.Value("TOSTMF", 1);
    if (streamFile.empty())
        return ParameterError("CPD0074", {"TOSTMF"});
    const std::string option = command.Value("MBROPT");
    if (!option.empty() && option != "*ADD" && option != "*REPLACE")
        return ParameterError("CPD0071", {option, "MBROPT"});
    const std::string delimiterText = command.Value("RCDDLM");
    std::string delimiter = "\r\n";
    if (delimiterText == "*LF")
        delimiter = "\n";
    else if (delimiterText == "*CR")
        delimiter = "\r";
    else if (!delimiterText.empty() && delimiterText != "*CRLF" && delimiterText != "*EOR")
        return ParameterError("CPD0071", {delimiterText, "RCDDLM"});
    const std::string library = FindObject(name, "*FILE");
    const auto fromFile = library.empty() ? std::nullopt : HostCatalog::FindFile(m_job.db, library, name.name);
    if (!fromFile || fromFile->kind != "TABLE")
        return EscapeOutcome("CPF2817", {}, {Diagnostic("CPF9812", {name.name, name.library.empty() ? "*LIBL" : name.library})});
    const auto entry = HostCatalog::Resolve(m_job.db, library, fromFile->name, std::string());
    if (!entry)
        return EscapeOutcome("CPF2817", {}, {Diagnostic("CPF9815", {name.name, library, "*FIRST"})});
    const std::vector<HostCatalog::HostColumn> columns = HostCatalog::Columns(m_job.db, *entry);
    if (columns.size() != 1)
        return EscapeOutcome("CPF2817", {}, {Diagnostic("CPF9898", {"File " + name.name + " is not a program-described file"})});

    std::string local;
    std::string error;
    std::error_code failure;
    if (!m_job.store || !QshInterpreter(m_job.store->IfsRoot()).LocalPath(streamFile, local, error) ||
        !fs::is_directory(fs::path(local).parent_path(), failure))
        return EscapeOutcome("CPF2817", {}, {Diagnostic("CPFA0A9", {streamFile})});
    std::string content;
    HostSql records(m_job.db, ("SELECT * FROM " + entry->sqliteName + " ORDER BY rowid").c_str());
    while (records.Step())
        content += HostBytes::TrimRight(records.Text(0)) + delimiter;
    const bool add = option.empty() || option == "*ADD";
    std::ofstream out(local, std::ios::binary | (add ? std::ios::app : std::ios::trunc));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out.flush())
        return EscapeOutcome("CPF2817", {}, {Diagnostic("CPF9898", {"Stream file " + streamFile + " not written"})});
    return {};
}

CommandOutcome CommandInterpreter::Dltf(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("FILE", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"FILE"});
    // A generic name deletes every file of the library it matches; none matched, none deleted.
    if (name.name.size() > 1 && name.name.back() == '*' && !name.library.empty() && name.library[0] != '*')
    {
        if (!HostCatalog::LibraryExists(m_job.db, name.library))
            return EscapeOutcome("CPF2110", {name.library});
        int deleted = 0;
        for (const HostObjectInfo& file : HostObjectDirectory::List(m_job, name.library, name.name, "*FILE"))
        {
            ClCommand one;
            const std::string text = "DLTF FILE(" + file.library + "/" + file.name + ")";
            std::string error;
            if (ParseClCommand(text, one, error) && Dltf(one).ok)
                ++deleted;
        }
        if (deleted == 0)
            return EscapeOutcome("CPF2125", {});
        return Completed("CPC2191", {name.name, name.library, "FILE"});
    }
    const std::string library = FindObject(name, "*FILE");
    const auto entry = library.empty() ? std::nullopt : HostCatalog::FindFile(m_job.db, library, name.name);
    if (!entry && !library.empty() && m_job.store && HostSaveFiles::Remove(*m_job.store, library, name.name))
        return Completed("CPC2191", {name.name, library, "FILE"});
    if (!entry)
        return EscapeOutcome("CPF2105", {name.name, name.library, "FILE"});
    // A file that others still depend on stays, as the host refuses it: they go first.
    HostSql dependents(m_job.db, "SELECT 1 FROM hostsim_dependencies WHERE base_library = ?1 AND base_name = ?2");
    dependents.Bind(1, library).Bind(2, entry->name);
    if (dependents.Step())
        return EscapeOutcome("CPF3220", {entry->name, library});
    std::string error;
    const std::string kind = entry->kind == "VIEW" ? "VIEW" : entry->kind == "INDEX" ? "INDEX" : "TABLE";
    if (!HostSqlExec(m_job.db, ("DROP " + kind + " IF EXISTS " + entry->sqliteName).c_str(), error))
        return EscapeOutcome("CPF9898", {error});
    HostCatalog::RemoveObject(m_job.db, library, entry->name);
    return Completed("CPC2191", {entry->name, library, "FILE"});
}
