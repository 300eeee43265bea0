#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostLog.h"

#include <cctype>
#include <map>

namespace
{
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// KEYWORD(value) pairs of a command; quoted values keep their case, '' is one quote.
bool ParseParameters(const std::string& text, size_t position, std::map<std::string, std::string>& parameters)
{
    while (position < text.size())
    {
        while (position < text.size() && text[position] == ' ')
            ++position;
        if (position >= text.size())
            break;
        const size_t open = text.find('(', position);
        if (open == std::string::npos)
            return false;
        const std::string keyword = Upper(text.substr(position, open - position));
        std::string value;
        size_t i = open + 1;
        bool quoted = false;
        int depth = 0;
        for (; i < text.size(); ++i)
        {
            const char c = text[i];
            if (quoted)
            {
                if (c == '\'' && i + 1 < text.size() && text[i + 1] == '\'')
                    value += '\'', ++i;
                else if (c == '\'')
                    quoted = false;
                else
                    value += c;
            }
            else if (c == '\'')
                quoted = true;
            else if (c == '(')
                ++depth, value += c;
            else if (c == ')' && depth == 0)
                break;
            else if (c == ')')
                --depth, value += c;
            else
                value += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (i >= text.size() || keyword.empty())
            return false;
        parameters[keyword] = value;
        position = i + 1;
    }
    return true;
}
}  // namespace

CommandOutcome CommandInterpreter::Run(const std::string& command)
{
    size_t start = command.find_first_not_of(' ');
    if (start == std::string::npos)
        return {false, "CPF0006", "Errors occurred in command."};
    size_t end = command.find_first_of(" (", start);
    if (end == std::string::npos)
        end = command.size();
    const std::string name = Upper(command.substr(start, end - start));
    std::map<std::string, std::string> parameters;
    if (!ParseParameters(command, end, parameters))
        return {false, "CPF0006", "Errors occurred in command."};

    if (name == "CRTLIB")
    {
        const std::string library = parameters["LIB"];
        if (library.empty() || library.size() > 10)
            return {false, "CPF0006", "Errors occurred in command."};
        if (HostCatalog::LibraryExists(m_db, library))
            return {false, "CPF2111", "Library " + library + " already exists."};
        std::string error;
        if (!HostCatalog::AddLibrary(m_db, library, "*PROD", parameters["TEXT"], error))
        {
            HOSTSIM_LOG(Error, "CRTLIB " + library + ": " + error, "CommandInterpreter::Run");
            return {false, "CPF2113", "Cannot allocate library " + library + "."};
        }
        return {};
    }
    if (name == "SNDPGMMSG")
    {
        // An escape message ends the command with that message; other types only inform.
        if (parameters["MSGTYPE"] == "*ESCAPE")
            return {false, parameters["MSGID"].empty() ? "CPF9898" : parameters["MSGID"], parameters["MSGDTA"]};
        return {};
    }
    return {false, "CPF0006", "Errors occurred in command. Command " + name + " in library *LIBL not found."};
}
