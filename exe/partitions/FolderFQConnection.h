#pragma once
// The base of every Frestel connection folder: named after the connection, with a copy of
// its record. Connections are deleted by the window's own command, not by the folder.
#include "FolderSubRoot.h"
#include "FrestelConnectionInfo.h"

class CFolderFQConnection : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderFQConnection)
public:
    CFolderFQConnection(CFolder* parent, FrestelConnectionInfo record);

    void SetupListColumns(CVirtualList* list) override;
    CString GetViewInfo(CString& title) override;
    int Delete() override { return TRUE; }
    bool CanDelete() override { return true; }
    bool CanEditFields() override { return false; }
    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    BOOL BuildList() override { return TRUE; }
    // Select-all only for the list's menu; edit and open only for one row there.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    FrestelConnectionInfo GetConnectionInfo() const { return m_info; }

protected:
    // The record's row under the root, in the root's columns.
    void SetRowValues();

    FrestelConnectionInfo m_info;
};
