#pragma once
// The program-wide column sets of the folder lists, by column-set key: the definitions in
// the user's order (chosen columns first, shown), the column index from name to list
// position, the class's definitions by name, and the user's column choice, which is also
// kept under HKEY_CURRENT_USER between runs. The registry and the folders share the
// vectors and maps, so a folder never holds a freed column set. User-interface thread.
#include "FolderField.h"

#include <map>
#include <memory>
#include <vector>

class CFolder;

class CFieldRegistry
{
public:
    // The kinds of the column lists.
    enum ListKind
    {
        kCurrentList = 0,
        kDefaultList = 1,
        kAllList = 2
    };
    using FieldList = std::vector<CFolderField>;
    using FieldIndex = std::map<CString, int>;
    using FieldsByName = std::map<CString, CFolderField>;

    static std::shared_ptr<FieldList> GetRegisteredFieldDefinitions(CFolder* folder);
    static std::shared_ptr<FieldIndex> GetRegisteredFieldIndex(const CFolder* folder);
    static std::shared_ptr<FieldsByName> GetFieldsByName(CFolder* folder);
    // The same for a folder whose column-set key the caller made already.
    static std::shared_ptr<FieldList> GetRegisteredFieldDefinitions(CFolder* folder, const CString& key);
    static std::shared_ptr<FieldIndex> GetRegisteredFieldIndex(const CString& key);
    static std::shared_ptr<FieldsByName> GetFieldsByName(CFolder* folder, const CString& key);
    // Counts the registry's changes, the refills of a registered index (which its holders
    // see in place) among them.
    static unsigned GetIndexChangeCount();
    static CString GetFieldList(const CString& key, int kind);
    static void SetFieldList(const CString& key, const CString& list, int kind);
    static void ResetFieldList(const CString& key);
    static void RemoveFieldDefinitions(const CString& key);
    static void FreeFieldRegistry();
    // Forgets every cached user choice, so the next read takes the registry's (after the
    // main window's field-selection reset deleted them).
    static void ClearCurrentLists();
    // The registry key path of a column set's lists: string 5738, "\" and the key.
    static CString GetListKeyPath(const CString& key);
    // Registers ClearCurrentLists as the frame's field-selection reset hook.
    static void RegisterResetHook();

    // Appends the active-jobs, JVM or job-information table as the preferences say.
    static void BuildActiveJobFields(FieldList* fields, bool jvm, bool jobInfo);
};
