#pragma once
// The collection information of a system collection: the facts of its QAPMCONF member
// (system, release, time range, model, processors, partition, system values, options),
// read from a copy of the member in a user space or filled from a list row.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CVirtualListCtrl;
class IVantrelWindow;

class CZYVColInfo
{
public:
    // Bytes of one QAPMCONF record in the copy, and where the records start.
    static constexpr int kRecordLength = 16;
    static constexpr int kCountWidth = 10;
    // The size asked for the copy ("    100000"): it holds at most this many records.
    static constexpr int kCopySize = 100000;
    static constexpr int kMostRecords = (kCopySize - kCountWidth) / kRecordLength;

    CZYVColInfo(IVantrelWindow* owner, const CString& system, const CString& library, const CString& collection);

    // The remembered owner while it is a window, else the main window.
    IVantrelWindow* GetOwnerWindow() const;

    // Fills the record from the caller's values when release and system name are given,
    // else (with readHost) from the host's QAPMCONF member. False when nothing was filled.
    bool Load(const CString& release, const CString& fileLevel, const CString& intervalMinutes, const CString& start,
              const CString& end, const CString& systemName, bool readHost);

    // Applies count records of the copy's two views (text and raw bytes, from the first
    // record); records beyond available bytes are not read.
    void ReadRecords(const BYTE* text, const BYTE* raw, int count, int availableBytes);
    // One record: the key and its ten data bytes in both views.
    void ReadRecord(const CString& key, const BYTE* text, const BYTE* raw);
    // After the records: the start, end and duration from the date and time keys.
    void FinishTimes();

    // The configuration rows "description,value,key" of the System page.
    void BuildConfigurationRows(std::vector<CString>* rows);
    // Shows the configuration rows in the list: columns "Description", "Value" and "GKEY";
    // rows with an empty value are left out, headings and separators stay.
    void FillConfigurationList(CVirtualListCtrl* list);

    CString m_strSystem;
    CString m_strLibrary;
    CString m_strFile = "QAPMCONF";
    CString m_strMember;
    CString m_strCN, m_strCL;
    CString m_strIntervalMinutes;
    CString m_strStart;
    CString m_strEnd;
    CString m_strDuration;
    CString m_strSystemName;
    CString m_strOS;
    CString m_strVersion;
    CString m_strRelease;
    CString m_strLibVersion;
    CString m_strLibRelease;
    CString m_strSerialNumber;
    CString m_strType;
    CString m_strModel;
    CString m_strChecksum;
    CString m_strT;
    CString m_strPerformanceAdjustment;
    CString m_strDynamicPriorityScheduler;
    CString m_strDynamicPriorityAdjustment;
    CString m_strSharedProcessors;
    CString m_strCapped;
    CString m_strAssignedCores;
    CString m_strSJ;
    CString m_strPartitionID;
    CString m_strPrimaryPartition;
    CString m_strPartitionCount;
    CString m_strHypervisorMemory;
    CString m_strInteractiveLimit;
    CString m_strInteractiveThreshold;
    CString m_strSystemASPCapacity;
    CString m_strPartitionMemory;
    CString m_strVirtualProcessors;
    CString m_strInstalledProcessors;
    CString m_strActiveProcessors;
    CString m_strProcessorFeatureCode;
    CString m_strInteractiveFeature;
    CString m_strProcessorFeature;
    CString m_strPermanentAddresses;
    CString m_strTemporaryAddresses;
    CString m_strCommunications;
    CString m_strCD;
    CString m_strInternalData;
    CString m_strIntervalConsistency;
    CString m_strFirmwareTime;
    CString m_strShortTaskThreshold;
    CString m_strShortThreadThreshold;
    CString m_strMaxSMTThreads;
    CString m_strLogicalProcessorModel;
    CString m_strPhysicalProcessorModel;
    CString m_strIntervalSeconds;
    CString m_strMultitasking;
    CString m_strFolding;
    CString m_strLparUsageCounts;
    CString m_strUsageLimit;
    CString m_strUsageCount;
    CString m_strPMAgentData;
    CString m_strSummaryData;
    double m_dCurrentSecondaryThreads = 0;
    double m_dMaximumSecondaryThreads = 0;
    double m_dKeyValues[8] = {}; // keys 7, 8, 9, 10, 14, 15, 16, 17
    int m_iFileLevel = 0;
    double m_dVersionNumber = 0;
    double m_dReleaseNumber = 0;
    double m_dDL = 0, m_dDT = 0;
    double m_dOnDemandMemoryMaximum = 0, m_dOnDemandMemoryAvailable = 0;
    double m_dOnDemandCoresMaximum = 0, m_dOnDemandCoresAvailable = 0;
    CString m_strVariableSpeed;
    CString m_strFirmwareLevel;
    CString m_strOtherLparCollection;
    CString m_strNominalFrequency;

private:
    bool FillFromCaller(const CString& release, const CString& fileLevel, const CString& intervalMinutes,
                        const CString& start, const CString& end, const CString& systemName);
    bool ReadFromHost();

    IVantrelWindow* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    // The date and time keys as read, for the date rule after the last record.
    CString m_strStartDate, m_strStartTime, m_strEndDate, m_strEndTime;
};
