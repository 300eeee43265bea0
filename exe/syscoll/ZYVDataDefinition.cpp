#include "ZYVDataDefinition.h"

#include "AppPropertySheet.h"
#include "CMenu.h"
#include "ODBCDataManager.h"
#include "NumberText.h"
#include "SheetFactories.h"
#include "SysCollResourceIds.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <iterator>
#include <new>
#include <utility>

IMPLEMENT_DYNCREATE(CZYVDataDefinition, CVantrelQueryDefinition)

namespace
{
// The external storage systems' machine types and model names between the SSD and
// virtual-disk branches.
const struct
{
    const char* machineTypes;
    const char* model;
} kExternalStorage[] = {
    {"'2107'", "DS8000"},
    {"'1750'", "DS6000"},
    {"'2145', '2076'", "Velstor SVC"},
};

CString Padded(const CString& text, int width)
{
    return PadOrTruncate(text, width);
}
} // namespace

CZYVDataDefinition::CZYVDataDefinition()
{
    Initialise();
}

CZYVDataDefinition::CZYVDataDefinition(IVantrelWindow* owner) : CVantrelQueryDefinition(owner)
{
    Initialise();
}

CZYVDataDefinition::CZYVDataDefinition(const CString& system, const CString& library, const CString& file,
                                       const CString& member)
    : CVantrelQueryDefinition(system, library, file, member)
{
    Initialise();
}

CZYVDataDefinition::CZYVDataDefinition(CZYVDataDefinition* source) : CVantrelQueryDefinition(source)
{
    Initialise();
    if (!IsValidDefinition(source))
        return;
    m_strJobInfo = source->m_strJobInfo;
    SetJobDesc(source->GetJobDesc());
    SetTDE(source->m_strTDE);
    m_strJobType = source->m_strJobType;
    m_strThreadID = source->m_strThreadID;
    m_strCPC = source->m_strCPC;
    m_bMgtCol = source->m_bMgtCol;
    m_bHistoryCategory = source->m_bHistoryCategory;
    m_bRMember = source->m_bRMember;
    m_bIsRunning = source->IsRealTime();
}

CZYVDataDefinition::CZYVDataDefinition(CVantrelQueryDefinition* source) : CVantrelQueryDefinition(source)
{
    Initialise();
    if (IsValidDefinition(source))
        m_bIsRunning = source->IsRunning();
}

void CZYVDataDefinition::Initialise()
{
    m_iComponentType = kComponentType;
}

CZYVDataDefinition* CZYVDataDefinition::Clone()
{
    return new (std::nothrow) CZYVDataDefinition(this);
}

CString CZYVDataDefinition::GetJobDesc()
{
    if (!m_strJobDesc.IsEmpty())
        return m_strJobDesc;
    if (m_strJobInfo.Find(':') >= 0)
    {
        m_strJobDesc = m_strJobInfo;
        return m_strJobDesc;
    }
    CString name;
    CString user;
    CString number;
    if (m_strJobInfo.GetLength() == 32)
    {
        name = m_strJobInfo.Left(16);
        user = m_strJobInfo.Mid(16, 10);
        number = m_strJobInfo.Mid(26);
    }
    else if (m_strJobInfo.GetLength() == 28)
    {
        name = m_strJobInfo.Left(10);
        user = m_strJobInfo.Mid(11, 10);
        number = m_strJobInfo.Mid(22);
    }
    else
        return m_strJobDesc;
    TrimUpper(name);
    TrimUpper(user);
    m_strJobDesc = name + " / " + user + " / " + number;
    if (!m_strThreadID.IsEmpty())
        m_strJobDesc += ": " + (m_strThreadID.GetLength() == 16 ? m_strThreadID.Right(8) : m_strThreadID);
    return m_strJobDesc;
}

void CZYVDataDefinition::SetJobDesc(CString description)
{
    description.Replace("'", "");
    m_strJobDesc = description;
    const int first = description.Find(" / ");
    if (first < 0)
    {
        const int colon = description.Find(':');
        if (colon >= 0)
        {
            m_strJobInfo = description.Left(colon);
            m_strThreadID = "0000000000000000";
            m_strJobType = "T";
        }
        return;
    }
    const int second = description.Find(" / ", first + 3);
    const int colon = description.Find(':');
    if (second < 0 || colon < 0)
    {
        m_strJobInfo = description;
        return;
    }
    const CString name = description.Left(first);
    const CString user = description.Mid(first + 3, second - first - 3);
    const CString number = description.Mid(second + 3, colon - second - 3);
    m_strJobInfo = Padded(name, 11) + Padded(user, 11) + number;
    m_strThreadID = "00000000" + description.Mid(colon + 2);
}

void CZYVDataDefinition::SetJobInfo(const CString& jobKey, const CString& threadID)
{
    m_strJobDesc.Empty();
    m_strJobInfo = jobKey;
    m_strThreadID = threadID;
    SetJobDesc(GetJobDesc());
}

