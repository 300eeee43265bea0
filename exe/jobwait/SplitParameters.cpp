#include "SplitParameters.h"

#include "JobWaitLinks.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>

namespace
{
CString Quoted(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}

CString Call(const CString& library, const CString& member, const CString& target, const CString& name,
             const CString& release, int from, int to, const char* flag)
{
    return Quoted(library) + ", " + Quoted(member) + ", " + Quoted(target) + ", " + Quoted(name) + ", " +
           Quoted(CString()) + ", " + Quoted(release) + CString::Formatted(", %d, %d, 0, '", from, to) + flag + "' ";
}
} // namespace

std::vector<CString> BuildSplitParameters(const CString& library, const CString& member, const CString& release,
                                          const CSplitCollectionChoice& choice)
{
    std::vector<CString> calls;
    // The first call makes the collection files when the target library has none yet.
    const char* flag = choice.bTargetHasFiles ? "*NO" : "*YES";
    if (!choice.bEqualParts)
    {
        calls.push_back(Call(library, member, choice.strTargetLibrary, choice.strNewName, release, choice.iFirst,
                             choice.iSecond, flag));
        return calls;
    }
    const int per = choice.iFirst;
    if (per < 1)
        return calls;
    int part = 1;
    for (int from = 1; from < choice.iLastInterval; from += per, ++part)
    {
        const int to = std::min(from + per - 1, choice.iLastInterval);
        const CString name = choice.strNewName + PadLeftZeros(CString::Formatted("%d", part), 2);
        calls.push_back(Call(library, member, choice.strTargetLibrary, name, release, from, to, flag));
        flag = "*NO";
    }
    return calls;
}

void FillSplitDefaults(const CVantrelQueryDefinition& definition, CString& system, CString& library, CString& member,
                       CString& release)
{
    if (system.IsEmpty())
        system = definition.m_strSystemName;
    if (library.IsEmpty())
        library = definition.m_strLibraryName;
    if (member.IsEmpty())
        member = definition.GetMemberName();
    if (release.IsEmpty())
        release = definition.GetReportVRM();
}
