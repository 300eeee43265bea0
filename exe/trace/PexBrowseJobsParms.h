#pragma once
// The record the analysis parameters and the job browser exchange: the collection's
// library and system going in, the chosen job or jobs coming back. Its other fields keep
// their places and first values for the analyses that read them.
#include "CString.h"
#include "JobData.h"
#include "TaskData.h"

#include <array>
#include <vector>

class CPexBrowseJobsParms
{
public:
    int m_iReserved1 = 0;
    CString m_strLibrary;
    CString m_strText3;
    CString m_strSystem;
    int m_iMaxEntries = 256;
    int m_iReserved6 = 0;
    // 1 when several jobs were chosen (m_jobs), 0 for one (the single-job texts).
    int m_bMultipleJobs = 0;
    std::vector<CJobData> m_jobs;
    std::vector<CTaskData> m_tasks;
    std::array<int, 4> m_iOptions10To13{};
    // 1 when the chosen job's thread type is not "X".
    int m_bThreadTypeNotX = 0;
    std::array<int, 12> m_iOptions15To26{};
    CString m_strText27;
    CString m_strText28;
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strThreadID;
    CString m_strTaskCount;
    std::array<CString, 4> m_strAll{"All", "All", "All", "All"};
    int m_iOption38 = 1;
    int m_iOption39 = 1;
    int m_iOption40 = 30;
    std::array<CString, 256> m_strNames;
    std::array<unsigned char, 1024> m_bytes{};
    std::array<CString, 3> m_strTexts43To45;
    int m_iReserved46 = 0;
    std::array<CString, 9> m_strTexts47To55;
    int m_iOption56 = 1;
};
