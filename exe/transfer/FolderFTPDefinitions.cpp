#include "FolderFTPDefinitions.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "CWnd.h"
#include "FolderMakers.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TreeLinks.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderFTPDefinitions, CFolderSubRoot)
IMPLEMENT_DYNAMIC(CFolderFTPDefinition, CFolder)

namespace
{
constexpr UINT kDefinitionsMenu = 5994;
constexpr UINT kDefinitionMenu = 5995;
constexpr int kDefinitionsIcon = 5314;
constexpr int kDefinitionIcon = 5315;

const std::shared_ptr<FolderFieldList>& DefinitionFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        static const char* const kColumns[][2] = {
            {"TEXT", "Description"},
            {"RMTSYSTEM", "Remote system"},
            {"PORT", "Port"},
            {"SECCNN", "Secure connection"},
            {"TGTRLS", "Target release"},
            {"TGTLIB", "Target library"},
            {"COLOFFSET", "Remote collection delete offset"},
            {"DLTLOCAL", "Delete local collection after restore?"},
            {"DTACPR", "Data compression"},
            {"CHGTIME", "Change timestamp"},
            {"LOGOUTPUT", "Log output"},
            {"FUNCTION", "Function"},
            {"USR", "User"},
            {"APPID", "App ID"},
            {"CMD8", "Pre-transfer command 8"},
            {"CMD9", "Pre-transfer command 9"},
            {"CMD10", "Pre-transfer command 10"},
            {"CMD18", "Post-transfer command 18"},
            {"CMD19", "Post-transfer command 19"},
            {"CMD20", "Post-transfer command 20"},
        };
        auto list = std::make_shared<FolderFieldList>();
        for (const auto& column : kColumns)
            list->emplace_back(column[0], column[1], FALSE, CString(), TRUE);
        return list;
    }();
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& DefinitionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeFieldIndex(*DefinitionFields());
    return index;
}
} // namespace

CFolderFTPDefinitions::CFolderFTPDefinitions(CFolder* root) : CFolderSubRoot(root, kFolderType, FALSE, CString())
{
    SetValue(0, "FTP Definitions");
    SetValue(1, "Work with the definitions used for transfering collections");
    m_pFieldDefs = DefinitionFields();
    m_pFieldIndex = DefinitionFieldIndex();
}

void CFolderFTPDefinitions::Install()
{
    CFolderMakers::Register(FolderRole::FTPDefinitions, CString(),
                            [](const FolderMakeArgs& args) -> CFolder* { return new CFolderFTPDefinitions(args.parent); });
}

int CFolderFTPDefinitions::GetImageIndex() const
{
    return kDefinitionsIcon;
}

UINT CFolderFTPDefinitions::GetMenuId()
{
    return kDefinitionsMenu;
}

FolderFieldList* CFolderFTPDefinitions::GetFieldDefinitions()
{
    return DefinitionFields().get();
}

CString CFolderFTPDefinitions::ListStatement(const CString& qualifier, const CString& orderBy)
{
    return "CALL QZKMGUI" + qualifier + "QZKMGFTPD(" + SqlLiteral(orderBy) + ")";
}

BOOL CFolderFTPDefinitions::BuildList()
{
    CODBCDataManager* manager = GetDataManager();
    if (!GetQueryDefinition() || !manager || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    m_tLoadStart = GetTickCount64();
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("CHGTIME");
    }
    return RetrievePagedList(ListStatement(m_strQualifier, GetOrderBy()), kFirstBlock);
}

int CFolderFTPDefinitions::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("DFN");
            if (name.IsEmpty())
                return RowStep::Next;
            auto* folder = new CFolderFTPDefinition(this, name);
            folder->SetValue(0, name);
            FillValuesFrom(row.manager, folder);
            for (int i = 1; i <= static_cast<int>(DefinitionFields()->size()); ++i)
            {
                const CString value = folder->GetValue(i);
                if (value == "YES" || value == "NO")
                    folder->SetValue(i, value == "YES" ? "Yes" : "No");
            }
            AddChild(folder, row);
            return RowStep::Next;
        });
}

CFolderFTPDefinition::CFolderFTPDefinition(CFolder* parent, const CString& name)
    : CFolder(parent, CString()), m_strDefinitionName(name)
{
    SetFolderType(kFolderType);
    m_pFieldDefs = DefinitionFields();
    m_pFieldIndex = DefinitionFieldIndex();
}

bool CFolderFTPDefinition::ShowDialog(IVantrelWindow* window, BOOL viewOnly)
{
    const auto dialog = FTPDefinitionDialogLink().Get();
    if (!dialog)
        return false;
    CWnd* owner = dynamic_cast<CWnd*>(window ? window : GetOwnerWindow());
    return dialog(owner, m_strSystem, m_strDefinitionName, viewOnly);
}

int CFolderFTPDefinition::Display()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderFTPDefinition::Display");
    return ShowDialog(nullptr, FALSE) ? TRUE : FALSE;
}

int CFolderFTPDefinition::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderFTPDefinition::DisplayProperties");
    ShowDialog(window, TRUE);
    return TRUE;
}

int CFolderFTPDefinition::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem, "ROVADEZ/RMVFTPDFN DFN(" + ClWord(m_strDefinitionName) + ") ",
                               "Definition deleted successfully");
    return TRUE;
}

int CFolderFTPDefinition::GetImageIndex() const
{
    return kDefinitionIcon;
}

UINT CFolderFTPDefinition::GetMenuId()
{
    return kDefinitionMenu;
}
