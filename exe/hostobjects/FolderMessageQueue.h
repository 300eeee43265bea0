#pragma once
// One message queue of the host: opened, it lists the queue's messages from
// QSYS2/MESSAGE_QUEUE_INFO, newest first; cleared and deleted on the host.
#include "FolderBaseObject.h"

class CFolderMessageQueue : public CFolderBaseObject
{
    DECLARE_DYNAMIC(CFolderMessageQueue)
public:
    static constexpr int kFolderType = 772;
    static constexpr int kFirstBlock = 100;

    enum class Operation
    {
        Clear,
        Delete
    };
    // The queue command of an operation and its description, name and library trimmed and
    // upper-cased.
    static CString QueueCommand(Operation operation, const CString& name, const CString& library);
    static CString QueueDescription(Operation operation, const CString& name);
    // The queue's messages; library and name go into the statement as given, each a literal.
    static CString Statement(const CString& library, const CString& name, const CString& orderBy);

    CFolderMessageQueue(CFolder* parent, const CString& name, const CString& library, const CString& description);

    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    bool IsVirtualList() const override { return true; }
    BOOL BuildList() override;
    int LoadNewRows() override;
    bool IsExplorable() override { return true; }
    bool CanDisplay() override { return false; }
    bool CanClear() override { return true; }
    int Clear() override { return RunQueueCommand(Operation::Clear); }
    int Delete() override { return RunQueueCommand(Operation::Delete); }
    UINT GetMenuId() override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Message ID"; }
    CString GetKeyColumn() const override { return "MESSAGE_ID"; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_" + "_01_12_2023c"; }
    CString GetKindText() const { return "Message queue"; }

private:
    BOOL RunQueueCommand(Operation operation);
};
