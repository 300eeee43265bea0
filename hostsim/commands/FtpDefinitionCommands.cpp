// The product's transfer definitions, ROVADEZ/ADDFTPDFN and ROVADEZ/RMVFTPDFN: rows of
// QUSRSYS/QAZKMXDFN that the collection monitors send their collections with. The remote
// user's password is checked for presence only and kept nowhere readable.
#include "CommandInterpreter.h"

#include "HostClock.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QtCore/QDateTime>

#include <cstdlib>
#include <set>

namespace
{
const char* const kFtpDefinitionTable = "\"QUSRSYS/QAZKMXDFN\"";

// The parameters that are stored, in the table's column order, with the value a missing
// one takes.
struct FtpStoredParameter
{
    const char* keyword;
    const char* column;
    const char* fallback;
};
const FtpStoredParameter kFtpStored[] = {
    {"TEXT", "TEXT", ""},           {"RMTSYS", "RMTSYSTEM", ""},   {"PORT", "PORT", "*DFT"},
    {"SECCNN", "SECCNN", "*DFT"},   {"TGTRLS", "TGTRLS", "*CURRENT"}, {"TGTLIB", "TGTLIB", "*SYSNAME"},
    {"COLOFFSET", "COLOFFSET", "0"}, {"DLTLOCAL", "DLTLOCAL", "*NO"}, {"DTACPR", "DTACPR", "*LOW"},
    {"USR", "USR", ""},             {"APPID", "APPID", "*DFT"},    {"CMD8", "CMD8", ""},
    {"CMD9", "CMD9", ""},           {"CMD10", "CMD10", ""},        {"CMD18", "CMD18", ""},
    {"CMD19", "CMD19", ""},         {"CMD20", "CMD20", ""},
};

bool IsWholeNumberBetween(const std::string& text, long low, long high)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value >= low && value <= high;
}

bool FtpDefinitionExists(sqlite3* db, const std::string& name)
{
    HostSql row(db, (std::string("SELECT 1 FROM ") + kFtpDefinitionTable + " WHERE DFN = ?").c_str());
    row.Bind(1, name);
    return row.Step();
}
} // namespace

CommandOutcome CommandInterpreter::FtpDefinitionCommand(const ClCommand& command)
{
    const bool add = command.name == "ADDFTPDFN";
    std::set<std::string> known = {"DFN"};
    if (add)
    {
        known.insert("PWD");
        for (const FtpStoredParameter& parameter : kFtpStored)
            known.insert(parameter.keyword);
    }
    for (const auto& [keyword, value] : command.keywords)
        if (!known.count(keyword))
            return ParameterError("CPD0043", {keyword});
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "DFN"});
    if (!add)
    {
        if (!FtpDefinitionExists(m_job.db, name))
            return EscapeOutcome("CPF9898", {"FTP definition " + name + " not found."});
        if (!HostSql(m_job.db, (std::string("DELETE FROM ") + kFtpDefinitionTable + " WHERE DFN = ?").c_str()).Bind(1, name).Run())
            return EscapeOutcome("CPF9898", {"FTP definition " + name + " not removed."});
        return Completed("CPC9801", {"FTP definition " + name + " removed."});
    }

    std::vector<std::string> values;
    for (const FtpStoredParameter& parameter : kFtpStored)
    {
        const ClValue* given = command.Find(parameter.keyword);
        values.push_back(given && !given->elements.empty() ? given->First() : parameter.fallback);
    }
    const auto valueOf = [&](const char* keyword)
    {
        for (size_t i = 0; i < std::size(kFtpStored); ++i)
            if (std::string(kFtpStored[i].keyword) == keyword)
                return values[i];
        return std::string();
    };
    for (const char* required : {"RMTSYS", "USR"})
        if (valueOf(required).empty())
            return ParameterError("CPD0074", {required});
    if (command.Value("PWD").empty())
        return ParameterError("CPD0074", {"PWD"});
    const std::string port = valueOf("PORT");
    if (port != "*DFT" && port != "*SECURE" && !IsWholeNumberBetween(port, 1, 65535))
        return ParameterError("CPD0071", {port, "PORT"});
    if (!IsWholeNumberBetween(valueOf("COLOFFSET"), -900, 900))
        return ParameterError("CPD0071", {valueOf("COLOFFSET"), "COLOFFSET"});
    for (const auto& [keyword, allowed] :
         {std::pair<const char*, std::set<std::string>>{"DLTLOCAL", {"*YES", "*NO"}},
          {"SECCNN", {"*DFT", "*NONE", "*SSL", "*IMPLICIT"}},
          {"DTACPR", {"*NONE", "*LOW", "*MEDIUM", "*HIGH"}}})
        if (!allowed.count(valueOf(keyword)))
            return ParameterError("CPD0071", {valueOf(keyword), keyword});
    const std::string library = valueOf("TGTLIB");
    if (library != "*SYSNAME" && library != "*SAME" && !IsValidName(library))
        return ParameterError("CPD0071", {library, "TGTLIB"});
    if (FtpDefinitionExists(m_job.db, name))
        return EscapeOutcome("CPF9898", {"FTP definition " + name + " already exists."});

    std::string columns = "DFN, CHGTIME, LOGOUTPUT, FUNCTION";
    std::string marks = "?, ?, '*NO', '*FTP'";
    for (const FtpStoredParameter& parameter : kFtpStored)
    {
        columns += std::string(", ") + parameter.column;
        marks += ", ?";
    }
    const std::string sql = std::string("INSERT INTO ") + kFtpDefinitionTable + "(" + columns + ") VALUES(" + marks + ")";
    HostSql insert(m_job.db, sql.c_str());
    insert.Bind(1, name);
    const QDateTime now = m_job.store ? HostClock::Now(*m_job.store) : QDateTime::currentDateTime();
    insert.Bind(2, now.toString("yyyy-MM-dd-HH.mm.ss.zzz000").toStdString());
    for (size_t i = 0; i < values.size(); ++i)
        insert.Bind(static_cast<int>(i) + 3, values[i]);
    if (!insert.Run())
        return EscapeOutcome("CPF9898", {"FTP definition " + name + " not added."});
    return Completed("CPC9801", {"FTP definition " + name + " added."});
}
