#pragma once
// The bookmarks manager's folders over the bookmark files: the root lists every bookmark
// newest first, "By window name" one group per window name, a group its bookmarks; a
// bookmark is a list row with its file operations (copy, generalise, move to the top,
// time change, delete).
#include "Bookmarks.h"
#include "FolderRoot.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"

class CFolderBookmarks : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderBookmarks)
public:
    static constexpr int kFolderType = 900;
    static constexpr int kComponentType = 21;

    CFolderBookmarks(CFolder* parent, const CString& name);

    int Delete() override;
    bool IsLeafInTree() override { return true; }
    int GetImageIndex() const override { return IDI_FOLDER_BOOKMARKS; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return false; }
    bool CanEditFields() override { return false; }
    CString GetNameColumnCaption() const override { return "Window"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    BOOL BuildList() override;
    UINT GetMenuId() override;

    // Copies every bookmark file to the target folder, asking for it when empty.
    BOOL Copy(CString& target);
    void CopyLocationToClipboard();

    CString m_strLocation;
};

class CFolderBookmarkSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderBookmarkSubRoot)
public:
    static constexpr int kFolderType = 901;
    static constexpr const char* kByWindowName = "By window name";

    CFolderBookmarkSubRoot(CFolder* parent, int folderType, const BookmarkEntry& record);

    bool IsLeafInTree() override { return true; }
    int GetImageIndex() const override { return IDI_FOLDER_BOOKMARK_GROUP; }
    CString GetNameColumnCaption() const override { return "Window"; }
    FolderFieldList* GetFieldDefinitions() override { return m_pFieldDefs.get(); }
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override { return CFolder::EnableMenuItems(menu, fromTree); }

    BookmarkEntry m_record;
};

class CFolderBookmark : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderBookmark)
public:
    static constexpr int kFolderType = 902;

    CFolderBookmark(CFolder* parent, const BookmarkEntry& record);

    int DisplayProperties(IVantrelWindow* window) override;
    int Delete() override;
    bool IsExplorable() override { return false; }
    bool IsLeafInTree() override { return false; }
    int GetImageIndex() const override { return IDI_FOLDER_BOOKMARK; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    bool OpensOnDoubleClick() override { return true; }
    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override;
    // The plain rules, then properties and copy while the list has a selection.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    BOOL Copy(CString& target);
    void GeneraliseSystem();
    void GeneraliseLibraryAndCollection();
    int MoveToTop();
    // The file's last write becomes the host timestamp text's time.
    BOOL SetChangeTime(const CString& timestamp);

    BookmarkEntry m_record;

private:
    void Generalise(std::initializer_list<const char*> keys);
};

// The bookmarks manager's root maker.
void InstallBookmarkFolders();
