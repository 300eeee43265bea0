#pragma once
// One save file the product made on the host, as its record in QUSRSYS/QAZKMSF1 names it:
// the file, its library, the library saved into it and the save command.
#include "Folder.h"

class CFolderSaveFile : public CFolder
{
    DECLARE_DYNAMIC(CFolderSaveFile)
public:
    static constexpr int kFolderType = 35;

    CFolderSaveFile(CFolder* parent, CString library, CString name, CString savedLibrary, CString command);
    ~CFolderSaveFile() override;

    void SetupListColumns(CVirtualList* list) override { (void)list; }
    // The save file's object properties and its contents, through the host actions' links.
    int DisplayProperties(IVantrelWindow* window) override;
    int Display() override;
    bool HasProperties() override { return true; }
    bool CanDisplay() override { return true; }
    // Queues the DLTF; the record stays until the list finds the file gone.
    int Delete() override;
    bool CanDelete() override { return true; }
    CString GetListTitle() override;
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }
    // Removes the file's record from QUSRSYS/QAZKMSF1; TRUE when the statement ran.
    BOOL DeleteRecord();

    CString m_strSavfLibrary;
    CString m_strSavfName;
    CString m_strSavedLibrary;
    CString m_strSaveCommand;
};

// The save file behind a folder: a save-file folder's, or a host object row's library and
// name; false for any other folder.
bool SaveFileOfFolder(CFolder* folder, CString& library, CString& name);