void CZYVDataDefinition::SetTDE(const CString& value)
{
    m_strTDE = value.GetLength() >= 3 && value.Left(1) != "'" ? "'" + value + "'" : value;
}

UINT CZYVDataDefinition::GetContextMenuResourceID() const
{
    return m_strFileName.Left(9) == "QAZKMCSAJ" ? IDR_MENU_ZYV_JOB_ANALYSIS : kContextMenuResourceID;
}

CString CZYVDataDefinition::DiskTypeExpression()
{
    CString expression = "CASE WHEN DSTYPE LIKE '67%' THEN '10K SCSI' "
                         "WHEN DSTYPE IN ('4326', '4327', '4328', '4329') THEN '15K SCSI' "
                         "WHEN DSTYPE IN ('433B', '433C', '433D', '198B', '198C', '198E', '198F', '19B0', '19A1', "
                         "'19B1') THEN '15K SAS' "
                         "WHEN DSTYPE IN ('198D', '19B7', '19A3', '19B3') THEN '10K SAS' "
                         "WHEN DSTYPE LIKE '58B%' THEN 'SSD' ";
    for (const auto& storage : kExternalStorage)
        expression += CString("WHEN DSTYPE IN (") + storage.machineTypes + ") THEN '" + storage.model + "' ";
    expression += "WHEN DSTYPE IN ('6B22') THEN 'Virtual' ELSE 'Other' END";
    return expression;
}

BOOL CZYVDataDefinition::PrepareDefinition()
{
    if (m_strParameterizedSQL.IsEmpty())
        m_strParameterizedSQL = m_strSQL;
    SetParameter("<<GRAPHHISTASC>>", CVantrelPreferences::GetInt("GraphHistAsc", 0) != 0 ? CString() : "DESC", TRUE);
    SetParameter("<<DSTYPEDESCS>>", DiskTypeExpression(), TRUE);
    SetParameter("<<TASKCOUNT>>", m_strTDE, m_strTDE.IsEmpty() ? FALSE : TRUE);
    if (!m_strCPC.IsEmpty())
        SetParameter("<<CPC>>", m_strCPC, TRUE);
    if (m_strReportDesc.Find("Disk page faults rankings") >= 0)
        m_strBucketID = "05";
    SetBucketID(m_strBucketID);
    if (!CVantrelQueryDefinition::PrepareDefinition())
        return FALSE;
    return SetASPSelection("<<DSASP>>");
}

CString CZYVDataDefinition::FormatTitle(const CString& format, CVirtualDataManager* manager)
{
    if (format.Find('<') < 0 || format.Find('>') < 0)
        return format;
    CString title = format;
    title.Replace("<job/task/thread>", m_strJobInfo);
    title = CVantrelQueryDefinition::FormatTitle(title, manager);
    const CString asp = GetParameterValue("<<DSASP>>");
    if (!asp.IsEmpty())
        title.Replace("<<DSASP>>", asp);
    title.Replace("<<JOBDESC>>", m_strJobDesc);
    return title;
}

void CZYVDataDefinition::AddPropertiesMenu(HMENU parent, BOOL reportSQLOnly)
{
    CMenu popup;
    popup.CreatePopupMenu();
    auto add = [&popup](UINT id, const char* text) { popup.AppendMenu(MF_STRING, id, text); };
    if (reportSQLOnly)
        add(ID_ZYV_PROPERTIES_REPORT_SQL, "Report SQL");
    else
    {
        add(ID_ZYV_PROPERTIES_QUICK_VIEW, m_bGraphMode ? "Quick View" : "Record Quick View");
        if (m_strReportCategory == "SUM" && !m_strSelectedInterval.IsEmpty() && m_strReportRankings != "1")
        {
            add(ID_ZYV_PROPERTIES_WAITS, "Waits");
            add(ID_ZYV_PROPERTIES_WAIT_TOTALS, "Wait bucket totals");
            add(ID_ZYV_PROPERTIES_BAD_WAITS, "Bad current waits");
            if (m_bSummarized)
                add(ID_ZYV_PROPERTIES_SITUATIONS, "Situations");
            add(ID_ZYV_PROPERTIES_DISK_UNITS, "Disk units");
            add(ID_ZYV_PROPERTIES_PHYSICAL_IO, "Physical disk I/Os");
            add(ID_ZYV_PROPERTIES_LOGICAL_DB, "Logical DB");
        }
        else if (!m_strSelectedInterval.IsEmpty() && (!m_strTDE.IsEmpty() || !m_strGroupValue.IsEmpty()))
        {
            add(ID_ZYV_PROPERTIES_WAITS, "Waits");
            add(ID_ZYV_PROPERTIES_WAIT_TOTALS, "CPU");
            add(ID_ZYV_PROPERTIES_PHYSICAL_IO, "Physical disk I/Os");
            add(ID_ZYV_PROPERTIES_LOGICAL_DB, "Logical DB");
        }
        add(ID_ZYV_PROPERTIES_REPORT_SQL, "Report SQL");
        add(ID_ZYV_PROPERTIES_ODBC, "ODBC");
    }
    add(ID_ZYV_PROPERTIES_COLLECTION, "Collection");
    CMenu* target = CMenu::FromHandle(parent);
    if (target && popup.GetMenuItemCount() > 0)
        target->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "Properties");
}

