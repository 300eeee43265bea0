#include "SWIntervalSumReportPropSheet.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "JobWaitLinks.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "SheetFactories.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"

#include <algorithm>
#include <initializer_list>

IMPLEMENT_DYNAMIC(CSWIntervalSumReportPropSheet, CAppPropertySheet)

namespace
{
constexpr const char* kSumCaption = "Interval Summary";

CString StripSeparators(CString text)
{
    text.Trim();
    text.Replace(",", "");
    return text;
}
} // namespace

CSWIntervalSumReportPropSheet::CSWIntervalSumReportPropSheet(const CString& strInterval, const CString& strBucketID,
                                                             CWnd* pParent, CVantrelQueryDefinition* pDefinition,
                                                             int nStartPage, const std::vector<int>* pSelectedRows,
                                                             const CString& /*strText*/, HWND hMainFrame)
    : CAppPropertySheet(kSumCaption, pParent, nullptr, nStartPage, pSelectedRows, CString(), hMainFrame),
      m_pageBuckets(nullptr), m_pageOther(nullptr), m_pageSQL(nullptr), m_pageWaitObj(nullptr),
      m_pageHolder(nullptr), m_pageDisks(nullptr), m_pageTotalsDisk(nullptr, IntervalTotals::kPhysicalDisk),
      m_pageTotalsLogical(nullptr, IntervalTotals::kLogicalDb),
      m_pageTotalsBuckets(nullptr, IntervalTotals::kBucketTotals), m_pageTotalsIfs(nullptr, IntervalTotals::kIfs),
      m_pageTotalsSituations(nullptr, IntervalTotals::kSituations),
      m_pageTotalsBadWaits(nullptr, IntervalTotals::kBadCurrentWaits)
{
    m_pDefinition = pDefinition;
    m_bOwnsDefinition = true;
    m_strInterval = strInterval;
    m_strBucketID = strBucketID;
    InitFromDefinition(pDefinition);
}

CSWIntervalSumReportPropSheet::CSWIntervalSumReportPropSheet(const CString& strInterval, const CString& strBucketID,
                                                             CWnd* pParent, CODBCDataManager* pDataManager,
                                                             int nStartPage, const std::vector<int>* pSelectedRows,
                                                             const CString& strText, HWND hMainFrame)
    : CAppPropertySheet(kSumCaption, pParent, pDataManager, nStartPage, pSelectedRows, strText, hMainFrame),
      m_pageBuckets(pDataManager), m_pageOther(pDataManager), m_pageSQL(pDataManager),
      m_pageWaitObj(pDataManager), m_pageHolder(pDataManager), m_pageDisks(pDataManager),
      m_pageTotalsDisk(pDataManager, IntervalTotals::kPhysicalDisk),
      m_pageTotalsLogical(pDataManager, IntervalTotals::kLogicalDb),
      m_pageTotalsBuckets(pDataManager, IntervalTotals::kBucketTotals),
      m_pageTotalsIfs(pDataManager, IntervalTotals::kIfs),
      m_pageTotalsSituations(pDataManager, IntervalTotals::kSituations),
      m_pageTotalsBadWaits(pDataManager, IntervalTotals::kBadCurrentWaits)
{
    m_pDefinition = pDataManager ? pDataManager->m_pDefinition : nullptr;
    m_strDSASP = "1";
    m_strInterval = strInterval;
    m_strBucketID = strBucketID;
    InitFromDefinition(m_pDefinition);
}

CSWIntervalSumReportPropSheet::~CSWIntervalSumReportPropSheet()
{
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_pageBuckets, &m_pageOther, &m_pageSQL, &m_pageWaitObj, &m_pageHolder, &m_pageDisks,
             &m_pageTotalsDisk, &m_pageTotalsLogical, &m_pageTotalsBuckets, &m_pageTotalsIfs,
             &m_pageTotalsSituations, &m_pageTotalsBadWaits})
        if (const int index = GetPageIndex(page); index >= 0)
            RemovePage(index);
    // The manager reads its definition while it goes: it goes first.
    delete m_pGeneralDataManager;
    m_pGeneralDataManager = nullptr;
    delete m_pGeneralDefinition;
    m_pGeneralDefinition = nullptr;
    if (m_bOwnsDefinition && m_pDefinition && m_pDefinition->IsValid())
        delete m_pDefinition;
    m_pDefinition = nullptr;
}

