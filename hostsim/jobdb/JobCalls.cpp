// The CALL statements of a database server job: QCMDEXC, the server library's programs
// and the native routines.
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostProgramTable.h"
#include "HostSqlTranslator.h"
#include "HostStore.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "JobLogInfo.h"
#include "ServerJobAttributes.h"
#include "ServerLibrary.h"

#include <sqlite3.h>

#include <cstdlib>

using jobdb::Std;

bool JobDatabase::ArgumentValue(const HostSqlResult& statement, size_t index, const wire::ParameterSet& parameters,
                                std::string& value)
{
    if (index >= statement.call.arguments.size())
        return false;
    const HostArgument& argument = statement.call.arguments[index];
    if (argument.isLiteral)
    {
        value = Std(argument.literalValue);
        return true;
    }
    const int marker = argument.markerIndex;
    if (marker > 0 && static_cast<size_t>(marker) <= parameters.directions.size() && !parameters.values.empty())
    {
        const wire::Value& bound = parameters.values[static_cast<size_t>(marker - 1)];
        value = bound.kind == wire::kInteger ? std::to_string(bound.integer) : bound.bytes;
        return true;
    }
    return false;
}

bool JobDatabase::RoutineArguments(const NativeRoutine& routine, const HostSqlResult& statement,
                                   const wire::ParameterSet& parameters, std::vector<std::string>& values,
                                   wire::ErrorReply& error)
{
    values.assign(static_cast<size_t>(routine.parameters), std::string());
    bool given = statement.call.arguments.size() == values.size();
    for (size_t i = 0; given && i < values.size(); ++i)
        given = ArgumentValue(statement, i, parameters, values[i]);
    if (!given)
        error = HostError("42884", -440, "SQL0440",
                          std::string("Routine ") + routine.name + " in QZKMGUI not found with specified parameters.");
    return given;
}

bool JobDatabase::RunCall(const HostSqlResult& statement, const wire::ParameterSet& parameters, JobCursor& cursor,
                          wire::ResultReply& reply, wire::ErrorReply& error)
{
    const std::string library = AsciiUpper(Std(statement.call.library));
    const std::string procedure = AsciiUpper(Std(statement.call.procedure));
    reply.outValues.assign(parameters.directions.size(), wire::Value{});
    if (procedure == "QCMDEXC" && (library.empty() || library == "QSYS" || library == "QSYS2"))
    {
        // QSYS.QCMDEXC takes the command and its length, QSYS2.QCMDEXC the command alone.
        const size_t count = statement.call.arguments.size();
        const bool wanted = library == "QSYS" ? count == 2 : library == "QSYS2" ? count == 1 : count == 1 || count == 2;
        std::string command;
        std::string lengthText;
        if (!wanted || !ArgumentValue(statement, 0, parameters, command) ||
            (count == 2 && !ArgumentValue(statement, 1, parameters, lengthText)))
        {
            error = HostError("42884", -440, "SQL0440",
                              "Routine QCMDEXC in " + (library.empty() ? std::string("*LIBL") : library) +
                                  " not found with specified parameters.");
            return false;
        }
        const double length = count == 2 ? std::atof(lengthText.c_str()) : -1;
        if (length >= 0 && length < static_cast<double>(command.size()))
            command.resize(static_cast<size_t>(length));
        LogLine(HostJobLog::RequestLine(command));
        CommandOutcome outcome;
        if (!RunServerLibraryCommand(command, outcome))
            outcome = m_commands->Run(command);
        // What the command sent the job stays in its log.
        for (const wire::HostMessageRecord& message : outcome.messages)
        {
            const HostMessageDefinition* definition = HostMessages::Find(message.id);
            LogLine(HostJobLog::MessageLine(message.id, HostJobLog::TypeName(message.type),
                                            definition ? definition->severity : 0, message.text));
        }
        if (!outcome.ok)
        {
            error = HostError("38501", -443, "SQL0443", outcome.messageId + " - " + outcome.text);
            return false;
        }
        reply.affectedRows = 0;
        return true;
    }
    if (procedure == "GENERATE_SQL" && (library.empty() || library == "QSYS2"))
        return RunGenerateSql(statement, parameters, cursor, reply, error);
    bool planCache = false;
    const bool planCacheRan = RunPlanCacheService(statement, parameters, reply, error, planCache);
    if (planCache)
        return planCacheRan;
    bool served = false;
    if (RunServerLibraryCall(statement, parameters, error, served))
    {
        reply.affectedRows = 0;
        return served;
    }
    bool handled = false;
    const bool ran = RunNativeRoutine(statement, parameters, cursor, reply, error, handled);
    if (handled)
        return ran;
    error = HostError("42704", -204, "SQL0204",
                      procedure + " in " + (library.empty() ? "*LIBL" : library) + " type *N not found.");
    return false;
}

