#include "SqlPerf.h"

#include "DBMONDataDefinition.h"
#include "PlanCacheDataDefinition.h"
#include "ReportWindowClasses.h"

namespace
{
// The copies of the two definitions: each keeps its own class; another source gives a
// definition of the class with the source's shared state.
void InstallDefinitions()
{
    RegisterDefinitionCopier("CPlanCacheDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (auto* own = dynamic_cast<CPlanCacheDataDefinition*>(source))
                                     return own->Clone();
                                 auto* copy = new CPlanCacheDataDefinition();
                                 copy->CopyDefinition(source);
                                 return copy;
                             });
    RegisterDefinitionCopier("CDBMONDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (auto* own = dynamic_cast<CPlanCacheDataDefinition*>(source))
                                     return new CDBMONDataDefinition(own);
                                 auto* copy = new CDBMONDataDefinition();
                                 copy->CopyDefinition(source);
                                 return copy;
                             });
}
} // namespace

void InstallSqlPerf()
{
    InstallDefinitions();
}