void CSWIntervalSumReportPropSheet::InitFromDefinition(CVantrelQueryDefinition* pDefinition)
{
    if (!pDefinition)
        return;
    m_bRefreshOnActivate = TRUE;
    m_bIsVorsker = pDefinition->IsVorskerComponent() && dynamic_cast<CVorskDataDefinition*>(pDefinition);
    m_iComponentType = pDefinition->m_iComponentType;
    m_strSystemName = pDefinition->m_strSystemName;
    m_strSystem = CapitalizeFirst(pDefinition->m_strSystemName);
    m_strLibrary = CapitalizeFirst(pDefinition->GetLibraryName());
    m_strMember = CapitalizeFirst(pDefinition->m_strCurMember.IsEmpty() ? pDefinition->GetMemberName()
                                                                        : pDefinition->m_strCurMember);
    m_strReportVRM = pDefinition->GetReportVRM();
    if (m_strBucketID.IsEmpty())
        m_strBucketID = pDefinition->m_strBucketID;
    CString title =
        CString(kSumCaption) + " " + GetComponentCode(m_iComponentType) + " " + m_strLibrary + "/" + m_strMember;
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0)
        title = m_strSystem + ": " + title;
    SetTitleWithSystem(title);
    CString error;
    SetGeneralInfo(m_strInterval, m_strDSASP, error);
    AddPages();
}

void CSWIntervalSumReportPropSheet::AddPages()
{
    if (m_bPagesAdded)
        return;
    m_bPagesAdded = TRUE;
    if (m_pDataManager && m_pDataManager->m_pDefinition)
        AddRecordQuickViewPage();
    const int reportMode = CVantrelPreferences::GetInt("ReportMode", 2);
    const bool summarized = m_pDefinition && m_pDefinition->m_bSummarized;
    auto addTotals = [this](CSWIntervalSumReportPageTotals& page)
    { AddPropertyPage(&page, 0, IntervalTotals::Caption(page.m_iTotalsType)); };
    if (!m_strInterval.IsEmpty() && m_pDefinition)
    {
        AddPropertyPage(&m_pageBuckets, 0, "Waits");
        if (m_bIsVorsker)
        {
            if (summarized)
                addTotals(m_pageTotalsBuckets);
            AddPropertyPage(&m_pageWaitObj, 0, "Objects waited on");
            AddPropertyPage(&m_pageHolder, 0, "Holders");
            AddPropertyPage(&m_pageSQL, 0, "SQL statistics");
            if (summarized)
            {
                for (CSWIntervalSumReportPageTotals* page :
                     {&m_pageTotalsBadWaits, &m_pageTotalsSituations, &m_pageTotalsDisk, &m_pageTotalsLogical})
                    addTotals(*page);
                if (reportMode == 2)
                    addTotals(m_pageTotalsIfs);
            }
            if (reportMode == 2)
                AddPropertyPage(&m_pageOther, 0, "Other statistics");
        }
        else
        {
            addTotals(m_pageTotalsBuckets);
            addTotals(m_pageTotalsBadWaits);
            if (summarized)
                addTotals(m_pageTotalsSituations);
            // Its template's title is its caption.
            AddPropertyPage(&m_pageDisks, 0, CString());
            addTotals(m_pageTotalsDisk);
            addTotals(m_pageTotalsLogical);
        }
    }
    CAppPropertySheet::AddPages();
}

BOOL CSWIntervalSumReportPropSheet::IsSQLRunning()
{
    if (CAppPropertySheet::IsSQLRunning())
        return TRUE;
    return m_pGeneralDataManager && (m_pGeneralDataManager->IsRunning() || m_pGeneralDataManager->IsBusy());
}

BOOL CSWIntervalSumReportPropSheet::IsBusy() const
{
    if (CAppPropertySheet::IsBusy() || !m_pDefinition)
        return TRUE;
    return m_pGeneralDataManager && m_pGeneralDataManager->IsBusy();
}

