#pragma once
// What a library's object list and the objects pane's list share: their columns, the
// statement over the server library's VAVEROVEVI joined to the host's catalogue, and the
// object folder a row becomes.
#include "Folder.h"

#include <functional>
#include <memory>
#include <vector>

class CFolderBaseObject;
class CODBCDataManager;

struct ObjectListQuery
{
    CString name;
    CString type;
    CString library;
    // " AND ..." over the table function's own rows, or empty; it travels as the function's
    // fourth argument, never as text of the statement.
    CString extraCondition;
    CString orderBy;
    // A file without member statistics counts one member.
    bool fileCountsOneMember = false;
};

// The statement: one row per object, the SQL routine a program or service program carries
// and the catalogue's kind of file.
CString ObjectListStatement(const ObjectListQuery& query);

// A generic library as the table function matches it: up to and including its first "*".
CString ObjectListLibraryArgument(const CString& library);

// The columns after the name column, the same for both lists.
std::shared_ptr<FolderFieldList> ObjectListFields();

// The attribute a row shows: the catalogue's kind of file before the object's own
// attribute, and the SQL routine a program or service program carries.
CString ObjectRowAttribute(const CString& type, const CString& attribute, const CString& tableType,
                           const CString& procedure, const CString& function);

// The object folder of a row read by column (null when the row has no name): its name with
// a capital first letter, its columns by name (with shownOnly, only the columns shown by
// default), the member and row counts with withCounts. columns, kept by a caller that makes
// many rows of one parent: where each of the parent's fields goes in a row's folder and where
// its value comes from, found for the first row and used for the others.
CFolderBaseObject* MakeObjectRow(CFolder* parent, const std::function<CString(const char*)>& value, bool withCounts,
                                 bool shownOnly, std::vector<int>* columns = nullptr);

// What an object list's walk of cached rows finds at its first row: the places of the row's
// fields, the result's column of each value it reads and the last value read of each.
struct ObjectRowPlan
{
    std::vector<int> places;
    std::vector<int> cells;
    std::vector<CString> last;
};
// The same object folder of the manager's cached row, its columns found once for the walk and
// a value equal to the last row's shared with it.
CFolderBaseObject* MakeCachedObjectRow(CFolder* parent, CODBCDataManager* manager, long row, bool withCounts,
                                       bool shownOnly, ObjectRowPlan& plan);
