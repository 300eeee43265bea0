#include "JobActionText.h"

#include "HostNames.h"

namespace
{
constexpr int kJobNumberDigits = 6;

bool IsJobNumber(const CString& number)
{
    if (number.GetLength() != kJobNumberDigits)
        return false;
    for (int index = 0; index < number.GetLength(); ++index)
        if (number[index] < '0' || number[index] > '9')
            return false;
    return true;
}
} // namespace

CString QualifiedJobName(const CString& name, const CString& user, const CString& number)
{
    return number + "/" + user + "/" + name;
}

CString ActiveJobText(const CString& name, const CString& user, const CString& number)
{
    return name + "/" + user + "/" + number;
}

CString JobKey(const CString& name, const CString& user, const CString& number)
{
    return name + user + number;
}

CString EndJobCommand(const CString& name, const CString& user, const CString& number, bool immediate)
{
    if (!IsValidObjectName(name, false) || !IsValidObjectName(user, false) || !IsJobNumber(number))
        return CString();
    CString command = "QSYS/ENDJOB JOB(" + QualifiedJobName(name, user, number) + ") ";
    if (immediate)
        command += "OPTION(*IMMED) ";
    return command;
}