BOOL CSWIntervalSumReportPropSheet::IsGeneralInfoBusy() const
{
    // The page that asks is busy itself while it steps: only the sheet's own state counts.
    return CVantrelView::IsBusy() || !m_pDefinition || (m_pGeneralDataManager && m_pGeneralDataManager->IsBusy());
}

BOOL CSWIntervalSumReportPropSheet::ResetDataManagers(const CString& strSystem)
{
    const BOOL result = CAppPropertySheet::ResetDataManagers(strSystem);
    if (m_pGeneralDataManager && m_pGeneralDataManager->GetSystemName().CompareNoCase(strSystem.GetString()) == 0)
        m_pGeneralDataManager->Reset();
    return result;
}

CString CSWIntervalSumReportPropSheet::BuildStatement(CString& strError) const
{
    const int vrm = TextToInt(m_strReportVRM);
    const bool summarized = m_pDefinition && m_pDefinition->m_bSummarized;
    const CString versions = m_pDefinition ? m_pDefinition->m_strCategoryVersionSQL : CString();
    if (m_iComponentType == CVorskDataDefinition::kComponentType)
    {
        if (vrm != 710 && summarized && versions.Find(", 47") >= 0)
            return "SELECT * FROM <<LIBNAME>>/QAZKMVKINTSUM_<<MBRNAME>> ORDER BY 1";
        const bool additions = summarized && vrm != 710;
        CString s = "select INTI.INTERVAL AS INTERVAL, \n";
        s += "MAX(WAITJOBS) AS WAITJOBS, MAX(HELDJOBS) AS HELDJOBS, MAX(ASELTDECNT) AS TOTACT, MAX( SYSTDECNT) - "
             "MAX(ASELTDECNT)  AS TOTIDL, AVG(AVGINTDUR) AS AVGINTDUR, MAX(JSTOTAL) * 1000 AS INTTOTCPU, \n";
        s += "CASE WHEN MAX(JSCFGAV) > 0 THEN DEC(MAX(JSTOTAL)/DOUBLE(MAX(JSCFGAV)) * 100.00, 15, 2) ELSE 0 END AS "
             "PCTSYSCPU,  MAX(ISTARTTOD) AS ISTARTTOD \n";
        if (additions && vrm >= 720)
            s += ", AVG(DOUBLE(CURTMPSTG))/1073741824 AS SYAJOBTMPGB \n";
        s += "FROM QTEMP/QAPYVKINTI_<<LIBNAME>>_<<MBRNAME>> INTI LEFT OUTER JOIN QTEMP/QAPYVKSYS_<<LIBNAME>>_<<MBRNAME>> "
             "CPU ON CPU.INTERVAL = INTI.INTERVAL \n";
        s += "LEFT OUTER JOIN (\n";
        s += "SELECT GAP.INTERVAL, SUM(case when WOSEGTYP <> '0000' AND WOOBJTYP <> '0000' THEN 1 ELSE 0 END) AS "
             "WAITJOBS, SUM(CASE WHEN GAP.HTASKCNT > 0 AND CURRSTATE = 'WAIT' THEN 1 ElSE 0 END) AS HELDJOBS, "
             "AVG(GAP.TDEUSECS) AS AVGINTDUR \n";
        if (additions)
        {
            if (vrm >= 720)
                s += ", SUM(DOUBLE(CURTMPSTG)) AS CURTMPSTG \n";
            s += "FROM <<LIBNAME>>/QAZKMVKGAP_<<MBRNAME>> GAP LEFT OUTER JOIN QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> "
                 "TDE ON GAP.TDEINT = TDE.INTERVAL  AND GAP.TASKCOUNT = TDE.TASKCOUNT \n";
            s += "LEFT OUTER JOIN QTEMP/QAPYVKPRC_<<LIBNAME>>_<<MBRNAME>> PRC ON TDE.INTERVAL = PRC.INTERVAL  AND "
                 "TDE.TASKCOUNT = PRC.TASKCOUNT GROUP BY GAP.INTERVAL) TDE \n";
        }
        else
            s += "FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> GAP GROUP BY GAP.INTERVAL) TDE \n";
        s += "ON INTI.INTERVAL = TDE.INTERVAL \n";
        s += "GROUP BY INTI.INTERVAL ORDER BY 1 \n";
        return s;
    }
    if (summarized && vrm >= 720 && versions.Find(", 103") >= 0)
        return "SELECT * FROM <<LIBNAME>>/QAZKMCSINTSUM_<<MBRNAME>> ORDER BY 1";
    if (!m_pDefinition)
        return CString();
    CReportCatalogFilter filter = m_pDefinition->GetReportCatalogFilter();
    filter.m_strCategory = "COL";
    filter.m_strSubType.Empty();
    filter.m_strRankings.Empty();
    filter.m_strReportID = "10";
    const CReportCatalogListPtr entries = CReportCatalog::GetCatalogEntries(false, filter);
    if (!entries || entries->empty())
    {
        strError = "Unable to load SQL statement: Category COL, ID 10";
        return CString();
    }
    return entries->front()->m_strSQL;
}

