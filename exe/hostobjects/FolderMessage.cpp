#include "FolderMessage.h"

#include "HostApi.h"
#include "HostObjectsResourceIds.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <vector>

IMPLEMENT_DYNAMIC(CFolderMessage, CFolderData)

CFolderMessage::CFolderMessage(CFolder* parent, const CString& id, const CString& queue, const CString& library)
    : CFolderData(parent, kFolderType), m_strQueue(queue), m_strLibrary(library)
{
    SetValue(0, id);
}

UINT CFolderMessage::GetMenuId()
{
    return IDR_MESSAGE_MENU;
}

std::optional<std::array<BYTE, 4>> CFolderMessage::KeyBytes(const CString& hex)
{
    const QString digits = hex.Q();
    if (digits.size() != 8)
        return std::nullopt;
    std::array<BYTE, 4> key{};
    for (int i = 0; i < 4; ++i)
    {
        bool read = false;
        const int value = digits.mid(i * 2, 2).toInt(&read, 16);
        if (!read || !digits[i * 2].isLetterOrNumber() || !digits[i * 2 + 1].isLetterOrNumber())
            return std::nullopt;
        key[static_cast<size_t>(i)] = static_cast<BYTE>(value);
    }
    return key;
}

CString CFolderMessage::KeyHexFromCell(const CString& cell)
{
    bool read = false;
    const qulonglong value = cell.Q().trimmed().toULongLong(&read, 10);
    if (!read || value > 0xFFFFFFFFULL)
        return CString();
    return CString::Formatted("%08llX", value);
}

int CFolderMessage::Delete()
{
    return RemoveMessage(GetValueByName("MESSAGE_KEY_HEX").Trim());
}

BOOL CFolderMessage::RemoveMessage(const CString& keyHex)
{
    const auto key = KeyBytes(keyHex);
    if (!key)
    {
        SetMessage("Message key '" + keyHex + "' is not 8 hexadecimal digits: nothing was removed.", 0);
        return FALSE;
    }
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    CString queue = m_strQueue;
    CString library = m_strLibrary;
    CHostApiCall call(session, "QMHRMVM");
    call.Text(PadOrTruncate(TrimUpper(queue), 10) + PadOrTruncate(TrimUpper(library), 10), 20);
    call.Bytes(std::vector<BYTE>(key->begin(), key->end()));
    call.Text("*BYKEY", 10);
    call.ErrorCode(250);
    return call.Run("Remove Nonprogram Messages (QMHRMVM) API failed.");
}
