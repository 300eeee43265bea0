#pragma once
// The "Definition" page of a job-wait collection's properties: the collector definition
// the collection used, then the add-definition command that makes it again.
#include "VorskCommandTextPage.h"

class CVorskPageDefinition : public CVorskCommandTextPage
{
    DECLARE_DYNAMIC(CVorskPageDefinition)
public:
    static constexpr const char* kNotRetrieved = "Error:  The definition for this collection could not be retrieved.";

    explicit CVorskPageDefinition(CVorskDataDefinition* pDefinition);

    BOOL DoInit() override;
};