void CZYVDataDefinition::TakeRowForProperties(CODBCDataManager& manager, long row, BOOL /*groupLevel*/)
{
    if (manager.FindColumn("INTERVAL") < 0)
        return;
    CString interval;
    manager.GetFieldValue("INTERVAL", interval, row);
    interval.Trim();
    interval.Remove(',');
    if (!interval.IsEmpty() && interval.SpanIncluding("0123456789").GetLength() == interval.GetLength())
        m_strSelectedInterval = interval;
}

CPropertySheet* CZYVDataDefinition::CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                                          const CString& strRecordKey,
                                                          const std::vector<int>* pSelectedRows,
                                                          const CString& strStartPageTitle, HWND hMainFrame)
{
    m_strJobDesc.Empty();
    SetJobDesc(GetJobDesc());
    // The record key of an interval report's row is its interval; else the row's, if it had one.
    const CString interval = strRecordKey.IsEmpty() ? m_strSelectedInterval : strRecordKey;
    const char* sheetClass = nullptr;
    if (!interval.IsEmpty() && !m_strTDE.IsEmpty())
        sheetClass = "CSWIntervalReportPropSheet";
    else if (m_strReportCategory != "SUM" || interval.IsEmpty())
        return CVantrelQueryDefinition::CreateReportPropSheet(pParent, pManager, nStartPage, strRecordKey,
                                                              pSelectedRows, strStartPageTitle, hMainFrame);
    else
        sheetClass = "CSWIntervalSumReportPropSheet";
    const TypedSheetFactory factory = GetTypedSheetFactory(sheetClass);
    if (!factory)
        return nullptr;
    SheetRequest request;
    request.m_strSystem = m_strSystemName;
    request.m_strLibrary = m_strCurMember.IsEmpty() ? m_strBucketID : m_strCurMember;
    request.m_strObject = interval;
    request.m_nStartPage = nStartPage;
    request.m_pDefinition = this;
    request.m_pDataManager = pManager;
    return factory(pParent, request);
}

namespace
{
// The definition's own text entries of the view-info text, in the order they are written;
// the running flag comes after the first four.
using OwnText = CString CZYVDataDefinition::*;
const std::pair<const char*, OwnText> kViewInfoTexts[] = {
    {"m_strJobInfo", &CZYVDataDefinition::m_strJobInfo},
    {"m_strThreadID", &CZYVDataDefinition::m_strThreadID},
    {"m_strJobDesc", &CZYVDataDefinition::m_strJobDesc},
    {"m_strTDE", &CZYVDataDefinition::m_strTDE},
    {"m_strCreateCmd", &CZYVDataDefinition::m_strCreateCmd},
    {"m_strTBTAddress", &CZYVDataDefinition::m_strTBTAddress},
    {"m_strPgmName", &CZYVDataDefinition::m_strPgmName},
    {"m_strModName", &CZYVDataDefinition::m_strModName},
    {"m_strProcName", &CZYVDataDefinition::m_strProcName},
    {"m_strIntervalTimeSlice", &CZYVDataDefinition::m_strIntervalTimeSlice},
    {"m_strDuration", &CZYVDataDefinition::m_strDuration},
    {"m_strCPC", &CZYVDataDefinition::m_strCPC},
    {"m_strSubCategory", &CZYVDataDefinition::m_strSubCategory},
};
constexpr size_t kTextsBeforeRunning = 4;
} // namespace

CString CZYVDataDefinition::DumpViewInfo()
{
    m_strViewInfo = CVantrelQueryDefinition::DumpViewInfo();
    for (size_t i = 0; i < std::size(kViewInfoTexts); ++i)
    {
        if (i == kTextsBeforeRunning)
            AddViewInfoField("m_bIsRunning", m_bIsRunning);
        AddViewInfoField(kViewInfoTexts[i].first, this->*kViewInfoTexts[i].second);
    }
    AddViewInfoField("m_iReportType", m_iReportType);
    AddViewInfoField("m_bMgtCol", m_bMgtCol);
    return m_strViewInfo;
}

BOOL CZYVDataDefinition::RestoreViewInfo(CString text)
{
    m_strViewInfo = text;
    // A key is found at its first entry: the running flag and the duration the base wrote
    // earlier win over this class's own entries.
    for (const auto& [key, member] : kViewInfoTexts)
        this->*member = GetViewInfoField(key);
    m_bIsRunning = TextToInt(GetViewInfoField("m_bIsRunning"));
    m_bMgtCol = TextToInt(GetViewInfoField("m_bMgtCol")) != 0 ? TRUE : FALSE;
    return CVantrelQueryDefinition::RestoreViewInfo(text);
}