CString CSWIntervalSumReportPropSheet::Field(const CString& column) const
{
    CString value;
    if (m_pGeneralDataManager && m_pGeneralDataManager->FindColumn(column) >= 0)
        m_pGeneralDataManager->GetFieldValue(column, value);
    return value.Trim();
}

CString CSWIntervalSumReportPropSheet::RangeMessage(int first, long count) const
{
    return "Interval must be between " + IntToString(first) + " and " + IntToString(first + static_cast<int>(count) - 1);
}

void CSWIntervalSumReportPropSheet::ClearGeneralValues()
{
    for (CString* text : {&m_strISTARTTOD, &m_strAVGINTDUR, &m_strINTTOTCPU, &m_strPCTSYSCPU, &m_strTOTACT,
                          &m_strTOTIDL, &m_strWAITJOBS, &m_strHELDJOBS})
        text->Empty();
}

void CSWIntervalSumReportPropSheet::ReadGeneralValues()
{
    auto duration = [this](const char* column)
    {
        const CString value = Field(column);
        return value.IsEmpty() ? value : FormatDurationText(TextToInt64(value), false, 3);
    };
    auto percent = [this](const char* column)
    {
        const CString value = Field(column);
        return value.IsEmpty() ? value : value + "%";
    };
    m_strISTARTTOD = Field("ISTARTTOD");
    m_strAVGINTDUR = duration("AVGINTDUR");
    m_strSYAJOBTMPGB = Field("SYAJOBTMPGB");
    if (m_bIsVorsker)
    {
        m_strINTTOTCPU = duration("INTTOTCPU");
        m_strPCTSYSCPU = percent("PCTSYSCPU");
        m_strHELDJOBS = Field("HELDJOBS");
        m_strWAITJOBS = Field("WAITJOBS");
        m_strTOTACT = Field("TOTACT");
        m_strTOTIDL = Field("TOTIDL");
        return;
    }
    m_strPCTTOTCPU = percent("PCTTOTCPU");
    m_strPCTSQLCPU = percent("PCTSQLCPU");
    m_strPCTWRTOVER = percent("PCTWRTOVER");
    m_strSCALEDCPU = percent("SCALEDCPU");
    m_strTMPPCTUSED = percent("TMPPCTUSED");
    m_strOPENRATE = Field("OPENRATE");
    m_strRDAVGRSP = Field("RDAVGRSP");
    m_strWRTAVGRSP = Field("WRTAVGRSP");
    m_strMCHPOOLFLT = Field("MCHPOOLFLT");
    m_strCPC = Field("CPC");
    m_strVP = Field("VP");
    m_strTOTTMPGB = Field("TOTTMPGB");
}

