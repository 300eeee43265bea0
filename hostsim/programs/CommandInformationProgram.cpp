// QCDRCMDI: a command's definition (CMDI0200) for the interpreter's QSYS commands
// and the command objects libraries hold.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <string>

namespace
{
constexpr size_t kCommandRecordLength = 448;
constexpr size_t kCommandName = 8;
constexpr size_t kCommandLibrary = 18;
constexpr size_t kProgram = 28;
constexpr size_t kProgramLibrary = 38;
constexpr size_t kModes = 98;
constexpr size_t kWhereAllowed = 108;
constexpr size_t kLimitedUser = 123;
constexpr size_t kPositional = 124;
constexpr size_t kText = 264;
constexpr size_t kCallStates = 314; // the processor's, the validity checker's, the prompt override's
constexpr size_t kCcsid = 328;
constexpr size_t kGui = 332;
constexpr size_t kThreadsafe = 333;
constexpr size_t kThreadAction = 334;
constexpr size_t kRexxExits = 440;

struct CommandDefinition
{
    const char* name;
    const char* program;
    int positional;
    char threadsafe; // '0' no, '1' yes, '2' conditionally
    bool limitedUser;
};

// The host's own commands whose definitions differ from the interpreter's default: a
// processor in QSYS named after the command, no positional parameters, not threadsafe.
const CommandDefinition kCommandDefinitions[] = {
    {"CRTLIB", "QLICRLIB", 2, '0', false},   {"DLTLIB", "QLIDLLIB", 1, '0', false},
    {"CHKOBJ", "QLICKOBJ", 2, '1', false},   {"CALL", "QCACALL", 2, '2', false},
    {"SBMJOB", "QWTCCSBJ", 3, '2', false},   {"SNDMSG", "QMHSNDMC", 2, '1', true},
    {"DSPJOB", "QWTCCDSJ", 1, '0', true},    {"CHGLIB", "QLICHLIB", 2, '0', false},
    {"CRTBNDRPG", "QRNCRTBN", 2, '0', false}, {"CRTPGM", "QBNCRPGM", 2, '0', false},
};

struct CommandFacts
{
    std::string program;
    std::string programLibrary;
    std::string text;
    int positional = 0;
    char threadsafe = '0';
    bool limitedUser = false;
};

CommandFacts HostCommand(const std::string& name)
{
    for (const CommandDefinition& definition : kCommandDefinitions)
        if (name == definition.name)
            return {definition.program, "QSYS", std::string(), definition.positional, definition.threadsafe,
                    definition.limitedUser};
    return {("QC" + name).substr(0, 10), "QSYS", std::string(), 0, '0', false};
}

CommandOutcome RetrieveCommandInformation(ProgramCall& call)
{
    // Receiver, its length, format, qualified command, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"CMDI0200"}))
        return *refused;
    const ClQualifiedName qualified = call.QualifiedName(3);
    const std::string library = call.Commands().FindObject(qualified, "*CMD");
    if (library.empty())
        return call.Error(errorCode, "CPF9801",
                          {qualified.name, qualified.library.empty() ? std::string("*LIBL") : qualified.library});
    CommandFacts facts;
    bool recorded = false;
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql row(db, "SELECT program_library, program, text FROM command_objects WHERE "
                                               "library = ?1 AND name = ?2");
                               row.Bind(1, library).Bind(2, qualified.name);
                               if ((recorded = row.Step()))
                               {
                                   facts.programLibrary = row.Text(0);
                                   facts.program = row.Text(1);
                                   facts.text = row.Text(2);
                               }
                               return true;
                           });
    if (!recorded)
    {
        if (library != "QSYS" || !CommandInterpreter::IsCommand(qualified.name))
            return call.Error(errorCode, "CPF9801", {qualified.name, library});
        facts = HostCommand(qualified.name);
    }
    const int codePage = call.Job().CodePage();
    std::string record(kCommandRecordLength, '\0');
    // Blank text throughout; the fields no command of the host has (source, validity checker,
    // messages, help, REXX) stay so.
    HostBytes::PutText(record, kCommandName, kRexxExits - kCommandName, "", codePage);
    HostBytes::PutText(record, kCommandName, 10, qualified.name, codePage);
    HostBytes::PutText(record, kCommandLibrary, 10, library, codePage);
    HostBytes::PutText(record, kProgram, 10, facts.program, codePage);
    HostBytes::PutText(record, kProgramLibrary, 10, facts.programLibrary, codePage);
    // Valid in every mode and every environment but REXX.
    HostBytes::PutText(record, kModes, 10, "111", codePage);
    HostBytes::PutText(record, kWhereAllowed, 15, "11111", codePage);
    HostBytes::PutText(record, kLimitedUser, 1, facts.limitedUser ? "1" : "0", codePage);
    HostBytes::PutInt32(record, kPositional, facts.positional);
    HostBytes::PutText(record, kText, 50, facts.text, codePage);
    HostBytes::PutText(record, kCallStates, 6, "*U*U*U", codePage);
    HostBytes::PutInt32(record, kCcsid, 0);
    HostBytes::PutText(record, kGui, 1, "0", codePage);
    HostBytes::PutText(record, kThreadsafe, 1, std::string(1, facts.threadsafe), codePage);
    HostBytes::PutText(record, kThreadAction, 1, "0", codePage);
    HostBytes::PutInt32(record, kRexxExits, 0);
    HostBytes::PutInt32(record, kRexxExits + 4, 0);
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterCommandInformationProgram(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QCDRCMDI", RetrieveCommandInformation);
}
