#pragma once
// The server-configuration page of the system properties sheet: the subsystem and job queue
// the server library's batch jobs use, the run priorities of its two job classes, the PTFs
// the component misses and the levels of the host programs its collector relies on. OK
// writes the priorities back to the host's classes.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CAppPropertiesPageServerConfig : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CAppPropertiesPageServerConfig)
public:
    static constexpr UINT kTemplate = 439;
    static constexpr UINT kSubsystem = 4352;
    static constexpr UINT kSubsystemLabel = 7064;
    static constexpr UINT kSubsystemProperties = 1117;
    static constexpr UINT kSubsystemStatus = 2955;
    static constexpr UINT kJobQueue = 1617;
    static constexpr UINT kJobQueueLabel = 3032;
    static constexpr UINT kJobQueueProperties = 1116;
    static constexpr UINT kMissingPtfs = 4144;
    static constexpr UINT kCollectPriority = 4023;
    static constexpr UINT kAnalyzePriority = 2520;
    static constexpr UINT kPtfLabel = 1771;
    static constexpr UINT kPtfList = 2348;

    CAppPropertiesPageServerConfig(const CString& system, int componentType);
    ~CAppPropertiesPageServerConfig() override;

    UINT GetTemplateID() const override { return kTemplate; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    int m_iComponentType = -1;
    CString m_strSubsystem;
    CString m_strJobQueue;
    CString m_strSubsystemLib;
    CString m_strSubsystemName;
    CString m_strJobQueueLib;
    CString m_strJobQueueName;
    CString m_strSubsystemStatus;
    CString m_strMissingPTFs;
    CString m_strCollectPriority = "1";
    CString m_strAnalyzePriority = "50";
    CString m_strServerLib = "QZKMGUI";
    CVirtualListCtrl m_list;
    BOOL m_bListReady = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnJobQProperties();
    void OnSbsProperties();
    DECLARE_MESSAGE_MAP()

private:
    void LoadFromHost(CVantrelRPC* session);
    void LoadFromServerProgram(CVantrelRPC* session);
    void Hide(UINT id);
    void OpenObjectSheet(const CString& library, const CString& name, const CString& type, const char* method);
};
