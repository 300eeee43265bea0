#include "DemoPexObjects.h"

#include "HostSql.h"
#include "PexManagementCollections.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <iterator>
#include <vector>

namespace
{
struct PexObject
{
    const char* library;
    const char* name;
    const char* text;
    int64_t size;
    const char* owner;
    int64_t ageSeconds; // since the object was last changed
};

const PexObject kPexObjects[] = {
    {"PEXLAB", "MGTPEX1", "Overnight batch trace", 52428800, "ANALYST", 3 * 86400},
    {"PEXDATA", "MGTPEX2", "Order entry profile", 7864320, "ANALYST", 86400},
    {"QZKMGUI", "QZKMGVSMP", "Sample trace of the server library", 1048576, "QSYS", 2 * 86400},
};

// What the trace monitor GVMON ended into its library, the newer one past 4 GB.
const PexObject kMonitorObjects[] = {
    {"PEXDATA", "GVMON001", "Trace monitor GVMON", 734003200, "QSECOFR", 6 * 86400},
    {"PEXDATA", "GVMON002", "Trace monitor GVMON", 5368709120, "QSECOFR", 5 * 86400},
};
} // namespace

namespace DemoPexObjects
{
bool Generate(sqlite3* state, int64_t now, bool monitorObjects, std::string& error)
{
    if (now == 0)
        now = QDateTime::currentSecsSinceEpoch();
    std::vector<PexObject> objects(std::begin(kPexObjects), std::end(kPexObjects));
    if (monitorObjects)
        objects.insert(objects.end(), std::begin(kMonitorObjects), std::end(kMonitorObjects));
    for (const PexObject& object : objects)
    {
        const int64_t changed = now - object.ageSeconds;
        if (!PexManagementCollections::Put(state, object.library, object.name, object.text, object.size, error))
            return false;
        // Made when its session ended, an hour before it was last changed.
        if (!HostSql(state, "INSERT OR REPLACE INTO object_attributes(library, name, type, owner, created, changed) "
                            "VALUES(?, ?, '*MGTCOL', ?, ?, ?)")
                 .Bind(1, object.library)
                 .Bind(2, object.name)
                 .Bind(3, object.owner)
                 .Bind(4, changed - 3600)
                 .Bind(5, changed)
                 .Run())
        {
            error = sqlite3_errmsg(state);
            return false;
        }
    }
    return true;
}
} // namespace DemoPexObjects
