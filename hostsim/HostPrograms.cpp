#include "HostPrograms.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostMessages.h"
#include "HostStore.h"

#include <QtCore/QDateTime>

#include <algorithm>

namespace
{
using HostBytes::GetInt32;
using HostBytes::PutInt32;

// "CYYMMDDHHMMSS", the host's 13-character date and time.
std::string HostDateTime(const QDateTime& when)
{
    const int century = when.date().year() >= 2000 ? 1 : 0;
    return std::to_string(century) + when.toString(QStringLiteral("yyMMddHHmmss")).toStdString();
}

CommandOutcome WrongParameterCount(size_t count)
{
    return EscapeOutcome("CPF3C36", {std::to_string(count)});
}
} // namespace

std::string HostPrograms::Text(const wire::CallParameter& parameter) const
{
    return HostBytes::TrimRight(HostBytes::FromEbcdic(parameter.bytes));
}

CommandOutcome HostPrograms::ApiError(wire::CallParameter& errorCode, const std::string& id,
                                      const std::vector<std::string>& values)
{
    const wire::HostMessageRecord message = HostMessages::Make(id, wire::kMessageEscape, values);
    std::string& bytes = errorCode.bytes;
    const int32_t provided = GetInt32(bytes, 0);
    if (provided < 8 || bytes.size() < 16)
        return EscapeOutcome(id, values);
    const size_t room = std::min<size_t>(static_cast<size_t>(provided), bytes.size());
    const std::string available = HostBytes::ToEbcdic(message.id, 7) + std::string(1, '\0') + message.data;
    const size_t written = std::min(room - 8, available.size());
    bytes.replace(8, written, available.substr(0, written));
    PutInt32(bytes, 0, static_cast<int32_t>(8 + written));
    PutInt32(bytes, 4, static_cast<int32_t>(8 + available.size()));
    return {};
}

CommandOutcome HostPrograms::Call(const std::string& library, const std::string& program,
                                  std::vector<wire::CallParameter>& parameters)
{
    const std::string found = m_commands.FindObject({library.empty() ? "*LIBL" : library, program}, "*PGM");
    if (found.empty())
        return EscapeOutcome("CPF0001", {"CALL"},
                             {HostMessages::Make("CPD0170", wire::kMessageDiagnostic, {program, library})});
    if (found == "QZKMGUI" && program == "INITJOB2")
        return InitJob2(parameters);
    if (found == "QZKMGUI" && program == "CHKINSTALL")
        return CheckInstall(parameters);
    if (found == "QSYS" && program == "QUSRJOBI")
        return RetrieveJob(parameters);
    if (found == "QSYS" && program == "QMHRTVM")
        return RetrieveMessage(parameters);
    if (found == "QSYS" && program == "QUSROBJD")
        return RetrieveObject(parameters);
    // Programs that only the database server calls.
    return EscapeOutcome("CPF9898", {"Program " + found + "/" + program + " cannot be called this way"});
}

CommandOutcome HostPrograms::InitJob2(std::vector<wire::CallParameter>& parameters)
{
    if (parameters.size() != 4)
        return WrongParameterCount(parameters.size());
    if (Text(parameters[0]) == "1")
    {
        // Removes the user libraries above QSYS: the job's list starts with QSYS.
        auto qsys = std::find(m_job.libraryList.begin(), m_job.libraryList.end(), "QSYS");
        if (qsys != m_job.libraryList.end())
            std::rotate(m_job.libraryList.begin(), qsys, qsys + 1);
    }
    HostBytes::PutText(parameters[1].bytes, 0, parameters[1].bytes.size(), m_job.Qualified());
    HostBytes::PutText(parameters[3].bytes, 0, parameters[3].bytes.size(), std::to_string(m_job.ccsid));
    return {};
}

