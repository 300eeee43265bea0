#pragma once
// The General page of the system properties sheet and the whole of the about box: the
// workstation's installation facts and, for a connected system, what the host says of
// itself, as two read-only texts for problem reports; five commands beside them.
#include "AppPropertyPage.h"
#include "CBitmap.h"

class CAppPropertiesPageGeneral : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CAppPropertiesPageGeneral)
public:
    static constexpr UINT kTemplate = 438;
    static constexpr UINT kHeading = 1377;
    static constexpr UINT kPicture = 2858;
    static constexpr UINT kClientText = 4011;
    static constexpr UINT kServerText = 4057;
    static constexpr UINT kServerLabel = 3199;
    static constexpr UINT kCopy = 2546;
    static constexpr UINT kSystemInformation = 2547;
    static constexpr UINT kDeleteHistory = 2548;
    static constexpr UINT kReportProblem = 2549;
    static constexpr UINT kOpenTemp = 2550;
    static constexpr UINT kOpenAppData = 2551;
    // The registry key under the classes root that holds one sub-key per installation.
    static constexpr const char* kInstallKey = "KVD.Vantrel";

    CAppPropertiesPageGeneral(const CString& system, int componentType, const CString& systemType);
    ~CAppPropertiesPageGeneral() override;

    UINT GetTemplateID() const override { return kTemplate; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The main text, then the server text, each with CR LF as "<BR>".
    void AppendReportText(CString& text) const;

    // The installation history from the registry, as the main text shows it.
    static CString ReadInstallHistory();

    CString m_strHeading;
    CString m_strClientInfo;
    CString m_strServerInfo;
    CString m_strServerBuild = "Unknown";
    CString m_strServerBuildDate = "Unknown";
    int m_iComponentType = -1;

protected:
    void OnSystemInformation();
    void OnDeleteInstallHistory();
    void OnReportProblem();
    void OnOpenTempFolder();
    void OnOpenAppDataFolder();
    DECLARE_MESSAGE_MAP()

private:
    CString BuildClientText();
    CString BuildHalvosServerText();
    // A partition's or console's text, read through the partition helper; "" for others.
    CString BuildPartitionServerText();
    CString PartitionName(CVantrelRPC* session);
    CString TypeModel(CVantrelRPC* session);
    void LoadServerBuildInfo();

    CBitmap m_picture;
};
