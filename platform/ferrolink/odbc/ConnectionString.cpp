#include "ConnectionString.h"
#include "AsciiText.h"

#include <cctype>

namespace
{
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

ConnectionString ConnectionString::Parse(const std::string& text)
{
    ConnectionString result;
    size_t position = 0;
    while (position < text.size())
    {
        const size_t equals = text.find('=', position);
        if (equals == std::string::npos)
            break;
        const std::string keyword = AsciiUpper(Trimmed(text.substr(position, equals - position)));
        size_t i = equals + 1;
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::string value;
        if (i < text.size() && text[i] == '{')
        {
            // "}}" inside braces is one "}".
            for (++i; i < text.size(); ++i)
            {
                if (text[i] == '}' && i + 1 < text.size() && text[i + 1] == '}')
                    value += '}', ++i;
                else if (text[i] == '}')
                {
                    ++i;
                    break;
                }
                else
                    value += text[i];
            }
            const size_t semicolon = text.find(';', i);
            position = semicolon == std::string::npos ? text.size() : semicolon + 1;
        }
        else
        {
            const size_t semicolon = text.find(';', i);
            value = Trimmed(text.substr(i, semicolon == std::string::npos ? std::string::npos : semicolon - i));
            position = semicolon == std::string::npos ? text.size() : semicolon + 1;
        }
        if (!keyword.empty() && !result.m_values.count(keyword))
            result.m_values[keyword] = value;
    }
    return result;
}

std::string ConnectionString::Get(const std::string& keyword, const std::string& fallback) const
{
    auto found = m_values.find(AsciiUpper(keyword));
    return found == m_values.end() ? fallback : found->second;
}

bool ConnectionString::Has(const std::string& keyword) const
{
    return m_values.count(AsciiUpper(keyword)) != 0;
}

void ConnectionString::Set(const std::string& keyword, const std::string& value)
{
    m_values[AsciiUpper(keyword)] = value;
}
