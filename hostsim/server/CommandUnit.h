#pragma once
// A command or program call of a host job in one write unit of the job's connection: it
// waits for the storage's write lock as long as the job's wait time, and its work commits
// when it ends. When the lock is not got, nothing runs and the job gets the host's
// allocation escape message.
#include "CommandInterpreter.h"

#include <functional>
#include <string>

struct sqlite3;

// `request` is the command's text, or the program's name for a program call.
CommandOutcome RunInWriteUnit(sqlite3* db, const std::string& request, bool isCommand,
                              const std::function<CommandOutcome()>& run);
