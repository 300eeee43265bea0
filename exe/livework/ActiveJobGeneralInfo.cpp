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
    const auto total = [raw](const hostfmt::Field& field)
    { return Int64ToString(ReadBinary8(raw, static_cast<int>(field.offset))); };
    m_strCpuTime = total(jobi::TotalCpuTime) + " ms";
    m_strDiskIo = total(jobi::TotalDiskIo);
    m_strDatabaseCpu = total(jobi::DatabaseCpuTime) + " ms";
    m_strPageFaults = total(jobi::PageFaults);
}

void CActiveJobGeneralInfo::ClearJobi0200()
{
    m_strCurrentUser.Empty();
    m_strWaitObject.Empty();
    m_strHolder.Empty();
    m_strRunPriority.Empty();
    m_strPool.Empty();
    m_strStatus.Empty();
    m_strSubsystem.Empty();
    m_strFunction.Empty();
}

void CActiveJobGeneralInfo::ReadJobi0600(const BYTE* text, const BYTE* raw)
{
    m_strCurrentUser = ReadFixedText(text, 91, 10);
    m_strDbcsCapable = ReadFixedText(text, 101, 1);
    m_strSubsystemDescription = ReadFixedText(text, 71, 10);
    m_strSubsystemDescriptionLibrary = ReadFixedText(text, 81, 10);
    m_strReturnCode = IntToString(ReadBinary4(raw, 112));
    m_strSpecialEnvironment = ReadFixedText(text, 116, 10);
    m_strDevice = ReadFixedText(text, 126, 10);
    m_strGroupProfile = ReadFixedText(text, 136, 10);
    m_strJobUserIdentity = ReadFixedText(text, 296, 10);
}

std::vector<std::pair<CString, CString>> CActiveJobGeneralInfo::Jobi0600Rows() const
{
    return {{"Current user profile", m_strCurrentUser},
            {"DBCS-capable", m_strDbcsCapable},
            {"Subsystem description name", m_strSubsystemDescription},
            {"Subsystem description library name", m_strSubsystemDescriptionLibrary},
            {"Program return code", m_strReturnCode},
            {"Special environment", m_strSpecialEnvironment},
            {"Device name", m_strDevice},
            {"Group profile name", m_strGroupProfile},
            {"Job user identity", m_strJobUserIdentity}};
}
