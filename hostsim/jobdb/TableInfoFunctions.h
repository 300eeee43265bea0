#pragma once
// The table functions about one table and about the objects of libraries: QSYS2's
// MTI_INFO, SYSTOOLS' RELATED_OBJECTS and the server library's VAVEROVEVI object list.
void RegisterTableInfoFunctions();