CommandOutcome HostPrograms::CheckInstall(std::vector<wire::CallParameter>& parameters)
{
    if (parameters.size() != 1)
        return WrongParameterCount(parameters.size());
    // One "NAME=VALUE;" entry per fact the workbench checks about its server library.
    std::string text = "QZKMGUI=INSTALLED;RELEASE=" + (m_job.store ? m_job.store->Release() : std::string()) +
                       ";SYSTEM=" + (m_job.store ? m_job.store->SystemName() : std::string()) + ";";
    for (const char* program : {"INITJOB2", "INITJOB", "CHKINSTALL", "QZKMRUNSQ2"})
        text += std::string("PGM_") + program + "=" +
                (CommandInterpreter::IsHostProgram("QZKMGUI", program) ? "*YES" : "*NO") + ";";
    for (const char* library : {"QSYS2", "QUSRSYS", "SYSKVD"})
        text += std::string("LIB_") + library + "=" + (HostCatalog::LibraryExists(m_job.db, library) ? "*YES" : "*NO") +
                ";";
    for (const char* table : {"QAZKMCOLS", "QAZKMLIBS"})
        text += std::string("TABLE_QUSRSYS_") + table + "=" +
                (HostCatalog::Find(m_job.db, "QUSRSYS", table, "") ? "*YES" : "*NO") + ";";
    text += "JOBCCSID=" + std::to_string(m_job.ccsid) + ";SERVERBUILD=2026.12;";
    HostBytes::PutText(parameters[0].bytes, 0, parameters[0].bytes.size(), text);
    return {};
}

CommandOutcome HostPrograms::RetrieveJob(std::vector<wire::CallParameter>& parameters)
{
    // Receiver, its length, format, qualified job, internal id, error code.
    if (parameters.size() != 5 && parameters.size() != 6)
        return WrongParameterCount(parameters.size());
    wire::CallParameter noErrorCode;
    wire::CallParameter& errorCode = parameters.size() == 6 ? parameters[5] : noErrorCode;
    std::string& receiver = parameters[0].bytes;
    const int32_t length = GetInt32(parameters[1].bytes, 0);
    const std::string format = Text(parameters[2]);
    const std::string job = HostBytes::FromEbcdic(parameters[3].bytes.substr(0, 26));
    if (length < 8 || static_cast<size_t>(length) > receiver.size())
        return ApiError(errorCode, "CPF3C24", {});
    if (HostBytes::TrimRight(job) != "*" && job != m_job.Qualified())
        return ApiError(errorCode, "CPF1070", {job});
    size_t size = 0;
    if (format == "JOBI0100")
        size = 86;
    else if (format == "JOBI0200")
        size = 191;
    else if (format == "JOBI0400")
        size = 564;
    else
        return ApiError(errorCode, "CPF3C21", {format});

    std::string record(size, '\0');
    PutInt32(record, 4, static_cast<int32_t>(size));
    HostBytes::PutText(record, 8, 10, m_job.name);
    HostBytes::PutText(record, 18, 10, m_job.user);
    HostBytes::PutText(record, 28, 6, m_job.number);
    HostBytes::PutText(record, 34, 16, "");
    HostBytes::PutText(record, 50, 10, "*ACTIVE");
    HostBytes::PutText(record, 60, 1, "B");
    HostBytes::PutText(record, 61, 1, "");
    if (format == "JOBI0100")
    {
        PutInt32(record, 64, 20);   // run priority
        PutInt32(record, 68, 5000); // time slice
        PutInt32(record, 72, 30);   // default wait
        HostBytes::PutText(record, 76, 10, "*YES");
    }
    else if (format == "JOBI0200")
    {
        HostBytes::PutText(record, 62, 20, "QUSRWRK   QSYS");
        PutInt32(record, 84, 20); // run priority
        PutInt32(record, 88, 2);  // system pool
        HostBytes::PutText(record, 107, 1, "");
        HostBytes::PutText(record, 108, 10, "QZRCSRVS");
        HostBytes::PutText(record, 118, 4, "RUN");
        HostBytes::PutText(record, 122, 69, "");
    }
    else
    {
        const QDateTime now = QDateTime::currentDateTime();
        HostBytes::PutText(record, 62, 13, HostDateTime(now));
        HostBytes::PutText(record, 75, 13, HostDateTime(now));
        HostBytes::PutText(record, 88, 10, "*NOLIST");
        HostBytes::PutText(record, 98, 200, "");
        PutInt32(record, 300, m_job.ccsid);
        PutInt32(record, 304, m_job.ccsid);
        HostBytes::PutText(record, 308, 256, "");
    }
    const size_t returned = std::min(record.size(), static_cast<size_t>(length));
    PutInt32(record, 0, static_cast<int32_t>(returned));
    receiver.replace(0, returned, record.substr(0, returned));
    return {};
}

