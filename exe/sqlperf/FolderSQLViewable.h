#pragma once
// The base of folders that stand for one database file of the host and open as an SQL
// table: the file's schema, name and short (system) name, the statement that shows the
// whole file, the host object properties of the file, and the report context menu with
// the bookmarks submenu.
#include "Folder.h"
#include "FolderKinds.h"

class CFolderSQLViewable : public CFolder, public ISqlViewableFolder
{
    DECLARE_DYNAMIC(CFolderSQLViewable)
public:
    static constexpr UINT kMenuId = 5239;
    static constexpr UINT kAlternateMenuId = 5240;

    CFolderSQLViewable(CFolder* parent, const CString& schema, const CString& name, const CString& shortName);

    bool HasProperties() override { return true; }
    int DisplayProperties(IVantrelWindow* window) override;
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    UINT GetMenuId() override { return kMenuId; }
    virtual UINT GetAlternateMenuId() { return kAlternateMenuId; }
    BOOL BuildList() override { return TRUE; }

    const CString& GetSQL() const { return m_strSQL; }
    CString GetViewLibrary() override { return m_strSchema; }
    CString GetViewName() override { return m_strName; }
    CString GetViewSQL() override { return m_strSQL; }
    // The object its properties are shown for: the short name, else the name.
    CString GetPropertiesObject() const { return m_strShortName.IsEmpty() ? m_strName : m_strShortName; }

protected:
    CString m_strSchema;
    CString m_strName;
    CString m_strShortName;
    CString m_strSQL;
};
