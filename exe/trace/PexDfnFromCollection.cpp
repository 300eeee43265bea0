// A trace definition rebuilt from a finished collection: its record and its configuration
// files (QAYPECFGI, QAYPELJOB, QAYPELNAMT, QAYPELCPLX, QAYPELMET with QAYPEEVENT,
// QAYPELMI), read through their QTEMP aliases, which the caller has made.
#include "PexColData.h"
#include "PexDataDefinition.h"
#include "PexDfnData.h"

#include "NumberText.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelWindow.h"

#include <functional>

namespace
{
constexpr int kMostCollectionJobs = 8;
constexpr int kMostCollectionTasks = 8;
constexpr int kMostInstructions = 8;
constexpr int kMostCollectionEvents = 10000;
constexpr int kMostPrograms = 100;
constexpr int kThreadColumns = 20;

const CString kEventStatement =
    "SELECT case when (QLMCTR = 1 AND QLMCAT = 'PGMEVT') then 0 else QLMCTR end AS COUNTER, "
    "QEVCT AS EVTCNT, "
    "QLMCAT AS CATEGORY, case when(QLMTYP <> '*ALL') then QLMTYP else QEVSSN end AS TYPE, "
    "QEVLN AS CATDESC, QEVSLN AS TYPEDESC"
    ", case when QLMFMT = 127 then '1' "
    "when QLMFMT = 143 then '2' "
    "when QLMFMT = 159 then '3' else '4' "
    "end AS FORMAT"
    " FROM QTEMP/QAYPELMET_<<LIBNAME>>_<<MBRNAME>> A"
    " LEFT OUTER JOIN QTEMP/QAYPEEVENT_<<LIBNAME>>_<<MBRNAME>> B ON "
    "(strip(qevsn,t,X'00') = qlmcat AND "
    "strip(qevssn,t,X'00') = qlmtyp AND QLMTYP <> '*ALL') OR "
    "(strip(qevsn,t,X'00') = qlmcat AND QLMTYP = '*ALL') "
    " OR "
    "(strip(qevsn,t,X'00') = qlmcat AND "
    "strip(qevssn,t,X'00') = concat('*', qlmtyp) AND QLMTYP <> '*ALL') "
    " WHERE "
    "QLMTYP <> '*NONE' AND (QLMCAT <> 'TRCTYPE' AND QLMTYP <> 'SLTEVT') ORDER BY 1 ASC, 2 ASC";

// The 21 category slots a collection's events refill; MIUSREVT is not among them.
constexpr const char* kCollectionCategories[] = {
    "BASEVT", "PGMEVT", "STGEVT", "DSKEVT",  "FAULTEVT", "JOBEVT",    "LCKEVT",    "SAREVT",    "DSKSVREVT", "OSEVT",   "JVAEVT",
    "CMNEVT", "APPEVT", "PASEEVT", "SYNCEVT", "FILSVREVT", "JRNEVT", "EXPCCHEVT", "DBEVT", "RSCAFNEVT", "VRTIOEVT"};

const CPexDfnData::Category* CollectionCategory(const CString& keyword)
{
    for (const char* each : kCollectionCategories)
        if (keyword == each)
            return CPexDfnData::FindCategory(keyword);
    return nullptr;
}

class CollectionReader
{
public:
    CollectionReader(const CPexColData& collection, IVantrelWindow* owner)
        : m_definition(collection.m_strSystemName, collection.m_strLibraryName, collection.m_strCollectionName),
          m_manager(&m_definition, owner, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE)
    {
        m_definition.SetCollectionAndLibrary(collection.m_strCollectionName, collection.m_strLibraryName);
    }
    ~CollectionReader() { m_manager.CloseCursor(); }

    // Runs the statement and hands every row to visit; FALSE when it did not run.
    bool Rows(const CString& sql, int limit, const std::function<void()>& visit)
    {
        m_definition.SetSQL(sql);
        if (!m_manager.RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1))
            return false;
        for (m_manager.MoveFirstRow(); !m_manager.IsEOF(); m_manager.MoveNextRow())
            visit();
        return true;
    }
    CString Value(const char* column)
    {
        CString value;
        m_manager.GetFieldValue(column, value);
        return value.TrimRight();
    }

private:
    CPexDataDefinition m_definition;
    CODBCDataManager m_manager;
};
} // namespace

