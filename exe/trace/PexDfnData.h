#pragma once
// One trace definition of the host's PEX facility: name, type and options, the selected
// jobs, tasks, programs and events, and the catalogue of events the host's release
// offers. It writes the host's ADDPEXDFN command and a readable summary, reads itself
// back from a command text, a stored QUSRSYS/QAPEXDFN member or a finished collection's
// configuration files, and saves itself on the host.
#include "JobData.h"
#include "TaskData.h"
#include "VantrelWizData.h"

#include <array>
#include <map>
#include <vector>

class CPexColData;
class CPexDfnBytes;
class CVantrelRPC;

class CEventInfo
{
public:
    CString m_strCounter;
    CString m_strCategory;
    CString m_strEvent;
    CString m_strDescription;
    int m_iFormat = 0;

    bool operator==(const CEventInfo&) const = default;
};

class CProgramData
{
public:
    CString m_strProgram;
    CString m_strLibrary;
    CString m_strType;
    CString m_strModule;
    CString m_strProcedure;
    CString m_strPaneSize;

    bool operator==(const CProgramData&) const = default;
};

using CEventInfoArray = std::vector<CEventInfo>;

class CPexDfnData : public CVantrelWizData
{
public:
    // The event lists by slot; pages and readers address them by these numbers.
    enum EventSlot
    {
        kSlotTrcType = 0,
        kSlotMchInst = 1,
        kSlotBasEvt = 2,
        kSlotPgmEvt,
        kSlotStgEvt,
        kSlotDskEvt,
        kSlotFaultEvt,
        kSlotJobEvt,
        kSlotLckEvt,
        kSlotSarEvt,
        kSlotDskSvrEvt,
        kSlotOsEvt,
        kSlotJvaEvt,
        kSlotCmnEvt,
        kSlotMiUsrEvt,
        kSlotAppEvt,
        kSlotPaseEvt,
        kSlotSyncEvt,
        kSlotJrnEvt,
        kSlotFilSvrEvt,
        kSlotExpCchEvt,
        kSlotRscAfnEvt,
        kSlotDbEvt,
        kSlotVrtIoEvt = 23,
        kSlotCategory = 24,
        kSlotCatalogBasEvt = 27,
        kSlotCatalogCmnEvt = 38,
        kSlotCatalogAppEvt = 41,
        kSlotCatalogDbEvt = 47,
        kSlotCatalogRscAfnEvt = 48,
        kSlotCatalogVrtIoEvt = 49,
        kSlotCount = 51
    };
    enum DefinitionType
    {
        kTypeStats = 0,
        kTypeProfile = 1,
        kTypeTrace = 2
    };
    // One event category: its keyword in the selection and the command, its selection
    // slot, its keyword and slot in the catalogue (-1: none), its description in the
    // category list and its heading in the summary.
    struct Category
    {
        const char* keyword;
        int slot;
        const char* catalogKeyword;
        int catalogSlot;
        const char* description;
        const char* heading;
    };
    // The 22 categories in selection-slot order.
    static const std::vector<Category>& Categories();
    static const Category* FindCategory(const CString& keyword);
    static constexpr int kThreadIdLength = 8;
    static constexpr const char* kLibrary = "QUSRSYS";
    static constexpr const char* kFile = "QAPEXDFN";
    static constexpr const char* kRemoveFailed = "Unable to remove existing definition ";
    static constexpr const char* kUnreadable =
        "Unable to read PEX definition.  The data structure was not recognized.";

    CPexDfnData(CWnd* pOwner, const CString& strSystem);
    ~CPexDfnData() override;

    // The host's release, then the category list and the catalogue (appended).
    void BuildEventTable();
    // The category list and the catalogue for the release already in m_strHostVRM.
    void FillEventTable();
    void AddEvent(CEventInfoArray& list, const CString& group, const CString& description, const CString& keyword);
    CString GetEventDescription(const CString& group, const CString& keyword) const;
    int HostRelease() const;
    // "*ALL", "*NEW" or "*CURRENT" for an add-threads option.
    static CString AddThreadOptionKeyword(int option);

    // Command text and summary.
    CString GetAddCommand() const;
    CString BuildCategoryParameter(const CString& category, const CEventInfoArray& list, BOOL withCounters) const;
    CString GetSummary();
    CString FormatCategorySummary(const CEventInfoArray& list, const CString& title) const;

