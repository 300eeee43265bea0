#include "DemoRuleConditions.h"

#include "DemoSituations.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "ServerModelFiles.h"

#include <QtCore/QDateTime>

#include <vector>

namespace
{
constexpr const char* kFile = "QAZKMVKRD";

struct RuleSet
{
    const char* member;
    const char* text;
    std::vector<const char*> lines;
};

const std::vector<RuleSet>& RuleSets()
{
    static const std::vector<RuleSet> sets = {
        {"CPUHIGH", "Collect while the CPU is busy", {"CPU_UTILIZATION > 85", "", "ELAPSED_INTERVALS >= 2"}},
        {"LOCKWAIT", "Collect on long lock waits", {"WAIT_BUCKET(7) > 500", "OR WAIT_BUCKET(8) > 500"}},
    };
    return sets;
}
} // namespace

namespace DemoRuleConditions
{
bool Generate(sqlite3* db, int64_t now, std::string& error)
{
    if (!HostCatalog::AddLibrary(db, kLibrary, "*PROD", "Job-wait rule conditions", error) ||
        !ServerModelFiles::CreateConditionsFile(db, kLibrary, error))
        return false;
    const auto file = HostCatalog::Find(db, kLibrary, kFile, "");
    if (!file)
        return false;
    const std::string date = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyMMdd")).toStdString();
    for (const RuleSet& set : RuleSets())
    {
        if (!HostMembers::Add(db, *file, set.member, set.text, error))
            return false;
        const auto member = HostMembers::Find(db, kLibrary, kFile, set.member);
        if (!member)
            return false;
        HostMembers::SetSourceType(db, *member, "TXT");
        int sequence = 1;
        for (const char* line : set.lines)
        {
            if (!RunDemoStatement(db,
                                  "INSERT INTO " + member->SqliteName() + "(SRCSEQ, SRCDAT, SRCDTA) VALUES(" +
                                      std::to_string(sequence) + ".00, " + date + ", ?)",
                                  {line}, error))
                return false;
            sequence += 2;
        }
    }
    return true;
}
} // namespace DemoRuleConditions
