#pragma once
// What the job-wait definition reaches of higher subsystems: each owner registers its
// maker at start; until then the definition answers as the base definition does.
#include "CString.h"
#include "SystemCollectionDefinition.h"
#include "Win32Types.h"

#include <functional>
#include <vector>

class CODBCDataManager;
class CPropertySheet;
class CVorskDataDefinition;
class CWnd;

struct CIntervalSheetRequest
{
    CVorskDataDefinition* pDefinition = nullptr;
    CWnd* pParent = nullptr;
    CODBCDataManager* pManager = nullptr;
    int nStartPage = 0;
    CString strInterval;
    const std::vector<int>* pSelectedRows = nullptr;
    CString strStartPageTitle;
    HWND hMainFrame = nullptr;
};

// The interval detail sheet of one thread or task, and the interval summary sheet.
using IntervalSheetMaker = std::function<CPropertySheet*(const CIntervalSheetRequest& request)>;
void SetIntervalDetailSheetMaker(IntervalSheetMaker maker);
IntervalSheetMaker GetIntervalDetailSheetMaker();
void SetIntervalSummarySheetMaker(IntervalSheetMaker maker);
IntervalSheetMaker GetIntervalSummarySheetMaker();

// Opens a new report: hands the definition to the data viewer of its collection, which
// then owns it. FALSE, with the definition still the caller's, when no viewer took it.
using JobWaitReportOpener = std::function<BOOL(CVorskDataDefinition* definition)>;
void SetJobWaitReportOpener(JobWaitReportOpener opener);
BOOL OpenJobWaitReport(CVorskDataDefinition* definition);

// The split dialog of the collection-management subsystem: what it is opened with and what
// the analyst chose. Unregistered, no split is offered an answer and nothing is split.
struct CSplitCollectionRequest
{
    CString strSystem;
    CString strLibrary;
    CString strMember;
    CString strRelease;
    CWnd* pParent = nullptr;
    CString strTimeStart;
    CString strTimeEnd;
    int iComponentType = 1;
};
struct CSplitCollectionChoice
{
    CString strTargetLibrary;
    CString strNewName;
    int iFirst = 0;
    int iSecond = 0;
    int iLastInterval = 0;
    bool bEqualParts = false;
    bool bBatch = false;
    // The target library already holds a run-information file.
    bool bTargetHasFiles = false;
    // Trace collections: 0 one time range, 1 minutes per collection; the range's first and
    // last timestamps (with their microseconds).
    int iSplitMethod = 0;
    CString strStartTimestamp;
    CString strEndTimestamp;
};
// TRUE when the analyst pressed OK.
using SplitCollectionDialog =
    std::function<BOOL(const CSplitCollectionRequest& request, CSplitCollectionChoice& choice)>;
void SetSplitCollectionDialog(SplitCollectionDialog dialog);
SplitCollectionDialog GetSplitCollectionDialog();

// The live list of the host's active jobs, or of the jobs on job queues, behind the job-wait
// wizard's add-jobs dialog; made by the subsystem that owns the job list.
class CListCtrl;
class IActiveJobPicker
{
public:
    virtual ~IActiveJobPicker() = default;
    virtual void SetListCtrl(CListCtrl* list) = 0;
    // The filters remembered and the list filled anew; FALSE with the error text set.
    virtual BOOL FillList(BOOL reset, BOOL fromJobQueues, const CString& jobName, const CString& jobUser,
                          const CString& jobNumber, const CString& currentUser, const CString& subsystem) = 0;
    virtual CString GetError() const = 0;
    virtual void Release() = 0;
};
// Unregistered, the list stays empty and every fill fails with kNoActiveJobListText.
inline constexpr const char* kNoActiveJobListText =
    "Unable to build list.  Check the Vantrel Message View for more details.";
using ActiveJobPickerMaker = std::function<IActiveJobPicker*(const CString& system)>;
void SetActiveJobPickerMaker(ActiveJobPickerMaker maker);
// A new picker the caller owns; null while none is registered.
IActiveJobPicker* MakeActiveJobPicker(const CString& system);
