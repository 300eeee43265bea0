#include "HostCommandText.h"

namespace
{
bool IsNameCharacter(QChar c, bool first)
{
    const char ascii = c.toLatin1();
    if ((ascii >= 'A' && ascii <= 'Z') || (ascii >= 'a' && ascii <= 'z') || ascii == '$' || ascii == '#' ||
        ascii == '@')
        return true;
    return !first && ((ascii >= '0' && ascii <= '9') || ascii == '_' || ascii == '.');
}
} // namespace

bool IsHostName(const CString& name)
{
    const QString text = name.Q();
    if (text.isEmpty() || text.size() > 11)
        return false;
    const bool special = text.front() == QLatin1Char('*');
    if (!special && text.size() > 10)
        return false;
    for (qsizetype i = special ? 1 : 0; i < text.size(); ++i)
        if (!IsNameCharacter(text[i], i == (special ? 1 : 0)))
            return false;
    return text.size() > (special ? 1 : 0);
}

bool AreHostNames(std::initializer_list<CString> names)
{
    for (const CString& name : names)
        if (!IsHostName(name))
            return false;
    return true;
}
