#include "ZYVPageGen.h"

#include "ApiFormats.h"
#include "AppPropertySheet.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "ZYVColInfo.h"
#include "ZYVColInfoSheet.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CZYVPageGen, CColPage)

const std::vector<CZYVPageGen::OptionalFile>& CZYVPageGen::OptionalFiles()
{
    static const std::vector<OptionalFile> files = {
        {"External storage cache statistics", "QAPMXSTGV", 10},
        {"External storage links/ranks", "QAPMXSTGD", 14},
        {"Tovk-derived LPAR data", "QAPMLPARH", 18},
        {"JVM statistics", "QAPMJVM", 33},
        {"12x loops and I/O hubs", "QAPMBUSINT", 35},
        {"Partition placement (affinity)", "QAPMSYSAFN", 39},
        {"Memory pools", "QAPMPOOLB", 50},
        {"Workload capping", "QAPMSYSWLC", 52},
        {"TLBIE", "QAPMSYSINT", 54},
        {"Tape", "QAPMTAPE", 55},
        {"TCP", "QAPMTCP", 56},
        {"Save/restore", "QAPMJOBSR", 57},
        {"Teskvar", "QAPMTKVCFG", 59},
        {"Lisvan", "QAPMLISVAN", 60},
        {"HTTP servers", "QAPMHTTPD", 61},
    };
    return files;
}

std::vector<const CZYVPageGen::OptionalFile*> CZYVPageGen::FilesOfFilter(const CString& filter)
{
    std::vector<const OptionalFile*> found;
    for (const OptionalFile& file : OptionalFiles())
    {
        const CString number = " " + IntToString(file.number);
        if (filter.Find(number + ",") >= 0 || filter.Find(number + ")") >= 0)
            found.push_back(&file);
    }
    return found;
}

CZYVPageGen::CZYVPageGen(CVantrelQueryDefinition* pDefinition)
    : CColPage(pDefinition), m_pCollectionDefinition(pDefinition)
{
    m_nTemplateID = kTemplate;
    if (auto* zyv = dynamic_cast<CZYVDataDefinition*>(pDefinition))
    {
        m_bMgtCol = zyv->m_bMgtCol;
        m_bRMember = zyv->m_bRMember;
    }
}

void CZYVPageGen::DoDataExchange(CDataExchange* pDX)
{
    CColPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZYV_SYSTEM_LIST, m_list);
    DDX_Text(pDX, IDC_ZYV_GEN_DESCRIPTION, m_strTextDescription);
    DDX_Text(pDX, IDC_ZYV_GEN_SYSTEM, m_strHostName);
    DDX_Text(pDX, IDC_ZYV_GEN_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_ZYV_GEN_OS, m_strOS);
    DDX_Text(pDX, IDC_ZYV_GEN_FILE_LEVEL, m_strFileLevel);
    DDX_Text(pDX, IDC_ZYV_GEN_DURATION, m_strDuration);
    DDX_Text(pDX, IDC_ZYV_GEN_INTERVAL, m_strIntervalMinutes);
    DDX_Text(pDX, IDC_ZYV_GEN_START, m_strStart);
    DDX_Text(pDX, IDC_ZYV_GEN_END, m_strEnd);
}

CString CZYVPageGen::ReadTextDescription(CVantrelRPC* connection) const
{
    // A running collection is a database collection to this sheet: its text is its members'.
    const auto* zyv = dynamic_cast<const CZYVDataDefinition*>(m_pCollectionDefinition);
    const bool running = zyv && zyv->IsRealTime();
    if (m_bMgtCol && !m_bRMember && !running)
    {
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        if (!RetrieveObjectDescription_QUSROBJD(connection, PadOrTruncate(m_strCollection, 10) + m_strLibrary,
                                                "*MGTCOL", "OBJD0200", &text, &raw, TRUE))
            return CString();
        return ReadFixedText(text, static_cast<int>(hostfmt::OBJD0200::Text.offset),
                             static_cast<int>(hostfmt::OBJD0200::Text.length))
            .TrimRight();
    }
    MemberInfo info;
    if (!RetrieveMemberInfo_QZKMGETMD(connection, m_strLibrary, "QAPMCONF", m_strCollection, info))
        return CString();
    return CString(info.m_strText).TrimRight();
}

void CZYVPageGen::TakeRecordValues()
{
    auto* sheet = dynamic_cast<IZYVColInfoSheet*>(GetPropertySheet());
    CZYVColInfo* info = sheet ? sheet->GetColInfo() : nullptr;
    if (!info)
        return;
    m_strHostName = info->m_strSystemName;
    m_strVersion = info->m_strVersion;
    m_strOS = info->m_strOS;
    m_strFileLevel = info->m_iFileLevel > 0 ? IntToString(info->m_iFileLevel) : CString();
    m_strDuration = info->m_strDuration;
    m_strIntervalMinutes = info->m_strIntervalMinutes;
    m_strStart = info->m_strStart;
    m_strEnd = info->m_strEnd;
}

BOOL CZYVPageGen::DoInit()
{
    CVantrelRPC* connection = GetRPCConnection(m_strSystemName);
    if (!connection)
    {
        SetError("No connection", 0, 0, 0, FALSE, FALSE);
        return CColPage::DoInit();
    }
    m_strTextDescription = ReadTextDescription(connection);
    TakeRecordValues();
    m_list.Init(this);
    m_strFilter = m_pCollectionDefinition ? m_pCollectionDefinition->GetReportVersionFilter() : CString();
    m_list.InsertColumn(0, "File");
    m_list.InsertColumn(1, "Description");
    int row = 0;
    for (const OptionalFile* file : FilesOfFilter(m_strFilter))
    {
        m_list.InsertItem(row, file->file);
        m_list.SetItemText(row, 1, file->description);
        ++row;
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return CColPage::DoInit();
}

void CZYVPageGen::RefreshList()
{
    m_list.Invalidate();
}

void CZYVPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CColPage::InitResizeLayout(bFirstPass);
    double row = m_dCurrentRow;
    // Labels take the first column, values the next; two pairs share a row where they fit.
    const UINT pairs[][4] = {{2215, IDC_ZYV_GEN_DESCRIPTION, 0, 0},
                             {2221, IDC_ZYV_GEN_SYSTEM, 2226, IDC_ZYV_GEN_VERSION},
                             {2240, IDC_ZYV_GEN_OS, 2106, IDC_ZYV_GEN_FILE_LEVEL},
                             {2299, IDC_ZYV_GEN_DURATION, 2453, IDC_ZYV_GEN_INTERVAL},
                             {2205, IDC_ZYV_GEN_START, 0, 0},
                             {2067, IDC_ZYV_GEN_END, 0, 0}};
    for (const auto& pair : pairs)
    {
        if (pair[2] == 0)
        {
            PlaceInRows(pair[0], 0, Break(1), row, row + 1, bFirstPass);
            PlaceInRows(pair[1], Break(1), 1, row, row + 1, bFirstPass);
        }
        else
        {
            PlaceInRows(pair[0], 0, Break(1), row, row + 1, bFirstPass);
            PlaceInRows(pair[1], Break(1), Break(3), row, row + 1, bFirstPass);
            PlaceInRows(pair[2], Break(3), Break(4), row, row + 1, bFirstPass);
            PlaceInRows(pair[3], Break(4), 1, row, row + 1, bFirstPass);
        }
        row += 1;
    }
    PlaceInRows(IDC_ZYV_GEN_FILES_LABEL, 0, 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_ZYV_SYSTEM_LIST, 0, 1, row + 1, m_grid.m_dRows, bFirstPass);
}
