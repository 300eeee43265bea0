#pragma once
// The syntax of a CL command: an optionally qualified command name and its parameters,
// each a keyword with a parenthesised value or a positional value. Values are lists of
// elements separated by blanks; quoted strings keep their case ('' is one apostrophe),
// everything else is upper-cased. Nested parentheses stay inside one element.
#include <optional>
#include <string>
#include <vector>

struct ClValue
{
    std::vector<std::string> elements;
    std::vector<bool> quoted; // per element
    std::vector<bool> hex;    // per element: an X'..' literal, its bytes as given
    std::string raw;          // a parenthesised value as written, without its parentheses
    std::string First() const { return elements.empty() ? std::string() : elements.front(); }
};

struct ClQualifiedName
{
    std::string library; // "*LIBL" when none was given
    std::string name;
};

struct ClCommand
{
    std::string library; // of the command, empty when not qualified
    std::string name;
    std::vector<std::pair<std::string, ClValue>> keywords;
    std::vector<ClValue> positional;

    const ClValue* Find(const std::string& keyword) const;
    // The keyword's first element, or the positional value at index, or empty.
    std::string Value(const std::string& keyword, int position = -1) const;
};

// False with the reason for a command that does not parse (unbalanced parentheses or
// quotes, a keyword twice, no command name).
bool ParseClCommand(const std::string& text, ClCommand& command, std::string& error);
// "LIB/OBJ", "*LIBL/OBJ" or "OBJ".
ClQualifiedName ParseQualifiedName(const std::string& element);
