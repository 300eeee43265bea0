#pragma once
// The session history's root, "Session history": one session folder per log file of the
// session folder, newest first, under the filter the library filter pane writes. It
// copies or deletes the whole history.
#include "FolderRoot.h"
#include "FoldersResourceIds.h"

class CFolderSession : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderSession)
public:
    CFolderSession(CFolder* parent, const CString& name);

    int Delete() override;
    int GetImageIndex() const override { return IDI_FOLDER_SESSIONS; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return false; }
    bool CanEditFields() override { return false; }
    CString GetNameColumnCaption() const override { return "Session timestamp"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    BOOL BuildList() override;
    UINT GetMenuId() override;

    // Every screenshot and log of the session folder to the target, asking for it when
    // empty; TRUE when a log arrived.
    BOOL Copy(CString& target);
    void CopyLocationToClipboard();

    CString m_strLocation;
};

// The session folder the history reads: the preference, else the program data folder.
CString GetSessionFolder();