BOOL CSWIntervalSumReportPropSheet::SetGeneralInfo(CString strInterval, const CString& strDSASP, CString& strError)
{
    m_bRefreshOnActivate = TRUE;
    if (strInterval.IsEmpty())
    {
        strError = kLoading;
        ClearGeneralValues();
        return FALSE;
    }
    const HWND window = GetSafeHwnd();
    if (window)
        SetBusy(TRUE, FALSE);
    strInterval.Trim();
    if (strInterval == "-1")
        strInterval = "1";
    m_strInterval = StripSeparators(strInterval);
    m_strDSASP = strDSASP;
    BOOL shown = FALSE;
    [&]
    {
        CString statement = BuildStatement(strError);
        if (statement.IsEmpty())
            return;
        statement.Replace("<<DSASP>>", m_strDSASP);
        const bool rerun = m_strDSASP != m_strLastDSASP || m_strISTARTTOD.IsEmpty() || !m_pGeneralDataManager;
        m_strLastDSASP = m_strDSASP;
        if (!IsDecimalDigits(m_strInterval))
        {
            strError = RangeMessage(std::max(1, TextToInt(m_strFirstInterval)),
                                    m_pGeneralDataManager ? m_pGeneralDataManager->GetRecordCount() : 0);
            return;
        }
        if (rerun)
        {
            if (!m_pGeneralDefinition)
            {
                if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(m_pDefinition))
                    m_pGeneralDefinition = new CVorskDataDefinition(*vorsk);
                else
                    m_pGeneralDefinition = m_pDefinition->CreateNewDefinition();
            }
            m_pGeneralDefinition->m_strReportCategory = "SUM";
            m_pGeneralDefinition->SetParameterizedSQL(statement);
            m_pGeneralDefinition->SetNewSQL(statement);
            m_pGeneralDefinition->SetJobGroupType("0");
            m_pGeneralDefinition->PrepareDefinition();
            delete m_pGeneralDataManager;
            // Before the sheet's window exists, the main window owns its statements.
            m_pGeneralDataManager = new CODBCDataManager(m_pGeneralDefinition, window ? this : nullptr, FALSE, 0,
                                                         CString(), FALSE, TRUE, m_hWndParent, nullptr, TRUE);
            // One small row per interval: the whole result, read once.
            m_pGeneralDataManager->RetrieveAllRecordsIntoCache(FALSE, 1000000, FALSE, FALSE, FALSE, -1);
            // The read has ended here; its end message may reach no window of the sheet yet.
            m_pGeneralDataManager->m_bRunning.exchange(false);
        }
        CODBCDataManager* manager = m_pGeneralDataManager;
        if (manager->IsCanceled())
        {
            strError = "SQL error: " + manager->GetLastErrorText();
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CSWIntervalSumReportPropSheet::SetGeneralInfo");
            VANTREL_LOG("SQL statement in Interval Summary - General section failed\r\nLast SQL error: " +
                            manager->GetLastErrorText() + "\r\n\r\nStatement: " + m_pGeneralDefinition->m_strSQL,
                        LOG_ERROR, "CSWIntervalSumReportPropSheet::SetGeneralInfo");
            return;
        }
        const long count = manager->GetRecordCount();
        if (count <= 0)
        {
            strError = "No data found";
            return;
        }
        if (rerun)
        {
            CString first;
            manager->GetFieldValue("INTERVAL", first, 0);
            m_strFirstInterval = first.Trim().IsEmpty() ? CString("1") : first;
        }
        const int firstInterval = TextToInt(m_strFirstInterval);
        const long row = TextToInt(m_strInterval) - firstInterval;
        if (row < 0 || row > count - 1)
        {
            strError = RangeMessage(firstInterval, count);
            return;
        }
        manager->m_lCurrentRow = row;
        ReadGeneralValues();
        m_bRefreshOnActivate = m_strISTARTTOD.IsEmpty();
        shown = TRUE;
    }();
    if (!shown)
    {
        m_bRefreshOnActivate = TRUE;
        ClearGeneralValues();
    }
    if (window && ::IsWindow(window))
        SetBusy(FALSE, FALSE);
    return shown;
}

BOOL CSWIntervalSumReportPropSheet::CanStep(CString& strMessage)
{
    m_iNavMessageKind = 0;
    if (IsGeneralInfoBusy())
    {
        strMessage = kLoading;
        m_iNavMessageKind = 2;
        return FALSE;
    }
    if (!m_pGeneralDataManager)
    {
        strMessage = "Property sheet data manager not set";
        return FALSE;
    }
    return TRUE;
}