CommandOutcome HostPrograms::RetrieveMessage(std::vector<wire::CallParameter>& parameters)
{
    // Receiver, length, format, message id, message file, replacement data, its length,
    // replace substitution values, return format control characters, error code.
    if (parameters.size() != 10)
        return WrongParameterCount(parameters.size());
    wire::CallParameter& errorCode = parameters[9];
    std::string& receiver = parameters[0].bytes;
    const int32_t length = GetInt32(parameters[1].bytes, 0);
    const std::string format = Text(parameters[2]);
    const std::string id = Text(parameters[3]);
    const std::string file = HostBytes::FromEbcdic(parameters[4].bytes);
    const int32_t dataLength = std::max(0, GetInt32(parameters[6].bytes, 0));
    const std::string data = parameters[5].bytes.substr(0, static_cast<size_t>(dataLength));
    const bool substitute = Text(parameters[7]) != "*NO";
    if (length < 8 || static_cast<size_t>(length) > receiver.size())
        return ApiError(errorCode, "CPF3C24", {});
    if (format != "RTVM0100" && format != "RTVM0300")
        return ApiError(errorCode, "CPF3C21", {format});
    const HostMessageDefinition* definition = HostMessages::Find(id);
    if (!definition || HostBytes::TrimRight(file.substr(0, 10)) != "QCPFMSG")
        return ApiError(errorCode, "CPF2419", {id, file});
    const std::string text =
        HostBytes::ToEbcdic(substitute ? HostMessages::Substitute(*definition, data) : definition->text);
    const std::string help = HostBytes::ToEbcdic(std::string("Message ") + id + " of the host's message file.");

    std::string record;
    if (format == "RTVM0100")
    {
        record.assign(24, '\0');
        PutInt32(record, 8, static_cast<int32_t>(text.size()));
        PutInt32(record, 12, static_cast<int32_t>(text.size()));
        PutInt32(record, 16, static_cast<int32_t>(help.size()));
        PutInt32(record, 20, static_cast<int32_t>(help.size()));
        record += text + help;
    }
    else
    {
        constexpr size_t kElement = 20;
        record.assign(104, '\0');
        PutInt32(record, 8, definition->severity);
        HostBytes::PutText(record, 16, 9, "*UNATTEND");
        HostBytes::PutText(record, 25, 1, "N");
        HostBytes::PutText(record, 26, 7, id);
        PutInt32(record, 36, static_cast<int32_t>(definition->variables.size()));
        PutInt32(record, 64, static_cast<int32_t>(record.size()));
        PutInt32(record, 68, static_cast<int32_t>(text.size()));
        PutInt32(record, 72, static_cast<int32_t>(text.size()));
        record += text;
        PutInt32(record, 76, static_cast<int32_t>(record.size()));
        PutInt32(record, 80, static_cast<int32_t>(help.size()));
        PutInt32(record, 84, static_cast<int32_t>(help.size()));
        record += help;
        PutInt32(record, 88, static_cast<int32_t>(record.size()));
        const auto formats = static_cast<int32_t>(definition->variables.size() * kElement);
        PutInt32(record, 92, formats);
        PutInt32(record, 96, formats);
        PutInt32(record, 100, static_cast<int32_t>(kElement));
        for (const HostMessageVariable& variable : definition->variables)
        {
            std::string element(kElement, '\0');
            PutInt32(element, 0, variable.length);
            HostBytes::PutText(element, 8, 10, variable.type);
            record += element;
        }
    }
    PutInt32(record, 4, static_cast<int32_t>(record.size()));
    const size_t returned = std::min(record.size(), static_cast<size_t>(length));
    PutInt32(record, 0, static_cast<int32_t>(returned));
    receiver.replace(0, returned, record.substr(0, returned));
    return {};
}

