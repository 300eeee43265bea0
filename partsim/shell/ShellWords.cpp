#include "ShellWords.h"

namespace partsim
{
namespace
{
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
} // namespace

bool SplitShellLine(const std::string& line, std::vector<ShellToken>& tokens, std::string& error)
{
    tokens.clear();
    ShellToken current;
    bool inWord = false;
    bool lastUnquotedStar = false;
    const auto endWord = [&]()
    {
        if (!inWord)
            return;
        if (lastUnquotedStar)
            current.word.trailingStar = true;
        tokens.push_back(current);
        current = ShellToken();
        inWord = false;
        lastUnquotedStar = false;
    };
    const auto addOperator = [&](const std::string& op)
    {
        endWord();
        ShellToken token;
        token.isOperator = true;
        token.op = op;
        tokens.push_back(token);
    };
    const auto addChar = [&](char ch, bool quoted)
    {
        if (lastUnquotedStar)
            current.word.globOutside = true;
        lastUnquotedStar = false;
        if (!quoted && ch == '*')
            lastUnquotedStar = true;
        else if (!quoted && (ch == '?' || ch == '['))
            current.word.globOutside = true;
        current.word.text += ch;
        inWord = true;
    };
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char ch = line[i];
        if (IsBlank(ch))
        {
            endWord();
            continue;
        }
        if (ch == '#' && !inWord)
            break;
        if (ch == ';')
        {
            addOperator(";");
            continue;
        }
        if (ch == '&')
        {
            if (i + 1 < line.size() && line[i + 1] == '&')
            {
                addOperator("&&");
                ++i;
                continue;
            }
            error = "syntax error: `&' unexpected";
            return false;
        }
        if (ch == '|')
        {
            if (i + 1 < line.size() && line[i + 1] == '|')
            {
                error = "syntax error: `||' unexpected";
                return false;
            }
            addOperator("|");
            continue;
        }
        if (ch == '>')
        {
            if (i + 1 < line.size() && line[i + 1] == '>')
            {
                addOperator(">>");
                ++i;
            }
            else
                addOperator(">");
            continue;
        }
        if (ch == '<' || ch == '(' || ch == ')' || ch == '$' || ch == '`')
        {
            error = std::string("syntax error: `") + ch + "' unexpected";
            return false;
        }
        if (ch == '~' && !inWord && (i + 1 == line.size() || line[i + 1] == '/' || IsBlank(line[i + 1])))
        {
            current.word.tilde = true;
            addChar(ch, false);
            continue;
        }
        if (ch == '\\')
        {
            if (i + 1 < line.size())
                addChar(line[++i], true);
            continue;
        }
        if (ch == '\'')
        {
            const size_t end = line.find('\'', i + 1);
            if (end == std::string::npos)
            {
                error = "syntax error: unterminated quoted string";
                return false;
            }
            inWord = true;
            for (size_t j = i + 1; j < end; ++j)
                addChar(line[j], true);
            i = end;
            continue;
        }
        if (ch == '"')
        {
            inWord = true;
            size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j)
            {
                const char inner = line[j];
                if (inner == '\\' && j + 1 < line.size() &&
                    (line[j + 1] == '\\' || line[j + 1] == '"' || line[j + 1] == '$' || line[j + 1] == '`'))
                {
                    addChar(line[++j], true);
                    continue;
                }
                if (inner == '$' || inner == '`')
                {
                    error = std::string("syntax error: `") + inner + "' unexpected";
                    return false;
                }
                addChar(inner, true);
            }
            if (j >= line.size())
            {
                error = "syntax error: unterminated quoted string";
                return false;
            }
            i = j;
            continue;
        }
        addChar(ch, false);
    }
    endWord();
    return true;
}
} // namespace partsim
