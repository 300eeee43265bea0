#pragma once
// The host's open lists of jobs, threads and ASPs, its hardware resource list and the
// closing of open lists, each one program call on the session of thread 0 of the
// system; and the texts of job types, function types and end codes. The receivers'
// views stay valid until the next call on the same session.
#include "CString.h"
#include "Win32Types.h"

#include <memory>
#include <vector>

class CComboBox;
class CHostApiCall;
class CVantrelRPC;
class IVantrelWindow;

// A column the list is sorted by: its 0-based offset in the record, its length, its
// type ("B" binary, "DATE13" date-time, "CUSTOM" none, else character) and direction.
struct CListSortColumn
{
    int m_iOffset = 0;
    int m_iLength = 0;
    CString m_strType;
    BOOL m_bAscending = TRUE;
};

// One hardware resource of the RHRL0100 list.
struct CHardwareResource
{
    int m_iCategory = 0;
    int m_iFamilyLevel = 0;
    int m_iLineType = 0;
    CString m_strName;
    CString m_strTypeNumber;
    CString m_strModel;
    CString m_strStatus;
    CString m_strSystemAttached;
    CString m_strSerialNumber;
    CString m_strDescription;
    CString m_strKind;
    int m_iFormat = 100;
};

// An open list's receiver and what its list information says.
struct COpenListResult
{
    BYTE* m_pText = nullptr;
    BYTE* m_pRaw = nullptr;
    BYTE* m_pListInformation = nullptr; // raw view, ASP lists
    int m_iTotalRecords = 0;
    int m_iRecordsReturned = 0;
    int m_iRecordLength = 0;
    int m_iHandle = 0; // the 4-byte request handle as a big-endian number
};

class CHostListAPI
{
public:
    CHostListAPI(const CString& system, IVantrelWindow* owner);

    BOOL CloseList(int handle);
    BOOL ListASPs(const CString& format, int aspNumber, const std::vector<CListSortColumn>* sortColumns,
                  COpenListResult& result);
    BOOL ListJobs(const CString& qualifiedJob, const CString& format, CString primaryStatuses, CString activeStatuses,
                  const CString& qualifiedJobQueue, const std::vector<int>& keys,
                  const std::vector<CListSortColumn>* sortColumns, const CString& resetStatistics,
                  CString activeSubsystems, CString currentUsers, COpenListResult& result);
    BOOL ListThreads(const CString& qualifiedJob, const std::vector<int>& keys,
                     const std::vector<CListSortColumn>* sortColumns, const CString& resetStatistics,
                     COpenListResult& result);
    // Null when the list cannot be read.
    std::unique_ptr<std::vector<CHardwareResource>> ListHardwareResources();

    // The 16-byte sort information of the first sort column, or the default key.
    static std::vector<BYTE> MakeSortInformation(CVantrelRPC* session, const std::vector<CListSortColumn>* columns,
                                                 int defaultLength, int defaultType);
    // The 500-byte job selection (texts in the host's code page); extended is set when
    // the extended selection format applies.
    static std::vector<BYTE> MakeJobSelection(CVantrelRPC* session, const CString& qualifiedJob, const CString& format,
                                              CString primaryStatuses, CString activeStatuses,
                                              const CString& qualifiedJobQueue, CString activeSubsystems,
                                              CString currentUsers, bool& extended);

private:
    CVantrelRPC* Session();
    // The call of an open list, then its receiver and list information.
    BOOL TakeOpenList(CHostApiCall& call, int receiver, int information, const CString& failureText,
                      const CString& warning, COpenListResult& result);
    void ReadListInformation(const BYTE* raw, COpenListResult& result) const;

    CString m_strSystem;
    IVantrelWindow* m_pOwner;
};

void FillObjectTypeCombo(CComboBox* combo);
CString GetJobTypeText(const CString& code);
CString GetFunctionTypeText(CString code);
CString GetJobEndCodeText(const CString& code);
