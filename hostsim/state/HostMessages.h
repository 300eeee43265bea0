#pragma once
// The host's message file as the daemon knows it: each message's first-level text with
// its substitution variables, and messages made from replacement values, whose data is
// kept in the host's bytes (EBCDIC characters, big-endian binary).
#include "CommandProtocol.h"

#include <string>
#include <vector>

struct HostMessageVariable
{
    const char* type; // "*CHAR" or "*BIN"
    int length;
};

struct HostMessageDefinition
{
    const char* id;
    int severity;
    const char* text; // "&1" and so on stand for the variables
    std::vector<HostMessageVariable> variables;
    const char* help = nullptr; // second-level text with the formatting codes &N, &P, &B
};

namespace HostMessages
{
// Every message of the host's message files; a message's file is named after its prefix.
const std::vector<HostMessageDefinition>& All();
// Null for an id the host's message file does not hold.
const HostMessageDefinition* Find(const std::string& id);
// A message of the file with its values (texts for *CHAR, decimal texts for *BIN); an
// unknown id gives CPF9898 with the values joined.
wire::HostMessageRecord Make(const std::string& id, uint8_t type, const std::vector<std::string>& values,
                             int codePage = 37);
// The second-level text as the message file holds it, with its &1 … unfilled: the
// definition's own, else the message file's text for the id.
std::string Help(const HostMessageDefinition& definition);
// The same with &1 … filled from the replacement data of one message, in host bytes.
std::string Help(const HostMessageDefinition& definition, const std::string& data, int codePage = 37);
// The message file's second-level text of an id whose definition carries none; "" for none.
std::string HelpText(const std::string& id);
// The text with &n replaced by the values read from replacement data in host bytes.
std::string Substitute(const HostMessageDefinition& definition, const std::string& data, int codePage = 37);
} // namespace HostMessages
