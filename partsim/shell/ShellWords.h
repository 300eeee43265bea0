#pragma once
// A command line cut into words and operators as a POSIX shell reads it: '...' literal,
// "..." with \ escaping \ " $ and `, a backslash outside quotes escaping one character.
// The operators are ; && | > and >>. Substitutions ($, `, parentheses) and the other
// operators are refused, so that no text can make more of a line than it says.
#include <string>
#include <vector>

namespace partsim
{
struct ShellWord
{
    std::string text;
    bool globOutside = false; // an unquoted * ? or [ other than a trailing *
    bool trailingStar = false; // an unquoted * as the last character
    bool tilde = false; // an unquoted ~ that starts the word, alone or before "/"
};

struct ShellToken
{
    bool isOperator = false;
    std::string op;
    ShellWord word;
};

// False with the shell's error text for a line it does not take.
bool SplitShellLine(const std::string& line, std::vector<ShellToken>& tokens, std::string& error);
} // namespace partsim
