#pragma once
// Create graph over a host object's file: the definition over the file's rows (an SQL table's
// own, a native file's most recently changed member through an alias), edited in the graph
// definition sheet, then opened in a data viewer.
#include "CString.h"

class CFolderBaseObject;
class CVantrelQueryDefinition;

// The statement a graph over the file reads: an SQL table's rows, or the member's through its
// alias in QTEMP, with the library and member left as the definition's tokens.
CString ObjectGraphStatement(const CString& object, bool sqlTable);

// The editor behind the object's Create graph (installed with the host object explorer).
void EditObjectGraph(CFolderBaseObject& object);
