#pragma once
// The properties of a report's collection, as the subsystem of the report's component
// opens them from the data viewer's "Collection" command. A component without an opener
// gets its collection sheet by class name where it has one; otherwise, or when the opener
// made nothing, "This function not yet implemented." is shown.
#include "Win32Types.h"

#include <functional>

class CVantrelQueryDefinition;
class IVantrelWindow;

// TRUE when the collection's properties were opened over the view.
using CollectionPropertiesOpener = std::function<BOOL(CVantrelQueryDefinition& definition, IVantrelWindow* view)>;
// A null opener removes the component's.
void SetCollectionPropertiesOpener(int componentType, CollectionPropertiesOpener opener);
CollectionPropertiesOpener GetCollectionPropertiesOpener(int componentType);
