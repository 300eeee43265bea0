#include "TovkSheet.h"

#include "HostNames.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "TovkConfigTexts.h"
#include "TovkFolders.h"
#include "TovkTables.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CTovkPage, CAppPropertyPage)
IMPLEMENT_DYNAMIC(CTovkPageGen, CTovkPage)
IMPLEMENT_DYNAMIC(CTovkPageNetwork, CTovkPage)
IMPLEMENT_DYNAMIC(CTovkPageRemote, CTovkPage)
IMPLEMENT_DYNAMIC(CTovkSheet, CAppPropertySheet)

namespace
{
constexpr UINT kGeneralTemplate = 4593;
constexpr UINT kNetworkTemplate = 4594;
constexpr UINT kRemoteTemplate = 4595;
constexpr UINT kListControl = 3116;
constexpr int kAdapters = 6;

CString Value(const std::map<CString, CString>& row, const CString& column)
{
    const auto found = row.find(column);
    return found == row.end() ? CString() : found->second;
}

// The list control's texts are UTF-8.
void SetCell(CListCtrl& list, int line, int column, const CString& text)
{
    const QByteArray utf8 = text.ToUtf8();
    if (column == 0)
        list.InsertItem(line, utf8.constData());
    else
        list.SetItemText(line, column, utf8.constData());
}

void AddColumn(CListCtrl& list, int column, const CString& heading, int width)
{
    const QByteArray utf8 = heading.ToUtf8();
    list.InsertColumn(column, utf8.constData(), LVCFMT_LEFT, width);
}

struct NetworkRow
{
    const char* caption;
    const char* prefix;
};
const NetworkRow kNetworkRows[] = {
    {"IPv4 addr", "IPV4ADDR_"},     {"IPv4 netmask", "IPV4NETMASK_"},
    {"IPv4 dhcp", "IPV4DHCP_"},     {"IPv6 addr", "IPV6ADDR_"},
    {"IPv6 auto", "IPV6AUTO_"},     {"IPv6 privacy", "IPV6PRIVACY_"},
    {"IPv6 dhcp", "IPV6DHCP_"},     {"LPAR comm", "LPARCOMM_"},
    {"Jumbo frame", "JUMBOFRAME_"}, {"Speed", "SPEED_"},
    {"Duplex", "DUPLEX_"},          {"TSO", "TSO_"},
};
} // namespace

CTovkPage::CTovkPage(UINT templateId, const char* prefix, const CString& system, const CString& library,
                     const CString& collection, int analysisKind)
    : CAppPropertyPage(nullptr, templateId, system, CString(), CString()), m_strLibrary(library),
      m_strCollection(collection), m_iAnalysisKind(analysisKind), m_pPrefix(prefix)
{
}

CString CTovkPage::Statement() const
{
    CString library = m_strLibrary;
    CString collection = m_strCollection;
    return "SELECT * FROM " + TovkTables::Qualifier(m_iAnalysisKind, TrimUpper(library)) + m_pPrefix +
           TrimUpper(collection);
}

BOOL CTovkPage::OnInitDialog()
{
    CAppPropertyPage::OnInitDialog();
    if (GetDlgItem(kListControl))
        m_list.SubclassDlgItem(kListControl, this);
    std::map<CString, CString> row;
    // Only object names can stand in the table's name.
    const bool named = IsValidObjectName(CString(m_strCollection).Trim(), true) &&
                       (m_iAnalysisKind != 0 || IsValidObjectName(CString(m_strLibrary).Trim(), true));
    if (!named)
    {
        Show(row);
        return TRUE;
    }
    CVantrelQueryDefinition definition(m_strSystemName, CString(), CString(), CString());
    definition.SetSQL(Statement());
    CODBCDataManager manager(&definition, this, TRUE, m_iAnalysisKind, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !manager.IsEOF())
        for (const CString& column : Columns())
            row[column] = TovkFolders::Field(manager, column);
    Show(row);
    return TRUE;
}

CTovkPageGen::CTovkPageGen(const CString& system, const CString& library, const CString& collection, int analysisKind)
    : CTovkPage(kGeneralTemplate, "TOVKCFGINFO_", system, library, collection, analysisKind)
{
}

std::vector<CString> CTovkPageGen::Columns() const
{
    return TovkTables::SplitColumns(TovkTables::ColumnList(TovkTables::kOverview));
}

