#include "ActiveJobGeneralInfo.h"

#include "ApiFormats.h"
#include "HostReceivers.h"
#include "NumberText.h"

#include <string>

namespace
{
namespace jobi = hostfmt::JOBI0200;
} // namespace

CString CActiveJobGeneralInfo::DecodeJobType(char type, char subtype)
{
    switch (type)
    {
    case 'A':
        return "Autostart";
    case 'I':
        return "Interactive";
    case 'R':
        return "Reader";
    case 'S':
    case 'X':
        return "System";
    case 'M':
        return "Subsystem monitor";
    case 'W':
        return "Writer";
    case 'B':
        switch (subtype)
        {
        case ' ':
        case '\0':
            return "Batch";
        case 'D':
            return "Batch immediate";
        case 'E':
            return "Started by pgm start request";
        case 'F':
            return "Advanced 36";
        case 'T':
            return "Multiple requester terminal";
        case 'J':
            return "Prestart job";
        case 'P':
            return "Print driver job";
        default:
            break;
        }
        break;
    default:
        break;
    }
    return CString(std::string(1, type).c_str());
}

void CActiveJobGeneralInfo::ReadJobi0200(const BYTE* text, const BYTE* raw)
{
    CString name = ReadText(text, hostfmt::JOBI0100::JobName);
    CString user = ReadText(text, hostfmt::JOBI0100::UserName);
    CString number = ReadText(text, hostfmt::JOBI0100::JobNumber);
    m_strJobText = name.TrimRight() + " / " + user.TrimRight() + " / " + number.TrimRight();
    m_strRunPriority = IntToString(ReadInt(raw, jobi::RunPriority));
    const CString type = ReadText(text, hostfmt::JOBI0100::JobType);
    const CString subtype = ReadText(text, hostfmt::JOBI0100::JobSubtype);
    const auto first = [](const CString& code) { return code.IsEmpty() ? ' ' : code.GetString()[0]; };
    m_strJobType = DecodeJobType(first(type), first(subtype));
    m_strPool = IntToString(ReadInt(raw, jobi::SystemPool));
    m_strStatus = ReadText(text, jobi::ActiveStatus).TrimRight();
    m_strSubsystem = ReadText(text, jobi::Subsystem).Left(10).TrimRight();
    m_strFunction = ReadText(text, jobi::FunctionName).TrimRight();
    m_strCpuTime = IntToString(ReadInt(raw, jobi::ProcessingTime)) + " ms";
}

void CActiveJobGeneralInfo::ClearJobi0200()
{
    m_strRunPriority.Empty();
    m_strPool.Empty();
    m_strStatus.Empty();
    m_strSubsystem.Empty();
    m_strFunction.Empty();
}

std::vector<std::pair<CString, CString>> CActiveJobGeneralInfo::Rows() const
{
    return {{"Job", m_strJobText},
            {"Job type", m_strJobType},
            {"Status", m_strStatus},
            {"Subsystem", m_strSubsystem},
            {"Function", m_strFunction},
            {"Run priority", m_strRunPriority},
            {"Memory pool", m_strPool},
            {"Total CPU time", m_strCpuTime},
            {"Entered the system", m_strEntered},
            {"Became active", m_strStarted},
            {"Last refresh", m_strLastRefresh}};
}
