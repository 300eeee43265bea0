#include "ClCommand.h"

#include <cctype>
#include <string>

namespace
{
char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' || c == '@' || c == '*' ||
           c == '/' || c == '.';
}

// Reads a value list up to the closing parenthesis (inside) or the next blank (outside).
bool ReadValue(const std::string& text, size_t& i, bool inParentheses, ClValue& value, std::string& error)
{
    const size_t begin = i;
    std::string element;
    bool quotedElement = false;
    bool hexElement = false;
    bool started = false;
    int depth = 0;
    auto finish = [&]
    {
        if (started)
        {
            value.elements.push_back(element);
            value.quoted.push_back(quotedElement);
            value.hex.push_back(hexElement);
        }
        element.clear();
        quotedElement = false;
        hexElement = false;
        started = false;
    };
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\'' && started && element == "X" && !quotedElement)
        {
            // A hexadecimal literal: two digits a byte.
            const size_t close = text.find('\'', i + 1);
            const std::string digits = close == std::string::npos ? std::string() : text.substr(i + 1, close - i - 1);
            if (close == std::string::npos || digits.size() % 2 != 0 ||
                digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            {
                error = "hexadecimal literal not valid at " + std::to_string(i);
                return false;
            }
            element.clear();
            for (size_t at = 0; at < digits.size(); at += 2)
                element += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
            quotedElement = true;
            hexElement = true;
            i = close;
            continue;
        }
        if (c == '\'')
        {
            const size_t start = i;
            started = true;
            quotedElement = true;
            for (++i;; ++i)
            {
                if (i >= text.size())
                {
                    error = "unclosed quoted string at " + std::to_string(start);
                    return false;
                }
                if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'')
                    element += '\'', ++i;
                else if (text[i] == '\'')
                    break;
                else
                    element += text[i];
            }
            continue;
        }
        if (c == '(')
        {
            ++depth;
            started = true;
            element += c;
            continue;
        }
        if (c == ')')
        {
            if (depth == 0)
            {
                if (!inParentheses)
                {
                    error = "unbalanced parenthesis at " + std::to_string(i);
                    return false;
                }
                finish();
                value.raw = text.substr(begin, i - begin);
                ++i;
                return true;
            }
            --depth;
            element += c;
            continue;
        }
        if (c == ' ' && depth == 0)
        {
            if (!inParentheses)
                break;
            finish();
            continue;
        }
        started = true;
        element += Upper(c);
    }
    if (inParentheses || depth != 0)
    {
        error = "missing closing parenthesis";
        return false;
    }
    finish();
    return true;
}
} // namespace

const ClValue* ClCommand::Find(const std::string& keyword) const
{
    for (const auto& [name, value] : keywords)
        if (name == keyword)
            return &value;
    return nullptr;
}

std::string ClCommand::Value(const std::string& keyword, int position) const
{
    if (const ClValue* value = Find(keyword))
        return value->First();
    if (position >= 0 && static_cast<size_t>(position) < positional.size())
        return positional[static_cast<size_t>(position)].First();
    return {};
}

bool ParseClCommand(const std::string& text, ClCommand& command, std::string& error)
{
    command = ClCommand{};
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
    {
        error = "no command";
        return false;
    }
    std::string name;
    while (i < text.size() && IsNameChar(text[i]))
        name += Upper(text[i++]);
    const size_t slash = name.find('/');
    if (slash != std::string::npos)
    {
        command.library = name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    if (name.empty() || name.find('/') != std::string::npos || (slash != std::string::npos && command.library.empty()))
    {
        error = "no command name";
        return false;
    }
    command.name = name;
    if (i < text.size() && text[i] != ' ')
    {
        error = "unexpected character after the command name";
        return false;
    }
    while (i < text.size())
    {
        if (text[i] == ' ')
        {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > i && end < text.size() && text[end] == '(' && std::isalpha(static_cast<unsigned char>(text[i])))
        {
            std::string keyword;
            for (size_t k = i; k < end; ++k)
                keyword += Upper(text[k]);
            if (command.Find(keyword))
            {
                error = "keyword " + keyword + " given twice";
                return false;
            }
            i = end + 1;
            ClValue value;
            if (!ReadValue(text, i, true, value, error))
                return false;
            command.keywords.emplace_back(keyword, std::move(value));
            continue;
        }
        if (!command.keywords.empty())
        {
            error = "positional value after a keyword";
            return false;
        }
        ClValue value;
        if (!ReadValue(text, i, false, value, error))
            return false;
        command.positional.push_back(std::move(value));
    }
    return true;
}

ClQualifiedName ParseQualifiedName(const std::string& element)
{
    const size_t slash = element.find('/');
    if (slash == std::string::npos)
        return {"*LIBL", element};
    return {element.substr(0, slash), element.substr(slash + 1)};
}