CommandOutcome HostPrograms::RetrieveObject(std::vector<wire::CallParameter>& parameters)
{
    // Receiver, length, format, qualified object name, object type, error code.
    if (parameters.size() != 6)
        return WrongParameterCount(parameters.size());
    wire::CallParameter& errorCode = parameters[5];
    std::string& receiver = parameters[0].bytes;
    const int32_t length = GetInt32(parameters[1].bytes, 0);
    const std::string format = Text(parameters[2]);
    const std::string qualified = HostBytes::FromEbcdic(parameters[3].bytes) + std::string(20, ' ');
    const std::string type = Text(parameters[4]);
    const std::string name = HostBytes::TrimRight(qualified.substr(0, 10));
    const std::string library = HostBytes::TrimRight(qualified.substr(10, 10));
    if (length < 8 || static_cast<size_t>(length) > receiver.size())
        return ApiError(errorCode, "CPF3C24", {});
    if (format != "OBJD0100" && format != "OBJD0200" && format != "OBJD0300")
        return ApiError(errorCode, "CPF3C21", {format});
    if (type != "*LIB" && type != "*PGM" && type != "*FILE")
        return ApiError(errorCode, "CPF3C31", {type});
    const std::string found = m_commands.FindObject({library, name}, type);
    if (found.empty())
        return ApiError(errorCode, "CPF9801", {name, library});

    const size_t size = format == "OBJD0100" ? 90 : format == "OBJD0200" ? 180 : 460;
    std::string record(size, '\0');
    PutInt32(record, 4, static_cast<int32_t>(size));
    HostBytes::PutText(record, 8, 10, name);
    HostBytes::PutText(record, 18, 10, found);
    HostBytes::PutText(record, 28, 10, type);
    HostBytes::PutText(record, 38, 10, found);
    PutInt32(record, 48, 1);
    HostBytes::PutText(record, 52, 10, "QSYS"); // owner
    HostBytes::PutText(record, 62, 2, "*S");
    const std::string created = HostDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    HostBytes::PutText(record, 64, 13, created);
    HostBytes::PutText(record, 77, 13, created);
    if (size > 90)
    {
        HostBytes::PutText(record, 90, 10, type == "*PGM" ? "CLLE" : type == "*FILE" ? "PF" : "PROD");
        HostBytes::PutText(record, 100, 80, "");
    }
    if (size > 180)
    {
        HostBytes::PutText(record, 180, 39, "");
        HostBytes::PutText(record, 219, 10, "QSYS");
        HostBytes::PutText(record, 229, 8, m_job.store ? m_job.store->SystemName() : "");
        HostBytes::PutText(record, 237, 7, "");
        HostBytes::PutText(record, 252, 10, "*SYSBAS");
        HostBytes::PutText(record, 262, 128, "");
        HostBytes::PutText(record, 390, 9, m_job.store ? m_job.store->Release() : "");
        HostBytes::PutText(record, 399, 61, "");
    }
    const size_t returned = std::min(record.size(), static_cast<size_t>(length));
    PutInt32(record, 0, static_cast<int32_t>(returned));
    receiver.replace(0, returned, record.substr(0, returned));
    return {};
}
