#pragma once
// "Objects": the host's objects chosen by the objects pane's filter (library, name, type and
// an SQL condition over the list's rows), read at every build; each row is an object folder.
#include "Folder.h"

class CFolderBaseObjects : public CFolder
{
    DECLARE_DYNAMIC(CFolderBaseObjects)
public:
    static constexpr int kFolderType = 752;
    static constexpr int kFirstBlock = 100;

    CFolderBaseObjects(CFolder* parent, const CString& system);

    // The pane's filter as the preferences hold it.
    struct Filter
    {
        CString library;
        CString name;
        CString type;
        CString sqlCondition;
        static Filter FromPreferences();
    };
    // The statement over the filter, or empty with the message when nothing may run: no
    // filter at all. (A specific library is looked up on the host before this.)
    static CString Statement(const Filter& filter, const CString& orderBy, CString& message);

    BOOL BuildList() override;
    int LoadNewRows() override;
    FolderFieldList* GetFieldDefinitions() override;
    // The pane's bookmark while the main window has one, else the folder's.
    CString GetViewInfo(CString& title) override;
    // The list's caption; with details, the filter it shows.
    virtual CString GetCaption(BOOL withDetails);
    UINT GetMenuId() override;
    bool IsVirtualList() const override { return true; }
    bool IsExplorable() override { return true; }
    bool CanEditFields() override { return true; }
    CString GetColumnSetVersion() const override { return CFolder::GetColumnSetVersion() + "_05_06_2025B"; }
    CString GetNameColumnCaption() const override { return "Object"; }
    CString GetKeyColumn() const override { return "OBJNAME"; }

    bool m_bNoLibraryFilter = false;
    bool m_bNoObjectFilter = false;
};
