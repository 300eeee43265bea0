#pragma once
// The call-stack page of a live job's sheet: the levels of the chosen thread's stack, read by
// a worker with the host's call-stack API; licensed-internal-code levels on request.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <array>
#include <functional>
#include <vector>

// One call level: program model, program, module, procedure, statements or line number,
// instruction address, offset, control boundary.
using CCallStackLevel = std::array<CString, 8>;

struct CCallStackWorkerParams : CActiveJobWorkerParams
{
    int m_iIncludeLIC = 1;
};

class CActiveJobPageCallStack : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageCallStack)
public:
    static constexpr UINT kTemplate = 425;
    static constexpr UINT kIncludeLic = 7153;
    static constexpr UINT kPageOption = 1664;
    static constexpr UINT kWorkWithProgram = 7156;
    static constexpr UINT kProgramProperties = 7157;
    static constexpr const char* kIncludeLicPreference = "CActiveJobPageCallStack_m_iIncludeLIC";

    CActiveJobPageCallStack(const CString& system, const CActiveJobRecord* record);
    ~CActiveJobPageCallStack() override;

    BOOL Refresh() override { return RefreshViaWorker(); }
    BOOL DoInit() override;
    AFX_THREADPROC GetWorkerProc() override { return &CallStackWorker; }
    CActiveJobWorkerParams* NewWorkerParams() override;
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // Work with program and its properties: one selected ILE or OPM level with a program.
    void UpdateControlVisibility() override;
    // The selected level's program: its library (QSYS unless it names one), name and object
    // type (*PGM, else *SRVPGM when only that exists); FALSE, with the message shown, when the
    // host has neither.
    BOOL LocateProgram(int row, CString& library, CString& program, CString& type);

    // The levels of a CSTK0300 receiver of the given bytes (text and raw views); LIC levels
    // only with includeLic. Counts, offsets and lengths past the bytes end the walk.
    static std::vector<CCallStackLevel> DecodeCallStack(const BYTE* text, const BYTE* raw, int size, BOOL includeLic);
    // The levels of the job's thread (none: the initial thread) as the host gives them; empty
    // when the call fails.
    static std::vector<CCallStackLevel> ReadCallStack(CVantrelRPC* connection, const CString& qualifiedJob,
                                                      const std::vector<BYTE>& threadId, BOOL includeLic);

    CVirtualListCtrl m_list;
    int m_iIncludeLIC = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnIncludeLic();
    void OnWorkWithProgram();
    void OnPgmProperties();
    // The selected level's program handed to use, once located, under the page's busy guard.
    void UseSelectedProgram(
        const std::function<void(const CString& library, const CString& program, const CString& type)>& use);
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static UINT CallStackWorker(LPVOID parameter);
};
