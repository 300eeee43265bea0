#pragma once
// "Scheduled Tasks": the PC's scheduled tasks of the root task folder that the program
// made (names beginning "KVDDastrin"), one list row each with state, next and last run
// and last result; a row can be deleted.
#include "Folder.h"
#include "FoldersResourceIds.h"

class CFolderScheduling : public CFolder
{
    DECLARE_DYNAMIC(CFolderScheduling)
public:
    static constexpr int kFolderType = 23;

    explicit CFolderScheduling(CFolder* parent);

    bool IsExplorable() override { return true; }
    // The host's scheduled-job folders show the same icon.
    int GetImageIndex() const override { return IDI_FOLDER_SCHEDULED; }
    CString GetNameColumnCaption() const override { return "Task Name"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    // TRUE when the root task folder could be read and holds a task.
    BOOL BuildList() override;

    // The text of a task state, and of an automation date ("" for 0 or less).
    static CString StateText(int state);
    static CString RunTimeText(double date);
};

class CFolderSchedulingTask : public CFolder
{
    DECLARE_DYNAMIC(CFolderSchedulingTask)
public:
    explicit CFolderSchedulingTask(CFolder* parent);

    bool CanDelete() override { return true; }
    int GetImageIndex() const override { return IDI_FOLDER_SCHEDULED_TASK; }
    // Deletes the task of exactly the name in column 0; TRUE when the root folder was reached.
    int Delete() override;
    BOOL BuildList() override { return TRUE; }
};