BOOL CSWIntervalSumReportPropSheet::NextInterval(CString& strMessage)
{
    if (!CanStep(strMessage))
        return FALSE;
    const int current = TextToInt(m_strInterval);
    const int first = TextToInt(m_strFirstInterval);
    const long count = m_pGeneralDataManager->GetRecordCount();
    if (current - first + 1 < count)
    {
        m_strInterval = IntToString(current + 1);
        const long row = current + 1 - first;
        if (row >= 0 && (row <= count - 1 || count < 1))
        {
            m_pGeneralDataManager->m_lCurrentRow = row;
            return TRUE;
        }
    }
    strMessage = RangeMessage(first, count);
    return FALSE;
}

BOOL CSWIntervalSumReportPropSheet::PreviousInterval(CString& strMessage)
{
    if (!CanStep(strMessage))
        return FALSE;
    const int current = TextToInt(m_strInterval);
    const int first = TextToInt(m_strFirstInterval);
    const long count = m_pGeneralDataManager->GetRecordCount();
    if (first < current)
    {
        m_strInterval = IntToString(current - 1);
        const long row = current - 1 - first;
        if (row >= 0 && (row <= count - 1 || count < 1))
        {
            m_pGeneralDataManager->m_lCurrentRow = row;
            return TRUE;
        }
    }
    strMessage = RangeMessage(first, count);
    return FALSE;
}

CString CSWIntervalSumReportPropSheet::GetViewInfoText()
{
    CVantrelQueryDefinition* d = m_pDefinition;
    if (!d || IsBusy())
        return CString();
    CString text = "vantrel:///viewinfo1[type=" + CString(kClassName) + ",sys=" + d->m_strSystemName +
                   ",comp=" + (m_bIsVorsker ? "VK" : "CS") + ",lib=" + d->GetLibraryName() +
                   ",col=" + d->GetCollectionName() + ",page=" + IntToString(GetActiveIndex() - 1) +
                   ",interval=" + m_strInterval;
    if (m_bIsVorsker)
        text += ",summarized=" + CString(d->m_bSummarized ? "1" : "0");
    return text + ",category=" + d->m_strReportCategory + ",vrm=" + d->GetReportVRM() + "]";
}

void CSWIntervalSumReportPropSheet::Install()
{
    SetIntervalSummarySheetMaker(
        [](const CIntervalSheetRequest& request) -> CPropertySheet*
        {
            const CString bucket = request.pDefinition->m_strBucketID;
            if (request.pManager)
                return new CSWIntervalSumReportPropSheet(request.strInterval, bucket, request.pParent,
                                                         request.pManager, request.nStartPage, request.pSelectedRows,
                                                         request.strStartPageTitle, request.hMainFrame);
            return new CSWIntervalSumReportPropSheet(request.strInterval, bucket, request.pParent,
                                                     request.pDefinition->Clone(), request.nStartPage,
                                                     request.pSelectedRows, request.strStartPageTitle,
                                                     request.hMainFrame);
        });
    RegisterTypedSheetFactory(kClassName,
                              [](CWnd* owner, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  if (!request.m_pDefinition)
                                      return nullptr;
                                  const CString bucket = request.m_pDefinition->m_strBucketID;
                                  // The rows the opener chose: without them the sheet would take the
                                  // owner's and drop the record page.
                                  const std::vector<int> rows = request.m_pDefinition->m_vecSelectedRows;
                                  if (auto* manager = dynamic_cast<CODBCDataManager*>(request.m_pDataManager))
                                      return new CSWIntervalSumReportPropSheet(request.m_strObject, bucket, owner,
                                                                               manager, request.m_nStartPage, &rows,
                                                                               CString(), nullptr);
                                  return new CSWIntervalSumReportPropSheet(
                                      request.m_strObject, bucket, owner, request.m_pDefinition->CreateNewDefinition(),
                                      request.m_nStartPage, nullptr, CString(), nullptr);
                              });
}
