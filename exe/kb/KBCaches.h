#pragma once
// The knowledge base's folder entries and user names per system (the name as the caller
// gives it, case-sensitive), each read once from its table and kept until a drop. Callers
// get copies. User-interface thread only.
//
// A folder entry read from QUSRSYS/QAZKMKBFLD is FOLDER blank-padded or cut to 150
// characters and then FOLDERDESC; a missing job-wait folder is added to the table and to
// the list as its bare name.
#include "CString.h"

#include <map>
#include <vector>

class CWnd;
class IVantrelWindow;

class CKBCaches
{
public:
    static constexpr int kFolderNameWidth = 150;
    static constexpr int kRowLimit = 10000;
    static constexpr const char* kSituationsFolder = "VK Situations";
    static constexpr const char* kCallStacksFolder = "VK Call Stacks";

    // False (nothing cached) when the table could not be read; the owner was told why.
    static bool GetFolders(const CString& system, std::vector<CString>& folders, CWnd* owner);
    static bool GetUsers(const CString& system, std::vector<CString>& users, CWnd* owner);
    static void DropFolders(const CString& system);
    static void DropUsers(const CString& system);
    static void FreeAll();

    // The folder name and description of an entry.
    static CString FolderName(const CString& entry);
    // The system's folder names as the folder boxes list them: each entry's name, trimmed.
    static std::vector<CString> ShownFolderNames(const CString& system, CWnd* owner);
    static CString FolderDescription(const CString& entry);

private:
    using Lists = std::map<CString, std::vector<CString>>;
    static Lists& Folders();
    static Lists& Users();
};

void DropKBFolderCache(const CString& system);
void DropKBUserCache(const CString& system);
// The application calls it at exit.
void FreeKBCaches();