void CTovkPageGen::Show(const std::map<CString, CString>& row)
{
    using namespace TovkConfigTexts;
    const CString vpd = Value(row, "VPD");
    const CString version = Value(row, "VERSION");
    const struct
    {
        UINT id;
        CString text;
    } fields[] = {
        {3556, m_strLibrary},
        {3178, m_strCollection},
        {3826, Value(row, "TOVK")},
        {1497, Value(row, "USER")},
        {3827, Value(row, "GENDATE")},
        {1498, Value(row, "BUILD")},
        {7035, Value(row, "BIOS")},
        {7038, VpdValue(vpd, "*TM")},
        {3771, VpdValue(vpd, "*SE")},
        {1500, VpdValue(vpd, "*PN")},
        {1499, VpdSize(vpd)},
        {3898, VersionLine(version, "Version:", 9)},
        {3899, VersionLine(version, "Release:", 9)},
        {1501, VersionLine(version, "Service ", 14)},
        {3900, BuildLevel(version)},
        {3901, Fixes(version)},
        {1502, Value(row, "BASE_VERSION")},
    };
    for (const auto& field : fields)
        SetDlgItemText(static_cast<int>(field.id), field.text);
}

CTovkPageNetwork::CTovkPageNetwork(const CString& system, const CString& library, const CString& collection,
                                   int analysisKind)
    : CTovkPage(kNetworkTemplate, "TOVKCFGNET_", system, library, collection, analysisKind)
{
}

std::vector<CString> CTovkPageNetwork::Columns() const
{
    return TovkTables::SplitColumns(TovkTables::ColumnList(TovkTables::kNetwork));
}

void CTovkPageNetwork::Show(const std::map<CString, CString>& row)
{
    for (const auto& [id, column] : {std::pair{3826, "HOSTNAME"}, std::pair{3828, "DOMAIN"}, std::pair{3829, "GATEWAY"},
                                     std::pair{3830, "NAMESERVER"}, std::pair{7044, "DOMAINSUFFIX"}})
        SetDlgItemText(id, Value(row, column));
    if (!m_list.GetSafeHwnd())
        return;
    m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 100);
    for (int adapter = 0; adapter < kAdapters; ++adapter)
        AddColumn(m_list, adapter + 1, "eth" + IntToString(adapter), 90);
    int line = 0;
    for (const NetworkRow& networkRow : kNetworkRows)
    {
        SetCell(m_list, line, 0, networkRow.caption);
        for (int adapter = 0; adapter < kAdapters; ++adapter)
            SetCell(m_list, line, adapter + 1, Value(row, CString(networkRow.prefix) + "ETH" + IntToString(adapter)));
        ++line;
    }
}

CTovkPageRemote::CTovkPageRemote(const CString& system, const CString& library, const CString& collection,
                                 int analysisKind)
    : CTovkPage(kRemoteTemplate, "TOVKCFGREMOTE_", system, library, collection, analysisKind)
{
}

std::vector<CString> CTovkPageRemote::Columns() const
{
    return TovkTables::SplitColumns(TovkTables::ColumnList(TovkTables::kRemoteAccess));
}

void CTovkPageRemote::Show(const std::map<CString, CString>& row)
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 200);
    m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 200);
    int line = 0;
    for (const CString& attribute : Columns())
    {
        SetCell(m_list, line, 0, TovkFolders::ColumnHeading(attribute));
        SetCell(m_list, line, 1, Value(row, attribute));
        ++line;
    }
}

CTovkSheet::CTovkSheet(CWnd* parent, const CString& system, const CString& library, const CString& collection,
                       int analysisKind, int startPage)
    : CAppPropertySheet("Tovk Configuration", parent, nullptr, startPage, nullptr, CString(), nullptr),
      m_pageGen(system, library, collection, analysisKind), m_pageNetwork(system, library, collection, analysisKind),
      m_pageRemote(system, library, collection, analysisKind)
{
    m_strSystemName = system;
    SetTitleWithSystem("Tovk Configuration " + library + "/" + collection + " Properties");
    AddPages();
}

CTovkSheet::~CTovkSheet()
{
    DestroyWithMemberPages();
}

void CTovkSheet::AddPages()
{
    AddPropertyPage(&m_pageGen, 0, "General");
    AddPropertyPage(&m_pageNetwork, 0, "Network");
    AddPropertyPage(&m_pageRemote, 0, "Remote");
    CAppPropertySheet::AddPages();
}
