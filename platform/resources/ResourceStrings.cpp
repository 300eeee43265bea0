#include "ResourceStrings.h"

#include "ResourceIds.h"
#include "ResourceLibrary.h"

#include <QtCore/QString>

#include <cstring>
#include <unordered_map>

namespace resources
{
namespace
{
// Strings the program needs before the resource library is loaded (early start-up, tools).
const std::unordered_map<UINT, const char*>& BuiltInStrings()
{
    static const std::unordered_map<UINT, const char*> table = {
        {IDS_FORMAT_CSV, "Comma separated values (csv)"},
        {IDS_FORMAT_HTML, "HTML"},
        {IDS_FORMAT_RTF, "Rich Text Format (RTF)"},
        {IDS_GENERAL_SETTINGS_KEY, "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings"},
        {IDS_FORMAT_TSV, "Tab separated values (tsv)"},
        {IDS_SYSTEM_CONNECTION_KEY, "Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\%s\\Communication"},
        {IDS_OWN_CONNECTION_KEY, "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections\\%s"},
    };
    return table;
}
} // namespace

bool LoadStringText(UINT id, QString& text)
{
    if (const auto set = CurrentResources())
    {
        auto found = set->strings.find(id);
        if (found != set->strings.end())
        {
            text = found->second;
            return true;
        }
    }
    const auto& table = BuiltInStrings();
    auto it = table.find(id);
    if (it == table.end())
        return false;
    text = QString::fromUtf8(it->second);
    return true;
}
} // namespace resources

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int bufferSize)
{
    QString text;
    if (!buffer || bufferSize <= 0 || !resources::LoadStringText(id, text))
        return 0;
    const QByteArray utf8 = text.toUtf8();
    const int length = std::min<int>(static_cast<int>(utf8.size()), bufferSize - 1);
    std::memcpy(buffer, utf8.constData(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}
