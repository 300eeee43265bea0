#include "ReportWindowClasses.h"

#include "CRuntimeClass.h"
#include "VantrelQueryDefinition.h"

#include <atomic>
#include <cstring>
#include <map>
#include <utility>

namespace
{
std::map<CString, CReportWindowClass>& ReportWindowClassMap()
{
    static std::map<CString, CReportWindowClass> classes;
    return classes;
}

std::map<CString, DefinitionCopier>& DefinitionCopierMap()
{
    static std::map<CString, DefinitionCopier> copiers;
    return copiers;
}

SystemSelectionPrompt& SystemPromptSlot()
{
    static SystemSelectionPrompt prompt;
    return prompt;
}

bool IsOfDefinitionClass(const CVantrelQueryDefinition& definition, const char* className)
{
    for (const CRuntimeClass* runtime = definition.GetRuntimeClass(); runtime; runtime = runtime->m_pBaseClass)
        if (std::strcmp(runtime->m_lpszClassName, className) == 0)
            return true;
    return false;
}

// A merged window's graph copies know four components more than the frames' copies.
const char* CopyClassFor(CVantrelQueryDefinition& source, bool joined)
{
    if (joined)
    {
        static const std::pair<int, const char*> joinedOnly[] = {{16, "CTmpStgDataDefinition"},
                                                                 {9, "CPlanCacheDataDefinition"},
                                                                 {8, "CDBMONDataDefinition"},
                                                                 {22, "CFrestelDataDefinition"}};
        for (const auto& [type, className] : joinedOnly)
            if (source.m_iComponentType == type)
                return className;
    }
    if (source.IsZyvanthComponent())
        return "CZYVDataDefinition";
    if (source.IsVorskerComponent() && IsOfDefinitionClass(source, "CVorskDataDefinition"))
        return "CVorskDataDefinition";
    if (source.IsGavrexComponent())
        return "CPexDataDefinition";
    if (source.IsQuexilComponent())
        return "CQuexilDataDefinition";
    if (source.m_iComponentType == 3 && IsOfDefinitionClass(source, "CTovkDataDefinition"))
        return "CTovkDataDefinition";
    return nullptr;
}
} // namespace

void RegisterReportWindowClass(const CString& frameClass, const CReportWindowClass& windowClass)
{
    if (windowClass.makeFrame)
        ReportWindowClassMap()[frameClass] = windowClass;
    else
        ReportWindowClassMap().erase(frameClass);
}

const CReportWindowClass* FindReportWindowClass(const CString& frameClass)
{
    const auto found = ReportWindowClassMap().find(frameClass);
    return found == ReportWindowClassMap().end() ? nullptr : &found->second;
}

const CReportWindowClass* FindReportWindowClassOf(CWnd* window, CString* frameClass)
{
    if (!window)
        return nullptr;
    for (const auto& [name, windowClass] : ReportWindowClassMap())
        if (windowClass.isWindowOfClass && windowClass.isWindowOfClass(window))
        {
            if (frameClass)
                *frameClass = name;
            return &windowClass;
        }
    return nullptr;
}

void RegisterDefinitionCopier(const CString& definitionClass, DefinitionCopier copier)
{
    if (copier)
        DefinitionCopierMap()[definitionClass] = std::move(copier);
    else
        DefinitionCopierMap().erase(definitionClass);
}

CVantrelQueryDefinition* CopyReportDefinition(CVantrelQueryDefinition* source, bool joined)
{
    if (!source || !source->IsValid())
        return nullptr;
    if (const char* className = CopyClassFor(*source, joined))
    {
        const auto found = DefinitionCopierMap().find(className);
        if (found != DefinitionCopierMap().end())
            if (CVantrelQueryDefinition* copy = found->second(source))
                return copy;
    }
    return new CVantrelQueryDefinition(source);
}

namespace
{
std::map<CString, SheetJoiner>& SheetJoinerMap()
{
    static std::map<CString, SheetJoiner> joiners;
    return joiners;
}
} // namespace

void RegisterSheetJoiner(const CString& sheetClass, SheetJoiner joiner)
{
    if (joiner)
        SheetJoinerMap()[sheetClass] = std::move(joiner);
    else
        SheetJoinerMap().erase(sheetClass);
}

const SheetJoiner* FindSheetJoiner(const CString& sheetClass)
{
    const auto found = SheetJoinerMap().find(sheetClass);
    return found == SheetJoinerMap().end() ? nullptr : &found->second;
}

void SetSystemSelectionPrompt(SystemSelectionPrompt prompt)
{
    SystemPromptSlot() = std::move(prompt);
}

const SystemSelectionPrompt& GetSystemSelectionPrompt()
{
    return SystemPromptSlot();
}

int NextWindowSequenceNumber()
{
    static std::atomic<int> sequence{0};
    return ++sequence;
}