BOOL CPexDfnData::CreateFromCollection(CPexColData collection)
{
    m_bFromCollection = TRUE;
    m_strHostVRM = collection.m_strCollectionVRM;
    m_strName = collection.m_strDefinitionName;
    m_strType = collection.m_strCollectionType;
    m_iAddThdOpt = TextToInt(collection.m_strAddThreadTask);
    m_bIntervalVary = TextToInt(collection.m_strSampleMode);
    m_bLstAllJob = TextToInt(collection.m_strListAllJobs);
    const int type = TextToInt(collection.m_strType);
    m_iType = type == 0 ? kTypeTrace : type == 1 ? kTypeProfile : kTypeStats;
    if (m_iType == kTypeStats)
    {
        m_iDtaOrg = type == 4 ? 1 : 0;
        m_strDtaOrg = type == 4 ? "HIER" : "FLAT";
    }
    m_strInterval = FormatDouble(TextToDouble(collection.m_strPMCOIntervals), 1);

    CollectionReader reader(collection, dynamic_cast<IVantrelWindow*>(GetOwnerWnd()));
    if (!reader.Rows("SELECT * FROM QTEMP/QAYPECFGI_<<LIBNAME>>_<<MBRNAME>>", 1,
                     [&]
                     {
                         m_strDefinedBy = reader.Value("QCFUSR");
                         m_strMaxStg = reader.Value("QCFSZ");
                         m_bTrcFullWrap = reader.Value("QCFWRP") != "N";
                         m_strTrcFull = m_bTrcFullWrap ? "WRAP" : "STOPTRC";
                     }))
        return FALSE;
    m_arrJobs.clear();
    if (!reader.Rows("SELECT * FROM QTEMP/QAYPELJOB_<<LIBNAME>>_<<MBRNAME>>", kMostCollectionJobs,
                     [&]
                     {
                         CJobData job;
                         job.m_strJobName = reader.Value("QLJNM");
                         job.m_strJobUser = reader.Value("QLJUSR");
                         job.m_strJobNumber = reader.Value("QLJNB");
                         for (int i = 1; i <= kThreadColumns; ++i)
                             if (const CString thread = reader.Value(("QLJTHD" + std::to_string(i)).c_str());
                                 thread != "00000000")
                                 job.m_strThreadIDs += thread;
                         m_arrJobs.push_back(job);
                     }))
        return FALSE;
    m_arrTasks.clear();
    if (!reader.Rows("SELECT * FROM QTEMP/QAYPELNAMT_<<LIBNAME>>_<<MBRNAME>>", kMostCollectionTasks,
                     [&] { m_arrTasks.push_back(CTaskData{reader.Value("QLTTNM"), CString()}); }))
        return FALSE;
    m_arrEvents[kSlotMchInst].clear();
    if (!reader.Rows("SELECT * FROM QTEMP/QAYPELCPLX_<<LIBNAME>>_<<MBRNAME>>", kMostInstructions,
                     [&]
                     {
                         CEventInfo entry;
                         entry.m_strEvent = reader.Value("QLXINM");
                         m_arrEvents[kSlotMchInst].push_back(entry);
                         m_iMchInst = entry.m_strEvent == "*ALL" ? 0 : entry.m_strEvent == "*NONE" ? 1 : 2;
                     }))
        return FALSE;
    for (const char* keyword : kCollectionCategories)
        m_arrEvents[static_cast<size_t>(FindCategory(keyword)->slot)].clear();
    if (!reader.Rows(kEventStatement, kMostCollectionEvents,
                     [&]
                     {
                         const int format = TextToInt(reader.Value("FORMAT"));
                         m_bSltEvt = TRUE;
                         const CString category = reader.Value("CATEGORY");
                         if (const Category* slot = CollectionCategory(category))
                             m_arrEvents[static_cast<size_t>(slot->slot)].push_back(
                                 CEventInfo{reader.Value("COUNTER"), category, reader.Value("TYPE"),
                                            reader.Value("TYPEDESC"), format});
                     }))
        return FALSE;
    if (m_iType == kTypeStats)
    {
        CString events;
        for (const CEventInfo& event : m_arrEvents[kSlotPgmEvt])
            events += event.m_strEvent + " ";
        const bool flag = (events.Find("*MIENTRY") >= 0 && events.Find("*MIEXIT") >= 0) || events.Find("*PRC") >= 0;
        m_iPgmBktEvt = flag && events.Find("*MISTR") >= 0 ? 0 : flag ? 2 : 1;
    }
    if (m_iType == kTypeProfile)
    {
        m_arrPrograms.clear();
        if (!reader.Rows("SELECT * FROM QTEMP/QAYPELMI_<<LIBNAME>>_<<MBRNAME>>", kMostPrograms,
                         [&]
                         {
                             m_arrPrograms.push_back(CProgramData{reader.Value("QLMNM"), reader.Value("QLMLIB"),
                                                                  reader.Value("QLMTYP"), reader.Value("QLMMNM"),
                                                                  reader.Value("QLMPNM"), reader.Value("QLMPSZ")});
                         }))
            return FALSE;
    }
    return TRUE;
}
