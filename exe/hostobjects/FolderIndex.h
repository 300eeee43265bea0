#pragma once
// One index of the explorer's indexes list: a host file folder named by the index, whose
// attribute is its table's kind. Only an SQL index can be deleted (dropped on the SQL queue).
#include "FolderBaseObject.h"

class CFolderIndex : public CFolderBaseObject
{
    DECLARE_DYNAMIC(CFolderIndex)
public:
    CFolderIndex(CFolder* parent, const CString& library, const CString& object, const CString& type,
                 const CString& attribute, const CString& description, const CString& sqlName);

    // The drop statement and its description on the queue.
    static CString DropStatement(const CString& library, const CString& sqlName);
    static CString DropDescription(const CString& library, const CString& sqlName);

    UINT GetMenuId() override;
    bool IsExplorable() override { return false; }
    BOOL BuildList() override { return TRUE; }
    // An index has no link of its own.
    CString GetViewInfo(CString& title) override
    {
        (void)title;
        return CString();
    }
    // Its row's INDEX_TYPE is "INDEX".
    bool CanDelete() override;
    // Queues DROP INDEX; 0 when the index cannot be deleted.
    int Delete() override;
};
