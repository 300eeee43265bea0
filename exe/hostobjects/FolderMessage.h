#pragma once
// One message of a message queue as a row of the queue's list: deleted, it is removed from
// the queue by its key.
#include "FolderData.h"

#include <array>
#include <optional>

class CFolderMessage : public CFolderData
{
    DECLARE_DYNAMIC(CFolderMessage)
public:
    static constexpr int kFolderType = 472;

    // The 4 key bytes the 8 hexadecimal digits spell, the first pair in the first byte;
    // nothing for any other text.
    static std::optional<std::array<BYTE, 4>> KeyBytes(const CString& hex);
    // The key's 8 hexadecimal digits from the list's cell, which the data manager fills with
    // the decimal value of a column named *_HEX; "" for a cell that is no 4-byte number.
    static CString KeyHexFromCell(const CString& cell);

    CFolderMessage(CFolder* parent, const CString& id, const CString& queue, const CString& library);

    bool CanDelete() override { return true; }
    // Removes the message from its queue by the row's key; TRUE when the host removed it.
    int Delete() override;
    bool OpensOnDoubleClick() override { return false; }
    UINT GetMenuId() override;
    // The host API's removal of the message by key; TRUE on success, FALSE with the host's
    // message shown.
    BOOL RemoveMessage(const CString& keyHex);

    const CString& GetQueueName() const { return m_strQueue; }
    const CString& GetQueueLibrary() const { return m_strLibrary; }

private:
    CString m_strQueue;
    CString m_strLibrary;
};
