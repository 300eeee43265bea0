#include "FolderWRKUSRPRF.h"

#include "FolderUser.h"
#include "FolderWRKOUTQ.h"
#include "HostObjectsResourceIds.h"
#include "LiveWorkList.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderWRKUSRPRF, CFolder)

namespace
{
const std::pair<const char*, const char*> kProfileColumns[] = {
    {"TEXT_DESCRIPTION", "Description"},
    {"LAST_USED_TIMESTAMP", "Last used"},
    {"STATUS", "Status"},
    {"PREVIOUS_SIGNON", "Previous signon"},
    {"SIGN_ON_ATTEMPTS_NOT_VALID", "Invalid sign on attempts"},
    {"PASSWORD_CHANGE_DATE", "Password change date"},
    {"NO_PASSWORD_INDICATOR", "No password indicator"},
    {"PASSWORD_EXPIRATION_INTERVAL", "Password expiration interval"},
    {"DATE_PASSWORD_EXPIRES", "Date password expires"},
    {"DAYS_UNTIL_PASSWORD_EXPIRES", "Days until password expires"},
    {"SET_PASSWORD_TO_EXPIRE", "Set password to expire"},
    {"USER_CLASS_NAME", "User class name"},
    {"SPECIAL_AUTHORITIES", "Special authorities"},
    {"GROUP_PROFILE_NAME", "Group profile name"},
    {"OWNER", "Owner"},
    {"GROUP_AUTHORITY", "Group authority"},
    {"ASSISTANCE_LEVEL", "Assistance level"},
    {"LIMIT_CAPABILITIES", "Limit capabilities"},
    {"ACCOUNTING_CODE", "Accounting code"},
    {"LANGUAGE_ID", "Language ID"},
    {"COUNTRY_OR_REGION_ID", "Country or region ID"},
    {"CHARACTER_CODE_SET_ID", "CCSID"},
    {"HOME_DIRECTORY", "Home directory"},
    {"USER_OWNER", "User owner"},
    {"USER_CREATOR", "User creator"},
};
constexpr size_t kShownProfileColumns = 3;
} // namespace

CFolderWRKUSRPRF::CFolderWRKUSRPRF(CFolder* parent) : CFolder(parent, parent ? parent->GetSystem() : CString())
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
    SetValue(0, "User profiles");
    SetValue(1, "Work with the user profiles found on the system");
}

CFolderWRKUSRPRF::Filter CFolderWRKUSRPRF::ReadFilter()
{
    return ReadUserProfileFilter();
}

CString CFolderWRKUSRPRF::Statement(const Filter& filter, const CString& orderBy)
{
    return UserProfileStatement(filter, orderBy);
}

void CFolderWRKUSRPRF::SetupListColumns(CVirtualList* list)
{
    SetupLiveWorkColumns(*this, list);
}

UINT CFolderWRKUSRPRF::GetMenuId()
{
    return IDR_USER_PROFILES_MENU;
}

CString CFolderWRKUSRPRF::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_07082022b";
}

FolderFieldList* CFolderWRKUSRPRF::GetFieldDefinitions()
{
    if (!m_pFieldDefs || m_pFieldDefs->empty())
    {
        auto fields = std::make_shared<FolderFieldList>();
        for (size_t i = 0; i < std::size(kProfileColumns); ++i)
            fields->emplace_back(kProfileColumns[i].first, kProfileColumns[i].second, FALSE, CString(),
                                 i < kShownProfileColumns ? TRUE : FALSE);
        m_pFieldDefs = fields;
        RegisterFieldLists();
    }
    return m_pFieldDefs.get();
}

BOOL CFolderWRKUSRPRF::BuildList()
{
    GetFieldDefinitions();
    return RunLiveWorkList(*this, Statement(ReadFilter(), GetOrderBy()), kFirstBlock, "WRKUSRPRF SQL",
                           "CFolderWRKUSRPRF::BuildList");
}

int CFolderWRKUSRPRF::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            CString name = row.Value("AUTHORIZATION_NAME");
            if (TrimUpper(name).IsEmpty())
                return RowStep::Next;
            auto* user = new CFolderUser(this);
            user->SetValue(0, name);
            FillValuesFrom(row.manager, user);
            AddChild(user, row);
            return RowStep::Next;
        });
}
