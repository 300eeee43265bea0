#include "CommandStatusText.h"

#include "TextHelpers.h"

namespace CommandStatusText
{
void SplitQualifiedJob(const CString& job, CString& name, CString& user, CString& number)
{
    if (job.GetLength() != 26)
    {
        name = job;
        user.Empty();
        number.Empty();
        return;
    }
    name = job.Mid(0, 10);
    user = job.Mid(10, 10);
    number = job.Right(6);
}

std::vector<CString> SplitSystems(const CString& systems)
{
    std::vector<CString> result;
    CString rest = systems;
    rest.TrimRight();
    if (rest.Right(1) != ",")
        rest += ",";
    for (int comma = rest.Find(','); comma >= 0; comma = rest.Find(','))
    {
        CString piece = rest.Left(comma);
        rest = rest.Mid(comma + 1);
        TrimUpper(piece);
        if (!piece.IsEmpty())
            result.push_back(piece);
    }
    return result;
}

std::vector<CString> SplitCommandLines(const CString& text)
{
    std::vector<CString> result;
    CString rest = text;
    rest.Replace("\r\n", "\n");
    rest += "\n";
    for (int end = rest.Find('\n'); end >= 0; end = rest.Find('\n'))
    {
        CString piece = rest.Left(end);
        rest = rest.Mid(end + 1);
        piece.TrimRight();
        if (!piece.IsEmpty())
            result.push_back(piece);
    }
    return result;
}

CString SeePath(const CString& status)
{
    const int see = status.Find("(see ");
    if (see < 0)
        return CString();
    CString path = status.Mid(see + 5);
    const int when = path.Find(" when");
    if (when >= 0)
        path = path.Left(when);
    return path;
}

CString UploadToolLogPath(const CString& status)
{
    const int start = status.Find(kUploadToolLogFolder);
    if (start < 0)
        return CString();
    CString path = status.Mid(start);
    const int semicolon = path.Find(';');
    return semicolon >= 0 ? path.Left(semicolon) : path;
}

bool UploadToolJob(const CString& status, CString& name, CString& user, CString& number)
{
    const int start = status.Find("Job ");
    if (start < 0)
        return false;
    CString job = status.Mid(start + 4);
    const int blank = job.Find(' ');
    if (blank < 0)
        return false;
    job = job.Left(blank);
    TrimUpper(job);
    if (job.GetLength() < 8 || job.GetAt(6) != '/')
        return false;
    number = job.Left(6);
    const CString rest = job.Mid(7);
    const int slash = rest.Find('/');
    if (slash < 0)
        return false;
    user = rest.Left(slash);
    name = rest.Mid(slash + 1);
    return !user.IsEmpty() && !name.IsEmpty();
}
} // namespace CommandStatusText
