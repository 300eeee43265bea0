#pragma once
// The "Creation settings" page of a job-wait collection's properties: the settings that
// started the collection, then the start command as the collection stored it.
#include "VorskCommandTextPage.h"

class CVorskPageCreation : public CVorskCommandTextPage
{
    DECLARE_DYNAMIC(CVorskPageCreation)
public:
    static constexpr const char* kNotRetrieved =
        "Error:  The creation settings for this collection could not be retrieved.";

    explicit CVorskPageCreation(CVorskDataDefinition* pDefinition);

    BOOL DoInit() override;
};
