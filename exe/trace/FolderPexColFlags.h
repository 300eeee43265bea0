#pragma once
// The flags text of a trace collection decoded: the options it holds, its event types,
// which optional trace files are present and the report versions that choose its reports.
#include "FolderCollectionFlags.h"

class CFolderPexColFlags : public CFolderCollectionFlags
{
public:
    CFolderPexColFlags() = default;
    CFolderPexColFlags(const CFolderPexColFlags& other) = default;

    // Stores the texts, decodes the positions and computes the status once.
    void ParseFlags(const CString& flags, const CString& release, const CString& collection, int type) override;
    void SetFlags(const CString& flags, const CString& release, const CString& collection) override
    {
        ParseFlags(flags, release, collection, -1);
    }
    virtual CString GetReportVersionList() { return m_strReportVersions; }
    CString GetReportVersions() override { return GetReportVersionList(); }
    CString GetStatusText() override;
    virtual CString GetMissingFilesText();
    CString GetStatusExplanation() override { return GetMissingFilesText(); }
    CString GetOptionLetters() override;
    virtual CString GetOptionDescriptions();
    CString GetAnalysesRun() override { return GetOptionLetters(); }
    CString GetAnalysesDescription() override { return GetOptionDescriptions(); }
    virtual CString GetEventTypeDescriptions();
    virtual CString GetEventTypes() { return m_strEventTypes; }

    enum Option
    {
        kACTG,
        kACTD,
        kASM,
        kSTK,
        kCPU,
        kDBOPEN,
        kHEAP,
        kHOT,
        kIFS,
        kLDIO,
        kLCK,
        kMTX,
        kNET,
        kFLT,
        kPDIO,
        kSAR,
        kSR,
        kFLAT,
        kHIER,
        kTSW,
        kTCP,
        kTCP2,
        kBURN,
        kTRC,
        kTPROF,
        kOptionCount
    };
    bool HasOption(Option option) const { return m_bOptions[option]; }

    bool m_bUnavailable = false;
    CString m_strEventTypes;
    CString m_strLevel;
    CString m_strReportVersions = "0";
    CString m_strScale;
    bool m_bTrace = false;
    bool m_bType1 = false;
    bool m_bStats = false;
    bool m_bType4 = false;
    bool m_bTIDX = false;
    bool m_bEVENT = false;
    bool m_bLMET = false;
    bool m_bIAD = false;
    bool m_bPROCI = false;
    bool m_bBASE = false;
    bool m_bSTATS = false;
    bool m_bDetail = false;
    bool m_bDumpedTwice = false;
    bool m_bOptions[kOptionCount] = {};

private:
    void AddVersion(int version);
    void AddEventType(const char* code);
};
