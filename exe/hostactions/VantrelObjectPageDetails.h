#pragma once
// The details page of an object's type: the attributes a host retrieve API (classes,
// commands, configuration objects, job descriptions, job queues, user indexes, user spaces)
// or an SQL services view (data queues, subsystem descriptions) tells, as
// "Description"/"Value" rows after the object's name and library.
#include "VantrelObjectPage.h"

#include <functional>
#include <vector>

class CVantrelRPC;
struct ObjectDetailsReceiver;

class CVantrelObjectPageDetails : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageDetails)
public:
    static constexpr int kMinimumValueWidth = 1000;

    CVantrelObjectPageDetails(const CString& system, const CString& library, const CString& object,
                              const CString& type);

    // The SQL details' statements, upper case, the names as literals.
    static CString DataQueueStatement(const CString& library, const CString& object);
    static CString SubsystemStatement(const CString& library, const CString& object);

    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    BOOL ShowClassDetails();
    BOOL ShowCommandDetails();
    BOOL ShowConfigurationStatus();
    BOOL ShowDataQueueDetails();
    BOOL ShowJobDescriptionDetails();
    BOOL ShowJobQueueDetails();
    BOOL ShowSubsystemDetails();
    BOOL ShowUserIndexDetails();
    BOOL ShowUserSpaceDetails();

protected:
    BOOL OnInitDialog() override;

private:
    // A row with the skip and no-maximum rules.
    void AddRow(const CString& caption, const CString& value);
    // The session of an API type; null (and FALSE to return) without one.
    CVantrelRPC* Session();
    // The object name padded to 10 and the library; trimmed and upper-cased when asked.
    CString Qualified(bool upper) const;
    using ReceiverCall = std::function<BOOL(CVantrelRPC* session, BYTE** text, BYTE** raw)>;
    // The API's receiver of the size; FALSE without a session, or with the host's message in
    // the error line when the call fails.
    BOOL Retrieve(const ReceiverCall& call, int size, ObjectDetailsReceiver& receiver);
    // One row of the SQL statement through a page-owned data manager, one retry after a
    // lost link; the columns' values by name in order, FALSE on failure.
    BOOL ReadSqlRow(const CString& statement, const std::vector<const char*>& columns, std::vector<CString>& values);
};
