#pragma once
// The change requests of the designated requests host: a list per status of
// QUSRSYS/QAZKMREQS, "Users", then the host object explorer.
#include "FolderCollection.h"
#include "FolderKBUser.h"
#include "FolderKBUsers.h"
#include "FolderRoot.h"
#include "FolderStats.h"
#include "KBDocumentLink.h"

class CFolderRequests : public CFolderRoot
{
    DECLARE_DYNAMIC(CFolderRequests)
public:
    CFolderRequests(CFolder* parent, const CString& name);

    BOOL BuildList() override;
    UINT GetMenuId() override;
    int GetImageIndex() const override;
    // New users through the user dialog: true when it ended with OK.
    bool CreateUser();
    // A new request in a modeless dialog.
    void CreateRequest();
    // A new request of the folder's system in a modeless dialog, status "New".
    static void OpenNewRequest(CFolder& on, const char* logName);
};

class CFolderRequestsView : public CFolderStats
{
    DECLARE_DYNAMIC(CFolderRequestsView)
public:
    CFolderRequestsView(CFolder* parent, int viewNumber);

    // The status a view number lists; empty for 0, "All Documents".
    static CString StatusOf(int viewNumber);
    // The list's statement: the view's status, the filters' conditions, the order.
    CString Statement(const CString& orderBy) const;

    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    int LoadNewRows() override;
    CString GetViewInfo(CString& title) override;
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    UINT GetMenuId() override;
    int GetImageIndex() const override;
    CString GetColumnSetVersion() const override { return "RQView_7_24_2025"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Description"; }
    CString GetKeyColumn() const override { return "DESC"; }
    int ViewNumber() const { return m_iViewNumber; }
    void CreateRequest();

    CString m_strDescriptionFilter;
    CString m_strDocumentFilter;

private:
    int m_iViewNumber;
};

class CFolderRequestsUser : public CFolderKBUser
{
    DECLARE_DYNAMIC(CFolderRequestsUser)
public:
    CFolderRequestsUser(CFolder* parent, const CString& userName);
    int GetImageIndex() const override;
};

class CFolderRequestsUsers : public CFolderKBUsers
{
    DECLARE_DYNAMIC(CFolderRequestsUsers)
public:
    explicit CFolderRequestsUsers(CFolder* parent);
    int GetImageIndex() const override;

protected:
    CFolderKBUser* MakeUser(const CString& name) override { return new CFolderRequestsUser(this, name); }
};

class CFolderRequestsDoc : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderRequestsDoc)
public:
    CFolderRequestsDoc(CFolder* parent, const CString& name);

    // The PC's copies of the requests' documents.
    static CString LocalDirectory();
    int Delete() override;
    CString GetViewInfo(CString& title) override;
    // The request in its dialog, modeless.
    int DisplayProperties(IVantrelWindow* window) override;
    // A copy in a modal dialog, saved at once; true.
    bool Duplicate();
    bool HasProperties() override { return true; }
    bool IsPropertiesDefault() override { return true; }
    bool CanDelete() override { return true; }
    bool IsExplorable() override { return false; }
    UINT GetMenuId() override;
    int GetImageIndex() const override;
    BOOL BuildList() override { return TRUE; }
};

// The record the request dialog opens a request row with.
CKBDocInfo FillRequestDocInfo(CFolder& row);
