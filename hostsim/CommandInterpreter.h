#pragma once
// The host's CL commands as QCMDEXC runs them. It knows few commands; any other ends with
// the host's escape message for a command that does not exist.
#include <string>

struct sqlite3;

struct CommandOutcome
{
    bool ok = true;
    std::string messageId;  // the escape message when !ok
    std::string text;
};

class CommandInterpreter
{
public:
    explicit CommandInterpreter(sqlite3* db) : m_db(db) {}
    CommandOutcome Run(const std::string& command);

private:
    sqlite3* m_db;
};