    // Command parser.
    BOOL ParseDefinitionCommand(const CString& system, const CString& commandText);
    void AddCategoryEvents(const CString& description, const CString& keyword, CEventInfoArray* list,
                           CString value) const;

    // Stored definitions.
    BOOL ReadDefinition(const CString& system, const CString& name);
    BOOL SaveDefinition(const CString& name, CString& errorText);
    // Removes the stored definition and adds this one; when the host refuses the new one,
    // the old one is added back and errorText says so.
    BOOL ReplaceDefinition(const CString& name, CString& errorText);
    // The same for any add command of the name, on the session of the system.
    static BOOL ReplaceStoredDefinition(CVantrelRPC* session, const CString& system, const CString& name,
                                        const CString& addCommand, CString& errorText);
    void SetJobsFromList(const CString& text);
    // The number of records a copied member's count text gives; -1 when the text is no
    // number of records above 0 that the space can hold.
    static int StoredRecordCount(const CString& countText);
    // The records of a stored member as its user space holds them: FALSE when they are not
    // read, and the bytes marked failed when a field lies outside them.
    BOOL ReadStoredBytes(CPexDfnBytes& bytes);

    // From a finished collection's configuration files (their QTEMP aliases must exist).
    BOOL CreateFromCollection(CPexColData collection);

    CString m_strDefinedBy;
    int m_iType = kTypeStats;
    int m_iLoadedType = -1;
    CString m_strType = "*STATS";
    CString m_strTrcType = "*CALLRTN";
    CString m_strText = "Gavrex generated definition";
    int m_iDtaOrg = 0;
    CString m_strDtaOrg;
    CString m_strLevel = "*STANDARD";
    CString m_strPgmBktEvt = "*DFT";
    CString m_strSltEvt = "*NO";
    CEventInfoArray m_arrLicBrktEvents;
    int m_iPgmBktEvt = 0;
    BOOL m_bSltEvt = FALSE;
    BOOL m_bTrcCallRtn = TRUE;
    BOOL m_bTrcBasic = FALSE;
    BOOL m_bTrcDskIO1 = FALSE;
    BOOL m_bTrcDskIO2 = FALSE;
    BOOL m_bTrcDskSvr = FALSE;
    BOOL m_bTrcDskStg = FALSE;
    BOOL m_bTrcVrtAdr = FALSE;
    BOOL m_bTrcPgmAct = FALSE;
    BOOL m_bTrcFileOpen = FALSE;
    BOOL m_bTrcPrfDta = FALSE;
    BOOL m_bTrcTaskSwt = FALSE;
    BOOL m_bTrcHeap = FALSE;
    CString m_strMaxStg = "500000";
    CString m_strTrcFull;
    BOOL m_bTrcFullWrap = FALSE;
    BOOL m_bTrcTypeEvents = FALSE;
    int m_iAddThdOpt = 0;
    BOOL m_bLstAllJob = FALSE;
    BOOL m_bIntervalVary = FALSE;
    std::array<CEventInfoArray, kSlotCount> m_arrEvents;
    std::map<CString, CString> m_mapEventDesc;
    CString m_strInterval = "200";
    int m_iJobOption = -1;
    int m_iTaskOption = -1;
    std::vector<CJobData> m_arrJobs;
    std::vector<CTaskData> m_arrTasks;
    std::vector<CProgramData> m_arrPrograms;
    int m_iRtvJobCount = 0;
    int m_iRtvTaskCount = 0;
    int m_iRtvMIInstCount = 0;
    int m_iRtvEventIndex = 0;
    std::array<int, 8> m_aiRtvEventEnd = {};
    int m_iMchInst = 1;
    CString m_strHostVRM;
    BOOL m_bFromCollection = FALSE;

private:
    // The stored member's section readers; each returns FALSE on what it cannot read.
    BOOL ReadTaskNames(CPexDfnBytes& bytes, int& position);
    BOOL ReadMIInstructions(CPexDfnBytes& bytes, int& position);
    BOOL ReadJobSection(CPexDfnBytes& bytes, int section);
    BOOL ReadProgramSection(CPexDfnBytes& bytes, int section);
    BOOL ReadEventSection(CPexDfnBytes& bytes, int section);
    void ParseJobList(const CString& value);
    void ParseProgramList(const CString& value);
    void ShowReadError(const CString& text) const;
};
