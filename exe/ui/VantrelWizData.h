#pragma once
// The data a collection wizard carries beside its sheet: the host system and owner
// window, the product's subsystem and job queue as the host configures them, the
// submit-job options remembered from one wizard run to the next, and the host release.
// CheckHost says whether the wizard may start work on the host.
#include "CString.h"
#include "WndPair.h"

#include <array>

class CVantrelRPC;
class CWnd;

class CVantrelWizData
{
public:
    // The remembered submit-job options, in the order they are written back.
    enum SubmitOption
    {
        kUser,
        kJob,
        kSysLibl,
        kCurLib,
        kInlLibl,
        kAllowMultipleThreads,
        kSpooledFileAction,
        kJobDescription,
        kJobDescriptionLibrary,
        kSubmitOptionCount
    };
    struct SubmitOptionPreference
    {
        const char* m_pszName;
        const char* m_pszDefault;
    };
    static const std::array<SubmitOptionPreference, kSubmitOptionCount>& SubmitOptionPreferences();
    static constexpr const char* kCaption = "KVD Vantrel for Halvos";
    static constexpr int kDefaultRelease = 730;

    // pSource carries the option value of the partition-data wizard (its integer field).
    CVantrelWizData(CWnd* pOwner, const CString& strSystem, const CString& strLibrary, const CString& strName,
                    const CString& strComponent, const int* pSource = nullptr);
    // Writes the submit-job options back, so the next wizard starts with them.
    virtual ~CVantrelWizData();
    CVantrelWizData(const CVantrelWizData&) = delete;
    CVantrelWizData& operator=(const CVantrelWizData&) = delete;

    CVantrelRPC* GetRPCConnection();
    // 1 when the subsystem and job queue exist and the subsystem runs; else 0 after a message.
    virtual int CheckHost();
    void ReloadJobQueue();
    CWnd* GetOwnerWnd() const { return m_owner.Get(); }
    void SetOwnerWnd(CWnd* owner) { m_owner.Set(owner); }

    CString& Option(SubmitOption option) { return m_strSubmit[option]; }
    const CString& Option(SubmitOption option) const { return m_strSubmit[option]; }

    CString m_strSystem;
    CString m_strComponent;
    CString m_strLibrary;
    CString m_strName;
    CString m_strSubsystem;
    CString m_strSubsystemLibrary;
    CString m_strJobQueue;
    CString m_strJobQueueLibrary;
    std::array<CString, kSubmitOptionCount> m_strSubmit;
    int m_nSpare = 0;
    int m_nHostRelease = kDefaultRelease;
    int m_nOption = 1;
    const int* m_pSource = nullptr;

private:
    // Takes the entries the data area holds; false leaves the fields as they were.
    bool ReadJobQueue();
    int Refuse(const CString& text);

    // The options as read, so that only changed ones are written back.
    std::array<CString, kSubmitOptionCount> m_strSubmitRead;

    CWndPair m_owner;
};
