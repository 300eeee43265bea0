#include "FolderKBUsers.h"

#include "Clock.h"
#include "FolderKBUser.h"
#include "HostObjectLists.h"
#include "KBFolderIds.h"
#include "VantrelRequestUserDlg.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderKBUsers, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> UserFields()
{
    static const HostListColumn columns[] = {{"MODIFIEDDATE", "Modified Date", false}};
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderKBUsers::CFolderKBUsers(CFolder* parent) : CFolderStats(parent, CString())
{
    m_iFolderType = KBFolderIds::kUsersType;
    m_strListAction = "List users in file QUSRSYS/QAZKMUSERS";
    SetValue(0, "Users");
    SetValue(1, "The list of users available when using Browse functions");
    SetDefaultSort(*this, "USERNAME", true);
    InitFieldDefinitions();
}

UINT CFolderKBUsers::GetMenuId()
{
    return KBFolderIds::kUsersMenu;
}

FolderFieldList* CFolderKBUsers::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = UserFields();
    return m_pFieldDefs.get();
}

BOOL CFolderKBUsers::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, "SELECT * FROM QUSRSYS/QAZKMUSERS WHERE 1=1 ORDER BY " + GetOrderBy(),
                      KBFolderIds::kFirstBlock))
        return FALSE;
    LogListTook(*manager, "List users in file QUSRSYS/QAZKMUSERS", started, "CFolderKBUsers::BuildList");
    return TRUE;
}

int CFolderKBUsers::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("USERNAME");
            if (name.IsEmpty())
                return RowStep::EndOfWindow;
            CFolderKBUser* user = MakeUser(name);
            FillValuesFrom(row.manager, user);
            user->ShowName();
            return AddChild(user, row) ? RowStep::Next : RowStep::Refused;
        });
}

CFolderKBUser* CFolderKBUsers::MakeUser(const CString& name)
{
    return new CFolderKBUser(this, name);
}

bool CFolderKBUsers::CreateUser()
{
    return CVantrelRequestUserDlg::RunFor(*this, CString(), CVantrelRequestUserDlg::kModeAdd, "CFolderKBUsers::CreateUser");
}
