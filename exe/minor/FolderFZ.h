#pragma once
// The Fenzor memory component: the root lists the libraries that hold a memory dump file,
// a library lists the collections of its run-information file whose member is in the
// dump file, and a collection holds its output files and user reports.
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderRoot.h"
#include "FoldersResourceIds.h"

class CFolderFZ : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderFZ)
public:
    CFolderFZ(CFolder* parent, const CString& name);

    CString GetViewInfo(CString& title) override;
    BOOL BuildList() override;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row);
    FolderFieldList* GetFieldDefinitions() override;
    CString GetColumnSetVersion() const override { return "FZ_24_10_10"; }
    int GetImageIndex() const override { return IDI_FOLDER_FZ_ROOT; }
    UINT GetMenuId() override { return IDI_FOLDER_FZ_ROOT; }
    bool CanDelete() override { return false; }
};

class CFolderFZLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderFZLib)
public:
    CFolderFZLib(CFolder* parent, const LibraryListEntry& row);

    bool IsVirtualList() const override { return false; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetColumnSetVersion() const override { return "FZLib_24_10_10"; }
    int GetImageIndex() const override { return IDI_FOLDER_FZ_LIBRARY; }
    UINT GetMenuId() override { return IDI_FOLDER_FZ_LIBRARY; }
    BOOL BuildList() override;
    // The list is made by BuildList.
    BOOL BuildCollections() override { return TRUE; }

    // "SELECT * FROM" the library's run-information file; empty when the library is no name.
    static CString RunInformationStatement(const CString& library, const CString& separator);
};

class CFolderFZCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderFZCol)
public:
    CFolderFZCol(CFolder* parent, const CString& library, const CString& member);

    BOOL BuildList() override;
    void AddSection(int folderType, int sectionKind) override;
    bool CanDelete() override { return false; }
    bool HasProperties() override { return false; }
    int GetImageIndex() const override { return IDI_FOLDER_FZ_COLLECTION; }

    struct RunRow
    {
        CString start, release, description, status, currentInterval, intervals, duration, pages, process, system;
    };
    void SetRowValues(const RunRow& row);

    // The shown status of a run-information letter; a running one asks whether its job is active.
    static CString StatusText(const CString& letter, bool jobActive);
    // "V7R5M0" for a three-character release, else the text unchanged.
    static CString ReleaseText(const CString& release);
    // The 26-character job as name, user and number with a blank between them.
    static CString ProcessText(const CString& callingJob);
};