bool JobDatabase::RunServerLibraryCall(const HostSqlResult& statement, const wire::ParameterSet& parameters,
                                       wire::ErrorReply& error, bool& ok)
{
    const std::string library = AsciiUpper(Std(statement.call.library));
    const std::string procedure = AsciiUpper(Std(statement.call.procedure));
    if (procedure != "QZKMIODBC" || (!library.empty() && library != "QZKMGUI"))
        return false;
    ok = false;
    if (!HostCatalog::LibraryExists(m_db, "QZKMGUI"))
    {
        error = HostError("42704", -204, "SQL0204", "QZKMIODBC in QZKMGUI type *N not found.");
        return true;
    }
    // Priority, time slice, CCSID, CL logging, two reserved, time limit, options library,
    // storage limit, degree and system SQL.
    std::vector<std::string> values(11);
    if (statement.call.arguments.size() != values.size())
    {
        error =
            HostError("42884", -440, "SQL0440", "Routine QZKMIODBC in QZKMGUI not found with specified parameters.");
        return true;
    }
    for (size_t i = 0; i < values.size(); ++i)
        if (!ArgumentValue(statement, i, parameters, values[i]))
        {
            error = HostError("42884", -440, "SQL0440",
                              "Routine QZKMIODBC in QZKMGUI not found with specified parameters.");
            return true;
        }
    ServerJobAttributes attributes = ServerJobAttributeTable::Find(m_store, m_jobName).value_or(ServerJobAttributes{});
    int ccsid = 37;
    if (const auto job = HostJobTable::Find(m_store, m_jobName.substr(0, 10), m_jobName.substr(10, 10),
                                            m_jobName.size() >= 26 ? m_jobName.substr(20, 6) : std::string()))
        ccsid = job->ccsid;
    // A number within its range, or *SAME; any other value fails the program.
    auto number = [&](const std::string& value, int low, int high, int& target, const char* parameter)
    {
        const std::string text = AsciiUpper(value);
        if (text == "*SAME" || text.empty())
            return true;
        char* end = nullptr;
        const long parsed = std::strtol(text.c_str(), &end, 10);
        if (*end != '\0' || parsed < low || parsed > high)
        {
            error = HostError("38501", -443, "SQL0443",
                              "CPD0071 - Value " + value + " for parameter " + parameter + " not valid.");
            return false;
        }
        target = static_cast<int>(parsed);
        return true;
    };
    auto text = [](const std::string& value, std::string& target)
    {
        if (AsciiUpper(value) != "*SAME" && !value.empty())
            target = AsciiUpper(value);
    };
    if (!number(values[0], 1, 99, attributes.runPriority, "RUNPTY") ||
        !number(values[1], 1, 9999999, attributes.timeSlice, "TIMESLICE") ||
        !number(values[2], 1, 65535, ccsid, "CCSID"))
        return true;
    text(values[3], attributes.logClCommands);
    text(values[6], attributes.timeLimit);
    text(values[7], attributes.optionsLibrary);
    text(values[8], attributes.storageLimit);
    text(values[9], attributes.degree);
    attributes.systemSql = values[10] != "0";
    if (!ServerJobAttributeTable::Store(m_store, m_jobName, attributes, ccsid))
    {
        HOSTSIM_LOG(Error, "job attributes of " + m_jobName + " not stored", "JobDatabase::RunServerLibraryCall");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return true;
    }
    ok = true;
    return true;
}

bool JobDatabase::RunServerLibraryCommand(const std::string& command, CommandOutcome& outcome)
{
    const std::string upper = AsciiUpper(command);
    const size_t start = upper.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    const std::string text = upper.substr(start);
    const bool serverLibrary = HostCatalog::LibraryExists(m_db, "QZKMGUI");
    if (text.rfind("QZKMGUI/GETJOBINFO", 0) == 0)
    {
        // The command ends with an escape message that names the job; without the server
        // library the command is not found.
        outcome = serverLibrary ? CommandOutcome{false, "CPF9898", m_jobName, {}}
                                : CommandOutcome{false,
                                                 "CPF0006",
                                                 "Errors occurred in command.  CPD0030 - Command GETJOBINFO in "
                                                 "library QZKMGUI not found.",
                                                 {}};
        return true;
    }
    if (text.rfind("CALL QZKMGUI/QZKMCKQSYS", 0) == 0 || text.rfind("CALL PGM(QZKMGUI/QZKMCKQSYS)", 0) == 0)
    {
        if (!serverLibrary)
        {
            outcome = CommandOutcome{
                false,
                "CPF0001",
                "Error found on CALL command.  CPD0170 - Program QZKMCKQSYS in library QZKMGUI not found.",
                {}};
            return true;
        }
        // The program works on the list SQL names resolve through and the commands' list.
        RemoveUserLibrariesAboveQsys(m_store, m_libraryList);
        RemoveUserLibrariesAboveQsys(m_store, m_job.libraryList);
        outcome = {};
        return true;
    }
    return false;
}
