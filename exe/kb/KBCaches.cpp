#include "KBCaches.h"

#include "CodeLookups.h"
#include "KnowledgeBaseLink.h"
#include "Quoting.h"
#include "VantrelWindow.h"
#include "CWnd.h"

namespace
{
IVantrelWindow* OwnerOf(CWnd* owner)
{
    return dynamic_cast<IVantrelWindow*>(owner);
}

const char* DescriptionOf(const CString& folder)
{
    return folder == CKBCaches::kSituationsFolder
               ? "Stores Vorsker situations created by the VK - Interval Details interface"
               : "Stores Vorsker call stacks created by the VK - Interval Details interface";
}
} // namespace

CKBCaches::Lists& CKBCaches::Folders()
{
    static Lists lists;
    return lists;
}

CKBCaches::Lists& CKBCaches::Users()
{
    static Lists lists;
    return lists;
}

bool CKBCaches::GetFolders(const CString& system, std::vector<CString>& folders, CWnd* owner)
{
    if (const auto found = Folders().find(system); found != Folders().end())
    {
        folders = found->second;
        return true;
    }
    LookupRows rows;
    if (!RunLookupQuery(system, "SELECT * FROM QUSRSYS/QAZKMKBFLD ORDER BY FOLDER", {}, kRowLimit, OwnerOf(owner),
                        rows))
        return false;
    std::vector<CString> entries;
    bool situations = false;
    bool callStacks = false;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const CString name = rows.Value(row, "FOLDER");
        situations = situations || name == kSituationsFolder;
        callStacks = callStacks || name == kCallStacksFolder;
        CString entry = name.Left(kFolderNameWidth);
        while (entry.GetLength() < kFolderNameWidth)
            entry += ' ';
        entries.push_back(entry + rows.Value(row, "FOLDERDESC"));
    }
    for (const auto& [present, folder] : {std::pair{situations, kSituationsFolder}, {callStacks, kCallStacksFolder}})
    {
        if (present)
            continue;
        entries.emplace_back(folder);
        // The name stays in the list whether the insert ran or not; a failure was shown.
        RunStatementOnDataManager(system,
                                  "INSERT INTO QUSRSYS/QAZKMKBFLD VALUES(" + SqlLiteral(folder) + ", " +
                                      SqlLiteral(DescriptionOf(folder)) + ")",
                                  OwnerOf(owner), false);
    }
    folders = Folders()[system] = std::move(entries);
    return true;
}

bool CKBCaches::GetUsers(const CString& system, std::vector<CString>& users, CWnd* owner)
{
    if (const auto found = Users().find(system); found != Users().end())
    {
        users = found->second;
        return true;
    }
    LookupRows rows;
    if (!RunLookupQuery(system, "SELECT * FROM QUSRSYS/QAZKMUSERS ORDER BY 1", {}, kRowLimit, OwnerOf(owner), rows))
        return false;
    std::vector<CString> entries;
    for (size_t row = 0; row < rows.rows.size(); ++row)
        entries.push_back(rows.Value(row, "USERNAME"));
    users = Users()[system] = std::move(entries);
    return true;
}

void CKBCaches::DropFolders(const CString& system)
{
    Folders().erase(system);
}

void CKBCaches::DropUsers(const CString& system)
{
    Users().erase(system);
}

void CKBCaches::FreeAll()
{
    Folders().clear();
    Users().clear();
}

CString CKBCaches::FolderName(const CString& entry)
{
    CString name = entry.Left(kFolderNameWidth);
    name.Trim();
    return name;
}

CString CKBCaches::FolderDescription(const CString& entry)
{
    return entry.GetLength() > kFolderNameWidth ? entry.Mid(kFolderNameWidth) : CString();
}

void DropKBFolderCache(const CString& system)
{
    CKBCaches::DropFolders(system);
}

void DropKBUserCache(const CString& system)
{
    CKBCaches::DropUsers(system);
}

void FreeKBCaches()
{
    CKBCaches::FreeAll();
}

std::vector<CString> CKBCaches::ShownFolderNames(const CString& system, CWnd* owner)
{
    std::vector<CString> entries;
    GetKBFolders(system, entries, owner);
    std::vector<CString> names;
    for (const CString& entry : entries)
        names.push_back(CString(FolderName(entry).Left(kFolderNameWidth)).Trim());
    return names;
}
