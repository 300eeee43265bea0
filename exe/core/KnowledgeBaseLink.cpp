#include "KnowledgeBaseLink.h"

#include <atomic>
#include <utility>

namespace
{
std::atomic<bool> g_bKnowledgeBaseLinkAvailable{false};
} // namespace

void SetKnowledgeBaseAvailable(bool available)
{
    g_bKnowledgeBaseLinkAvailable = available;
}

bool IsKnowledgeBaseAvailable()
{
    return g_bKnowledgeBaseLinkAvailable;
}

namespace
{
KnowledgeBaseUserPicker& UserPicker()
{
    static KnowledgeBaseUserPicker picker;
    return picker;
}
} // namespace

void SetKnowledgeBaseUserPicker(KnowledgeBaseUserPicker picker)
{
    UserPicker() = std::move(picker);
}

const KnowledgeBaseUserPicker* GetKnowledgeBaseUserPicker()
{
    return UserPicker() ? &UserPicker() : nullptr;
}

namespace
{
struct ListReaders
{
    KnowledgeBaseListReader folders;
    KnowledgeBaseListReader users;
};

ListReaders& Readers()
{
    static ListReaders readers;
    return readers;
}

bool ReadList(const KnowledgeBaseListReader& reader, const CString& system, std::vector<CString>& list, CWnd* owner)
{
    list.clear();
    if (!reader)
        return false;
    if (reader(system, list, owner))
        return true;
    list.clear();
    return false;
}
} // namespace

void SetKnowledgeBaseListReaders(KnowledgeBaseListReader folders, KnowledgeBaseListReader users)
{
    Readers() = {std::move(folders), std::move(users)};
}

bool GetKBFolders(const CString& system, std::vector<CString>& folders, CWnd* owner)
{
    return ReadList(Readers().folders, system, folders, owner);
}

bool GetKBUsers(const CString& system, std::vector<CString>& users, CWnd* owner)
{
    return ReadList(Readers().users, system, users, owner);
}
