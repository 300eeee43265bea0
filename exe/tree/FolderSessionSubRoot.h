#pragma once
// One session of the history (one log file): one entry per log line, with the screenshot
// that the line names. It copies its screenshots or clears them.
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "ThumbnailImageRecords.h"

class CFolderSessionSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderSessionSubRoot)
public:
    CFolderSessionSubRoot(CFolder* parent, int folderType, const SessionImageRecord& record);

    int Delete() override;
    int GetImageIndex() const override { return IDI_FOLDER_SESSION; }
    bool IsLeafInTree() override { return false; }
    bool CanDelete() override { return true; }
    bool CanEditFields() override { return false; }
    CString GetNameColumnCaption() const override { return "Entry"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    BOOL BuildList() override;
    UINT GetMenuId() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override { return CFolder::EnableMenuItems(menu, fromTree); }

    // The session's screenshots to the target, asking for it when empty; TRUE when one
    // arrived.
    BOOL Copy(CString& target);
    // The log file of the session.
    CString GetLogPath() const;

    SessionImageRecord m_record;
};
